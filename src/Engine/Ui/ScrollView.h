#pragma once

#include "Engine/Ui/Controls.h"

#include <QElapsedTimer>

class QQuickFlickable;

namespace Engine {

/// A viewport over `content`, which takes its width and scrolls vertically. Other items inside it stay where they are.
class ScrollView : public UiObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content READ Content WRITE SetContent NOTIFY rangeChanged)
    Q_PROPERTY(bool interactive READ IsInteractive WRITE SetInteractive)
    Q_PROPERTY(bool flings READ Flings WRITE SetFlings)
    Q_PROPERTY(qreal normalizedPosition READ NormalizedPosition NOTIFY valueChanged)

public:
    ScrollView();

    QQuickItem* Content() const { return _content; }
    void SetContent(QQuickItem* content);

    /// A view that is not interactive moves only by the drags that are forwarded to it.
    bool IsInteractive() const;
    void SetInteractive(bool isInteractive);

    /// Whether content that a finger let go of while moving carries on for a while. True unless set.
    bool Flings() const { return _flings; }
    void SetFlings(bool flings);

    /// From 1 at the top to 0 at the bottom; 1 when all the content fits.
    qreal NormalizedPosition() const;
    void SetNormalizedPosition(qreal position);
    Q_INVOKABLE void ScrollToTop() { SetNormalizedPosition(1); }

    /// How far the content can move.
    qreal Range() const;

    void BeginDrag();
    void Drag(const PointerEvent& event);
    void EndDrag();

signals:
    /// The content has moved; `position.y` is the normalised position.
    void valueChanged(QPointF position);
    void rangeChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void FitContent();

    QQuickFlickable* _flickable;
    QPointer<QQuickItem> _content;
    QElapsedTimer _sinceDrag;
    qreal _dragVelocity = 0;
    bool _flings = true;
    qreal _defaultFlingVelocity = 0;
};

/// Mirrors a scroll view's position; the items inside it draw the handle.
class ScrollBar : public UiObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::ScrollView* view READ View WRITE SetView NOTIFY handleChanged)
    Q_PROPERTY(qreal handleStart READ HandleStart NOTIFY handleChanged)
    Q_PROPERTY(qreal handleSize READ HandleSize NOTIFY handleChanged)

public:
    ScrollView* View() const { return _view; }
    void SetView(ScrollView* view);

    /// As shares of the bar's height, from its top.
    qreal HandleStart() const { return _view ? (1 - _view->NormalizedPosition()) * (1 - HandleSize()) : 0; }
    qreal HandleSize() const;

signals:
    void valueChanged();
    void handleChanged();

private:
    QPointer<ScrollView> _view;
};

} // namespace Engine
