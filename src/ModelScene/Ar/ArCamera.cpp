#include "ModelScene/Ar/ArCamera.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace ModelScene {

void ArCamera::OnUpdate()
{
    if (auto frame = _engine->TakeFrame()) {
        _frame = std::move(*frame);
        emit frameChanged();
    }
}

void ArPicture::SetCamera(ArCamera* camera)
{
    _camera = camera;
    _subscriptions.Clear();
    _subscriptions.Add(camera, &ArCamera::frameChanged, this, &ArPicture::Refresh);
}

void ArPicture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    Refresh();
}

void ArPicture::Refresh()
{
    _picture = _camera && !size().isEmpty() ? _camera->Frame().picture : QImage();
    update();
    if (_picture.isNull())
        return;

    _crop.setSize(size().scaled(_picture.size(), Qt::KeepAspectRatio));
    _crop.moveCenter(QRectF(_picture.rect()).center());
    const float fieldOfView = qRadiansToDegrees(2 * std::atan(_crop.height() / 2 / _camera->Frame().lens.focalLength));
    if (std::exchange(_fieldOfView, fieldOfView) != fieldOfView)
        emit fieldOfViewChanged();
}

QSGNode* ArPicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    delete old;
    if (_picture.isNull())
        return nullptr;
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(_picture));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(_crop);
    node->setRect(boundingRect());
    return node;
}

} // namespace ModelScene
