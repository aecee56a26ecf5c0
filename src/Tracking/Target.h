#pragma once

#include "Tracking/Geometry.h"

#include <QImage>
#include <QString>

namespace Tracking {

using Descriptor = std::array<quint64, 4>;

/// A point of the model that is recognised by its surroundings.
struct Feature {
    QVector3D point;
    Descriptor descriptor;
};

/// A picture and the camera that took it.
struct PosedPicture {
    QImage picture;
    Lens lens;
    Pose pose;
};

/// How a target looks from one place.
struct ReferenceView : PosedPicture {
    /// For finding the target.
    std::vector<Feature> features;
    /// Points on unbroken surface for measuring its pose, the sharpest first.
    std::vector<QVector3D> corners;
};

/// What the tracker knows of one part of a model.
struct Target {
    std::vector<ReferenceView> views;

    /// Learns the part of `mesh` inside `region`. Throws when no picture shows enough detail there.
    static Target Make(const std::vector<PosedPicture>& pictures, const Mesh& mesh, const Box& region);

    /// Throws, naming the file, when it is missing, damaged or no target.
    static Target Load(const QString& path);
    void Save(const QString& path) const;
};

} // namespace Tracking
