/*
 * Translates rectangle values that count y upwards into Qt's top-left position and size. The
 * setters store a value and go through FollowParent to Place, which runs again when the followed
 * parent or the item itself is resized. An optional that is still empty leaves that part of the
 * geometry to Qt. The canvas applies the same idea to the whole screen, fitting its scale and size
 * to the stage.
 */
#include "Engine/Ui/UiObject.h"

#include "Engine/Scene/Stage.h"

namespace Engine {

Edges ScreenEdges(const QQuickItem& item)
{
    // On a screen 800 high, an item from scene y 100 to 150 gets a bottom of 650 and a top of 700.
    const QRectF bounds = item.mapRectToScene({{0, 0}, item.size()});
    const qreal height = Stage::Current().Size().height();
    return {bounds.left(), height - bounds.bottom(), bounds.right(), height - bounds.top()};
}

QPointF ScreenToLocal(const QQuickItem& item, QPointF screenPoint)
{
    const QPointF local = item.mapFromScene(Stage::Current().Flipped(screenPoint));
    return {local.x(), item.height() - local.y()};
}

qreal ScreenScale(const QQuickItem& item)
{
    return QLineF(item.mapToScene({0, 0}), item.mapToScene({1, 0})).length();
}

UiObject::UiObject(QQuickItem* parent) : QQuickItem(parent), SceneObject(this) {}

void UiObject::SetAnchors(QPointF min, QPointF max)
{
    _anchorMin = min;
    _anchorMax = max;
    // This also fills an empty anchored position with zero, so from here on the rectangle's values
    // place the item.
    SetAnchoredPosition(_anchoredPosition.value_or(QPointF()));
}

void UiObject::SetPivot(QPointF pivot)
{
    _pivot = pivot;
    SetAnchoredPosition(_anchoredPosition.value_or(QPointF()));
}

QPointF UiObject::AnchoredPosition() const
{
    // Until a position is stored, it is derived from where Qt has put the item, with y negated to
    // count upwards.
    const QPointF offset = position() - Origin();
    return _anchoredPosition.value_or(QPointF(offset.x(), -offset.y()));
}

void UiObject::SetAnchoredPosition(QPointF position)
{
    _anchoredPosition = position;
    FollowParent();
}

void UiObject::SetSizeOffset(QSizeF offset)
{
    _sizeOffset = offset;
    FollowParent();
}

void UiObject::SetScenePosition(QPointF scenePoint)
{
    const QPointF local = parentItem() ? parentItem()->mapFromScene(scenePoint) : scenePoint;
    if (!_anchoredPosition) {
        setPosition(local);
        return;
    }
    const QPointF offset = local - Origin();
    SetAnchoredPosition({offset.x(), -offset.y()});
}

void UiObject::Stretch(QPointF min, QPointF max)
{
    // Both values are reset before SetAnchors, which keeps a stored position and would otherwise
    // place the item with the old one.
    _anchoredPosition = QPointF(0, 0);
    _sizeOffset = QSizeF(0, 0);
    SetAnchors(min, max);
}

void UiObject::SetSiblingIndex(int index)
{
    if (!parentItem())
        return;
    QList<QQuickItem*> siblings = parentItem()->childItems();
    // With the object taken out, the index counts only the others: moving A in A, B, C to 1 stacks
    // it before C, giving B, A, C.
    siblings.removeOne(this);
    if (index < siblings.size())
        stackBefore(siblings[std::max(index, 0)]);
    else if (!siblings.isEmpty())
        stackAfter(siblings.last());
}

void UiObject::ApplyActive()
{
    setVisible(IsActive());
    emit activeChanged();
}

void UiObject::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged && (_anchoredPosition || _sizeOffset))
        FollowParent();
}

void UiObject::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The origin depends on the item's own size through the pivot. Comparing sizes also ends the
    // recursion, since the move made by Place comes back here with an unchanged size.
    if (_anchoredPosition && newGeometry.size() != oldGeometry.size())
        Place();
}

QSizeF UiObject::ParentSize() const
{
    return parentItem() ? parentItem()->size() : QSizeF(0, 0);
}

QSizeF UiObject::AnchorSpan() const
{
    const QPointF span = _anchorMax - _anchorMin;
    return {ParentSize().width() * span.x(), ParentSize().height() * span.y()};
}

/// Qt's position of the item at an anchored position of zero.
QPointF UiObject::Origin() const
{
    // A 100 by 40 item with anchors and pivot at 0.5 in a 300 by 200 parent starts at x = 150 - 50
    // = 100 and y = 100 - 20 = 80.
    const qreal anchorX = std::lerp(_anchorMin.x(), _anchorMax.x(), _pivot.x());
    const qreal anchorY = std::lerp(_anchorMin.y(), _anchorMax.y(), _pivot.y());
    return {ParentSize().width() * anchorX - width() * _pivot.x(),
            ParentSize().height() * (1 - anchorY) - height() * (1 - _pivot.y())};
}

void UiObject::Place()
{
    // The size must be set before the position, because Origin reads the width and height.
    if (_sizeOffset)
        setSize(AnchorSpan() + *_sizeOffset);
    if (_anchoredPosition)
        setPosition(Origin() + QPointF(_anchoredPosition->x(), -_anchoredPosition->y()));
}

void UiObject::FollowParent()
{
    // Connections are renewed only when the parent changes, so repeated setter calls don't stack
    // them up.
    if (_followedParent != parentItem()) {
        for (const auto resized : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
            if (_followedParent)
                disconnect(_followedParent, resized, this, &UiObject::Place);
            if (parentItem())
                connect(parentItem(), resized, this, &UiObject::Place);
        }
        _followedParent = parentItem();
    }
    Place();
}

void UiCanvas::componentComplete()
{
    UiObject::componentComplete();
    setTransformOrigin(TopLeft);
    connect(&Stage::Current(), &Stage::sizeChanged, this, &UiCanvas::Fit);
    Fit();
}

void UiCanvas::Fit()
{
    const QSizeF screen = Stage::Current().Size();
    if (screen.isEmpty())
        return;
    // The reference is upright, so a landscape screen is turned before comparing: 1920 by 1080
    // gives a factor of min(1080 / 360, 1920 / 640) = 3 and a canvas of 640 by 360 units.
    const QSizeF upright = screen.width() > screen.height() ? screen.transposed() : screen;
    const qreal factor = std::min(upright.width() / referenceSize.width(), upright.height() / referenceSize.height());
    setScale(factor);
    setSize(screen / factor);
}

} // namespace Engine
