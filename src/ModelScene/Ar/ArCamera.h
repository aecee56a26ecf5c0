#pragma once

#include "Device/Ar/IArEngine.h"
#include "Engine/Scene/Component.h"
#include "Tracking/Undistortion.h"

#include <QQuickItem>

namespace ModelScene {

/// Holds the device's camera while its scene is loaded, and hands each frame to the scene. The scene's main camera
/// stands at the origin, where the device's camera is taken to be.
class ArCamera : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isTracking READ IsTracking NOTIFY frameChanged)

public:
    const Device::ArFrame& Frame() const { return _frame; }
    bool IsTracking() const { return !_frame.poses.empty(); }

signals:
    void frameChanged();

protected:
    void OnEnabled() override { _engine->StartCamera(); }
    void OnUpdate() override;
    void OnDisabled() override { _engine->StopCamera(); }

private:
    Engine::Injected<Device::IArEngine> _engine{this};
    Device::ArFrame _frame;
};

/// The camera's picture, undistorted when its lens has distortion, and cropped about the lens's principal point to fill
/// the item, stretched as far as the pixels are not square. A 3D view of the same size lines up with it when its camera
/// has `fieldOfView`.
class ArPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ModelScene::ArCamera* camera READ Camera WRITE SetCamera)
    Q_PROPERTY(float fieldOfView READ FieldOfView NOTIFY fieldOfViewChanged)

public:
    ArPicture() { setFlag(ItemHasContents); }

    ArCamera* Camera() const { return _camera; }
    void SetCamera(ArCamera* camera);

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }

signals:
    void fieldOfViewChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void Refresh();

    Engine::Ref<ArCamera> _camera;
    Engine::Subscriptions _subscriptions;
    /// Made once for the lens.
    std::optional<Tracking::Undistortion> _undistortion;
    QImage _picture;
    QRectF _crop;
    float _fieldOfView = Tracking::UsualFieldOfView;
};

} // namespace ModelScene
