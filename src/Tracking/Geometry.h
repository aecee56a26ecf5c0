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

/// A camera as a calibration describes it. Pixel centres lie on whole numbers, counted from the top left, and the
/// picture's y runs down. A point at (x, -y) / -z on the plane one unit ahead is distorted radially by k1, k2, k3 and
/// tangentially by p1, p2, then scaled by the focal lengths and moved to the principal point.
struct Lens {
    QSize size;
    /// Across and down, in pixels.
    QPointF focalLength{1, 1};
    QPointF principalPoint;
    /// k1, k2, p1, p2, k3.
    std::array<double, 5> distortion{};

    /// A centred lens with square pixels and no distortion; `degrees` span the longer side.
    static Lens WithFieldOfView(QSize size, float degrees = UsualFieldOfView);

    /// Reads a calibration as OpenCV's FileStorage writes it, in YAML or XML. Throws, naming the file, when it cannot.
    static Lens Load(const QString& path);

    /// The same camera taking pictures of another size.
    Lens ScaledTo(QSize other) const;

    bool HasDistortion() const;
    /// The pinhole that an undistorted picture of this lens is taken with.
    Lens WithoutDistortion() const;

    QPointF Project(QVector3D point) const;

    /// The point at `depth` in front of the camera that the pixel shows.
    QVector3D Unproject(QPointF pixel, float depth) const;

    /// Whether a point of the camera's space falls into the picture, at least `margin` pixels from its edge.
    bool Sees(QVector3D point, float margin = 0) const;

    bool operator==(const Lens&) const = default;

private:
    /// The distorted position of a point on the plane one unit ahead, in the picture's directions.
    QPointF Distort(QPointF ideal) const;
};

/// An upright box in a model's space.
struct Box {
    QVector3D min;
    QVector3D max;

    QVector3D Centre() const { return (min + max) / 2; }
    bool Contains(QVector3D point) const;
};

/// Triangles, counter-clockwise when seen from outside.
struct Mesh {
    std::vector<QVector3D> vertices;
    std::vector<std::array<std::uint32_t, 3>> triangles;

    /// The unit normal of a triangle, pointing out.
    QVector3D Normal(int triangle) const;
};

} // namespace Tracking
