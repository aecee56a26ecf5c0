/*
 * Wraps a Qt flickable so that its own touch handling, code and forwarded drags all move the same
 * content offset. That offset is the only stored position: the normalised one is computed from it,
 * and a change of it emits valueChanged, which an attached scroll bar passes on. Forwarded drags
 * must come as BeginDrag, Drag, EndDrag, because the last step uses the velocity and timer that
 * the earlier ones set up.
 */
#include "Engine/Ui/ScrollView.h"

#include <private/qquickflickable_p.h>

namespace Engine {
namespace {

/// A finger that rested this long before it lifted does not fling.
constexpr int FlingWindowMs = 80;

} // namespace

ScrollView::ScrollView() : _flickable(new QQuickFlickable(this))
{
    // Read before SetFlings can put a zero there, so that turning flings back on has a value to
    // restore.
    _defaultFlingVelocity = _flickable->maximumFlickVelocity();
    _flickable->setClip(true);
    _flickable->setFlickableDirection(QQuickFlickable::VerticalFlick);
    _flickable->setBoundsBehavior(QQuickFlickable::StopAtBounds);
    connect(_flickable, &QQuickFlickable::contentYChanged, this,
            [this] { emit valueChanged({0, NormalizedPosition()}); });
}

void ScrollView::SetFlings(bool flings)
{
    _flings = flings;
    _flickable->setMaximumFlickVelocity(flings ? _defaultFlingVelocity : 0);
}

void ScrollView::SetContent(QQuickItem* content)
{
    _content = content;
    if (content) {
        content->setParentItem(_flickable->contentItem());
        connect(content, &QQuickItem::heightChanged, this, &ScrollView::FitContent);
    }
    FitContent();
}

bool ScrollView::IsInteractive() const
{
    return _flickable->isInteractive();
}

void ScrollView::SetInteractive(bool isInteractive)
{
    _flickable->setInteractive(isInteractive);
}

qreal ScrollView::NormalizedPosition() const
{
    // With a range of 600, a contentY of 150 gives 1 - 150 / 600 = 0.75. Testing the range first
    // avoids dividing by zero.
    return Range() > 0 ? std::clamp(1 - _flickable->contentY() / Range(), 0.0, 1.0) : 1;
}

void ScrollView::SetNormalizedPosition(qreal position)
{
    _flickable->cancelFlick();
    _flickable->setContentY((1 - std::clamp(position, 0.0, 1.0)) * Range());
}

qreal ScrollView::Range() const
{
    return std::max(0.0, _flickable->contentHeight() - height());
}

void ScrollView::BeginDrag()
{
    _flickable->cancelFlick();
    _dragVelocity = 0;
    _sinceDrag.start();
}

void ScrollView::Drag(const PointerEvent& event)
{
    // The floor of 4 ms keeps two events within one millisecond from dividing by zero.
    const qreal seconds = qreal(std::max(_sinceDrag.restart(), qint64(4))) / 1000;
    // Averaging with the previous value smooths jitter: a first move of 8 units in 16 ms gives (0
    // + 500) / 2 = 250 units per second.
    _dragVelocity = std::midpoint(_dragVelocity, event.delta.y() / seconds);
    _flickable->setContentY(std::clamp(_flickable->contentY() + event.delta.y(), 0.0, Range()));
}

void ScrollView::EndDrag()
{
    if (_flings && _sinceDrag.isValid() && _sinceDrag.elapsed() < FlingWindowMs)
        _flickable->flick(0, -_dragVelocity);
}

void ScrollView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    UiObject::geometryChange(newGeometry, oldGeometry);
    _flickable->setSize(newGeometry.size());
    FitContent();
}

void ScrollView::FitContent()
{
    // The width goes first because the content's height may depend on it, as with wrapped text.
    if (_content)
        _content->setWidth(width());
    _flickable->setContentHeight(_content ? _content->height() : 0);
    emit rangeChanged();
}

void ScrollBar::SetView(ScrollView* view)
{
    if (_view)
        _view->disconnect(this);
    _view = view;
    if (view) {
        connect(view, &ScrollView::valueChanged, this, &ScrollBar::valueChanged);
        connect(view, &ScrollView::valueChanged, this, &ScrollBar::handleChanged);
        connect(view, &ScrollView::rangeChanged, this, &ScrollBar::handleChanged);
    }
    emit handleChanged();
}

qreal ScrollBar::HandleSize() const
{
    // A view 400 high with a range of 600 gives 400 / 1000 = 0.4.
    return _view && _view->Range() > 0 ? _view->height() / (_view->height() + _view->Range()) : 1;
}

} // namespace Engine
