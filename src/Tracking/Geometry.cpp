#include "Tracking/Geometry.h"

#include <QtMath>

#include <cmath>

namespace Tracking {

namespace {

/// Enough for the fixed-point search of an undistorted point to settle for any lens a calibration accepts.
constexpr int UndistortSteps = 20;

} // namespace

Lens Lens::WithFieldOfView(QSize size, float degrees)
{
    const double focalLength = std::max(size.width(), size.height()) / (2 * std::tan(qDegreesToRadians(degrees) / 2));
    return {size, {focalLength, focalLength}, {(size.width() - 1) / 2.0, (size.height() - 1) / 2.0}};
}

Lens Lens::ScaledTo(QSize other) const
{
    const QPointF scale(double(other.width()) / size.width(), double(other.height()) / size.height());
    Lens scaled = *this;
    scaled.size = other;
    scaled.focalLength = {focalLength.x() * scale.x(), focalLength.y() * scale.y()};
    // Scaling keeps the pixels' edges, not their centres, in place.
    scaled.principalPoint = {(principalPoint.x() + 0.5) * scale.x() - 0.5,
                             (principalPoint.y() + 0.5) * scale.y() - 0.5};
    return scaled;
}

bool Lens::HasDistortion() const
{
    return distortion != decltype(distortion){};
}

Lens Lens::WithoutDistortion() const
{
    Lens pinhole = *this;
    pinhole.distortion = {};
    return pinhole;
}

QPointF Lens::Distort(QPointF ideal) const
{
    const auto [k1, k2, p1, p2, k3] = distortion;
    const double x = ideal.x(), y = ideal.y();
    const double r2 = x * x + y * y;
    const double radial = 1 + r2 * (k1 + r2 * (k2 + r2 * k3));
    return {x * radial + 2 * p1 * x * y + p2 * (r2 + 2 * x * x), y * radial + p1 * (r2 + 2 * y * y) + 2 * p2 * x * y};
}

QPointF Lens::Project(QVector3D point) const
{
    const QPointF ideal = QPointF(point.x(), -point.y()) / -point.z();
    const QPointF distorted = HasDistortion() ? Distort(ideal) : ideal;
    return principalPoint + QPointF(distorted.x() * focalLength.x(), distorted.y() * focalLength.y());
}

QVector3D Lens::Unproject(QPointF pixel, float depth) const
{
    const QPointF offset = pixel - principalPoint;
    const QPointF distorted(offset.x() / focalLength.x(), offset.y() / focalLength.y());
    QPointF ideal = distorted;
    if (HasDistortion()) {
        const auto [k1, k2, p1, p2, k3] = distortion;
        for (int step = 0; step < UndistortSteps; ++step) {
            const double x = ideal.x(), y = ideal.y();
            const double r2 = x * x + y * y;
            const double radial = 1 + r2 * (k1 + r2 * (k2 + r2 * k3));
            const QPointF tangential(2 * p1 * x * y + p2 * (r2 + 2 * x * x), p1 * (r2 + 2 * y * y) + 2 * p2 * x * y);
            ideal = (distorted - tangential) / radial;
        }
    }
    return {float(ideal.x() * depth), float(-ideal.y() * depth), -depth};
}

bool Lens::Sees(QVector3D point, float margin) const
{
    if (point.z() >= 0)
        return false;
    if (HasDistortion()) {
        // Far enough out, radial distortion turns back and would bring such points into the picture again.
        const auto [k1, k2, p1, p2, k3] = distortion;
        const double r2 = (point.x() * point.x() + point.y() * point.y()) / (point.z() * point.z());
        if (1 + r2 * (3 * k1 + r2 * (5 * k2 + r2 * 7 * k3)) <= 0)
            return false;
    }
    const QPointF pixel = Project(point);
    return pixel.x() >= margin && pixel.y() >= margin && pixel.x() <= size.width() - 1 - margin &&
           pixel.y() <= size.height() - 1 - margin;
}

bool Box::Contains(QVector3D point) const
{
    return point.x() >= min.x() && point.y() >= min.y() && point.z() >= min.z() && point.x() <= max.x() &&
           point.y() <= max.y() && point.z() <= max.z();
}

QVector3D Mesh::Normal(int triangle) const
{
    // In double precision: the cross product of a triangle of a few square millimetres is too short for floats to
    // give it a direction, and a corner on it would then have no surface at all.
    const auto [a, b, c] = triangles[triangle];
    const QVector3D u = vertices[b] - vertices[a];
    const QVector3D v = vertices[c] - vertices[a];
    const double x = double(u.y()) * v.z() - double(u.z()) * v.y();
    const double y = double(u.z()) * v.x() - double(u.x()) * v.z();
    const double z = double(u.x()) * v.y() - double(u.y()) * v.x();
    const double length = std::hypot(x, y, z);
    return length > 0 ? QVector3D(float(x / length), float(y / length), float(z / length)) : QVector3D();
}

} // namespace Tracking
