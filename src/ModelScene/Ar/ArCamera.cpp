/*
 * Carries camera frames from the AR engine to the screen. An update stores a new frame and signals
 * it; the picture item then corrects the lens distortion, chooses the crop and derives the field
 * of view, and the scene graph draws the result at its next paint. A resize runs the same step on
 * the stored frame, since the crop depends on the item's shape.
 */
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
    Tracking::Lens lens = _camera->Frame().lens;
    if (lens.HasDistortion() && lens.size == _picture.size()) {
        if (!_undistortion || _undistortion->Source() != lens)
            _undistortion.emplace(lens);
        // From here on the crop must use the lens of the corrected picture, not that of the frame.
        _picture = _undistortion->Apply(_picture);
        lens = _undistortion->Result();
    }

    // The principal point goes to the middle, so that the 3D view's centred camera projects as the lens does.
    const QRectF whole(_picture.rect());
    // Half a pixel leads from pixel centres to the picture's edges. An axis outside or within a
    // pixel of the border would leave no room around it, so the centre replaces it.
    QPointF axis = lens.principalPoint + QPointF(0.5, 0.5);
    if (!whole.adjusted(1, 1, -1, -1).contains(axis))
        axis = whole.center();
    const QSizeF room(2 * std::min(axis.x(), whole.width() - axis.x()),
                      2 * std::min(axis.y(), whole.height() - axis.y()));
    // Where the pixels are not square, the picture is stretched until they are.
    const QSizeF shape(size().width() * lens.focalLength.x() / lens.focalLength.y(), size().height());
    // In a 640 by 480 picture with the axis at (300, 240), the room is 600 by 480. A square item
    // with square pixels gets a 480 by 480 crop, and a focal length of 240 then gives 90 degrees.
    _crop.setSize(shape.scaled(room, Qt::KeepAspectRatio));
    _crop.moveCenter(axis);
    const float fieldOfView = qRadiansToDegrees(2 * std::atan(_crop.height() / 2 / lens.focalLength.y()));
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
    // The node is made anew for each paint, and deleting the old one must free its texture too.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(_crop);
    node->setRect(boundingRect());
    return node;
}

} // namespace ModelScene
