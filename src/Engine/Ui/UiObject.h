#pragma once

#include "Engine/Scene/SceneObject.h"

#include <QQuickItem>

#include <optional>

namespace Engine {

/// A rectangle in screen pixels, y upwards.
struct Edges {
    qreal left, bottom, right, top;
};

/// Where an item lies on the screen.
Edges ScreenEdges(const QQuickItem& item);

/// A screen point in the item's own units, from its bottom-left corner, y upwards.
QPointF ScreenToLocal(const QQuickItem& item, QPointF screenPoint);

/// Screen pixels per unit of the item.
qreal ScreenScale(const QQuickItem& item);

/// A scene object on a canvas. Qt's anchors and layouts place it until one of the rectangle's values below is set;
/// from then on those do. They count y upwards, and start out as the parent's and its own top-left corner.
class UiObject : public QQuickItem, public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ IsActive WRITE SetActive NOTIFY activeChanged)
    Q_PROPERTY(QPointF anchorMin READ AnchorMin WRITE SetAnchorMin)
    Q_PROPERTY(QPointF anchorMax READ AnchorMax WRITE SetAnchorMax)
    Q_PROPERTY(QPointF pivot READ Pivot WRITE SetPivot)
    Q_PROPERTY(QPointF anchoredPosition READ AnchoredPosition WRITE SetAnchoredPosition)
    Q_PROPERTY(QSizeF sizeOffset READ SizeOffset WRITE SetSizeOffset)

public:
    explicit UiObject(QQuickItem* parent = nullptr);

    QPointF AnchorMin() const { return _anchorMin; }
    QPointF AnchorMax() const { return _anchorMax; }
    QPointF Pivot() const { return _pivot; }
    void SetAnchorMin(QPointF anchor) { SetAnchors(anchor, _anchorMax); }
    void SetAnchorMax(QPointF anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(QPointF min, QPointF max);
    void SetPivot(QPointF pivot);

    /// The pivot's position relative to the anchors.
    QPointF AnchoredPosition() const;
    void SetAnchoredPosition(QPointF position);

    /// The size beyond what the anchors span.
    QSizeF SizeOffset() const { return size() - AnchorSpan(); }
    void SetSizeOffset(QSizeF offset);
    void SetSize(QSizeF size) { SetSizeOffset(size - AnchorSpan()); }

    /// Moves the top-left corner to a point of the scene, through the rectangle's values once they place the object.
    void SetScenePosition(QPointF scenePoint);

    /// Makes the rectangle cover exactly the given part of its parent.
    void Stretch(QPointF min = {0, 0}, QPointF max = {1, 1});

    /// Moves the object among its parent's items; an index past the end makes it the last.
    void SetSiblingIndex(int index);

signals:
    void activeChanged();

protected:
    void ApplyActive() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QSizeF ParentSize() const;
    QSizeF AnchorSpan() const;
    QPointF Origin() const;
    void Place();
    void FollowParent();

    QPointF _anchorMin{0, 1};
    QPointF _anchorMax{0, 1};
    QPointF _pivot{0, 1};
    std::optional<QPointF> _anchoredPosition;
    std::optional<QSizeF> _sizeOffset;
    QPointer<QQuickItem> _followedParent;
};

/// Fills the screen with at least `referenceSize` units, in either orientation, by scaling them to it.
class UiCanvas : public UiObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF referenceSize MEMBER referenceSize)

protected:
    void componentComplete() override;

private:
    void Fit();

    QSizeF referenceSize{360, 640};
};

} // namespace Engine
