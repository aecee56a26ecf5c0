#include "Tracking/Geometry.h"

#include <QtMath>

namespace Tracking {

Lens Lens::WithFieldOfView(QSize size, float degrees)
{
    return {size, std::max(size.width(), size.height()) / (2 * std::tan(qDegreesToRadians(degrees) / 2))};
}

bool Lens::Sees(QVector3D point, float margin) const
{
    if (point.z() >= 0)
        return false;
    const QPointF offset = Project(point) - Centre();
    return std::abs(offset.x()) <= Centre().x() - margin && std::abs(offset.y()) <= Centre().y() - margin;
}

bool Box::Contains(QVector3D point) const
{
    return point.x() >= min.x() && point.y() >= min.y() && point.z() >= min.z() && point.x() <= max.x() &&
           point.y() <= max.y() && point.z() <= max.z();
}

} // namespace Tracking
