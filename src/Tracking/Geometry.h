#pragma once

#include <QMatrix4x4>
#include <QPointF>
#include <QSize>
#include <QVector3D>

#include <array>
#include <cstdint>
#include <vector>

namespace Tracking {

/// Takes a model's points, in metres, into the space of a camera that looks along -Z with Y up.
using Pose = QMatrix4x4;

/// Degrees across the longer side of the picture; typical of phones and webcams, which do not tell theirs.
inline constexpr float UsualFieldOfView = 65;

/// A pinhole camera. Pixel centres lie on whole numbers, counted from the top left.
struct Lens {
    QSize size;
    float focalLength = 1;

    static Lens WithFieldOfView(QSize size, float degrees = UsualFieldOfView);

    QPointF Centre() const { return {(size.width() - 1) / 2.0, (size.height() - 1) / 2.0}; }

    QPointF Project(QVector3D point) const
    {
        return Centre() + QPointF(point.x(), -point.y()) * (focalLength / -point.z());
    }

    QVector3D Unproject(QPointF pixel, float depth) const
    {
        const QPointF offset = (pixel - Centre()) * (depth / focalLength);
        return {float(offset.x()), float(-offset.y()), -depth};
    }

    /// Whether a point of the camera's space falls into the picture, at least `margin` pixels from its edge.
    bool Sees(QVector3D point, float margin = 0) const;
};

/// An upright box in a model's space.
struct Box {
    QVector3D min;
    QVector3D max;

    bool Contains(QVector3D point) const;
};

/// Triangles, counter-clockwise when seen from outside.
struct Mesh {
    std::vector<QVector3D> vertices;
    std::vector<std::array<std::uint32_t, 3>> triangles;
};

} // namespace Tracking
