#pragma once

#include "Tracking/Geometry.h"

#include <QImage>
#include <QString>

#include <functional>

namespace Tracking {

using Descriptor = std::array<quint64, 4>;

/// Fewer corners found where a pose puts them than this do not prove it.
inline constexpr size_t MinAnchors = 20;

/// A point of the model that is recognised by its surroundings.
struct Feature {
    QVector3D point;
    Descriptor descriptor;
};

/// A point on unbroken surface, and which way that surface faces.
struct Corner {
    QVector3D point;
    QVector3D normal;
};

/// A picture and the camera that took it.
struct PosedPicture {
    QImage picture;
    Lens lens;
    Pose pose;
};

/// How a target looks from one place. Its picture is free of distortion.
struct ReferenceView : PosedPicture {
    /// For finding the target.
    std::vector<Feature> features;
    /// For measuring its pose, the sharpest first.
    std::vector<Corner> corners;

    /// Whether it has enough of both to find the target and to anchor a pose.
    bool IsUsable() const;
};

/// What the tracker knows of one part of a model.
struct Target {
    std::vector<ReferenceView> views;

    /// Hears what each picture yielded, in order.
    using Report = std::function<void(const ReferenceView& view)>;

    /// Learns the part of `mesh` inside `region` from the pictures that show enough detail there. Throws when none
    /// does, or when a picture is not of its lens's size.
    static Target Make(const std::vector<PosedPicture>& pictures, const Mesh& mesh, const Box& region,
                       const Report& report = {});

    /// Throws, naming the file, when it is missing, damaged, of another version or no target.
    static Target Load(const QString& path);
    void Save(const QString& path) const;
};

} // namespace Tracking
