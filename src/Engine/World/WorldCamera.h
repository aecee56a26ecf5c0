#pragma once

#include "Engine/World/Physics.h"
#include "Engine/World/WorldObject.h"

Q_MOC_INCLUDE(<private / qquick3dperspectivecamera_p.h>)

class QQuick3DPerspectiveCamera;

namespace Engine {

/// A perspective camera that covers the whole screen; it projects without a drawn frame. A `View3D` shows what it sees
/// through `lens`, which also holds the clipping planes.
class WorldCamera : public WorldObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuick3DPerspectiveCamera* lens READ Lens CONSTANT)
    Q_PROPERTY(float fieldOfView READ FieldOfView WRITE SetFieldOfView)
    Q_PROPERTY(bool isMain MEMBER isMain)

public:
    WorldCamera();
    ~WorldCamera() override;

    /// The first active camera that has `isMain` set, or none.
    static WorldCamera* Main();

    QQuick3DPerspectiveCamera* Lens() const { return _lens; }

    /// Vertical, in degrees.
    float FieldOfView() const;
    void SetFieldOfView(float degrees);

    /// Gives the screen point in x and y, and the depth in front of the camera in z.
    QVector3D WorldToScreen(QVector3D point) const;
    Ray ScreenPointToRay(QPointF screenPoint) const;

private:
    float FocalLength() const;

    QQuick3DPerspectiveCamera* _lens;
    bool isMain = false;
};

} // namespace Engine
