/*
 * Links scrolling and focus in a list. When the scroll view moves, ContentFocusController picks an
 * item by its place on the screen, focuses it and emits focusChanged, which updates the progress.
 * When an index is asked for, ContentScrollController waits for the end of the frame, sets the
 * position and has the focus worked out again. SetContent connects both to the scroll view and
 * Disable disconnects them.
 */
#include "Content/Collection/MultiContentCollectionView.h"

#include "Engine/Tasks/Waits.h"

namespace Content {
namespace {

/// At or below this position a list counts as scrolled to its end.
constexpr qreal EndPosition = 0.01;

} // namespace

using namespace Engine;

void ContentFocusController::SetContent(const ContentControllers& descriptions)
{
    _contentControllers = descriptions;
    _scrolling.Clear();
    _scrolling.Add(_scrollView.get(), &ScrollView::valueChanged, this, &ContentFocusController::HandleFocus);
}

void ContentFocusController::HandleFocus()
{
    // A list that is being destroyed still moves as its content collapses.
    if (!_scrollView)
        return;
    // Position 1 is the top of the list and 0 its end. The last items may be unable to climb as
    // far as the focus line, so at the end the lowest item wins instead.
    const auto index = _scrollView->NormalizedPosition() <= EndPosition ? LastInView() : NearestToFocusLine();
    // Without the second test each scroll step would focus the same item again and hand its media
    // to the panel anew.
    if (!index || _contentControllers[*index].get() == _currentlyFocusedController.get())
        return;
    if (_currentlyFocusedController)
        _currentlyFocusedController->UnFocus();
    _currentlyFocusedController = _contentControllers[*index];
    _currentlyFocusedController->Focus();
    emit focusChanged(*index);
}

void ContentFocusController::Disable()
{
    // Forgotten so that the next opening focuses its item even if that is the same, reused
    // controller.
    _currentlyFocusedController = nullptr;
    _scrolling.Clear();
}

std::optional<int> ContentFocusController::LastInView() const
{
    const qreal top = ScreenEdges(*_scrollView).top;
    for (int i = int(_contentControllers.size()) - 1; i >= 0; --i) {
        // Screen y grows upwards. With the viewport's top at 800, an item whose bottom is at 850
        // has been scrolled past, while one at 300 is still in reach.
        if (_contentControllers[i]->IsActive() && ScreenEdges(_contentControllers[i]->UiRect()).bottom < top)
            return i;
    }
    return std::nullopt;
}

std::optional<int> ContentFocusController::NearestToFocusLine() const
{
    const Edges viewport = ScreenEdges(*_scrollView);
    // A seventh of the viewport below its top, where moves put an item, wherever the viewport lies on the screen.
    const float line = float(viewport.bottom) + (float(viewport.top) - float(viewport.bottom)) * 6 / 7;
    std::optional<int> nearest;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < std::ssize(_contentControllers); ++i) {
        const Edges item = ScreenEdges(_contentControllers[i]->UiRect());
        if (!_contentControllers[i]->IsActive() || item.top < viewport.bottom || item.bottom > viewport.top)
            continue;
        // For a viewport from 100 to 800 the line is at 700. An item from 400 to 690 is 10 away
        // and one from 720 to 1100 is 20 away, so the first wins. On a tie the earlier item stays.
        const float distance = std::min(std::abs(float(item.top) - line), std::abs(float(item.bottom) - line));
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

void ContentScrollController::SetContent(const ContentControllers& contentControllers)
{
    _contentControllers = contentControllers;
    _scrolling.Clear();
    // Cancelling acts on the wait in Goto. Once that is over, the move sets its position and
    // completes.
    _scrolling.Add(_scrollView.get(), &ScrollView::valueChanged, this, [this] { _move.Cancel(); });
}

Task<> ContentScrollController::Goto(int index, std::function<void()> onComplete)
{
    co_await EndOfFrame(_move.Restart());
    // Checked after the wait, because SetContent may have replaced the items meanwhile.
    if (index < 0 || index >= std::ssize(_contentControllers))
        co_return;
    _scrollView->SetNormalizedPosition(TargetPosition(*_contentControllers[index]));
    onComplete();
}

void ContentScrollController::Disable()
{
    _scrolling.Clear();
    // A move still waiting could otherwise scroll the closed list away from the top set below.
    _move.Cancel();
    _scrollView->SetNormalizedPosition(1);
}

qreal ContentScrollController::TargetPosition(const IContentController& item) const
{
    // An item at y -1000 in a viewport 700 high with a range of 2000 gives a distance of 1000 -
    // 100 = 900 and the position 0.55. The first item, at y 0, would give 1.05 and is clamped to
    // 1. A range of 0 must not be divided by and counts as the top.
    const qreal range = _scrollView->Range();
    const qreal distance = -item.UiRect().AnchoredPosition().y() - _scrollView->height() * TargetOffsetRatio;
    return range > 0 ? std::clamp(1 - distance / range, 0.0, 1.0) : 1;
}

void MultiContentCollectionView::OnInjected()
{
    ContentCollectionView::OnInjected();
    _focusController->Initialize(scrollRect);
    _scrollController->Initialize(scrollRect);
}

void MultiContentCollectionView::OnShown()
{
    // Connected before the controllers follow the scroll view, so that no change of focus misses
    // the progress display.
    _whileShown.Add(_focusController.get(), &IContentFocusController::focusChanged, this,
                    [this](int index) { MarkProgress(index); });
    _focusController->SetContent(_contentControllers);
    _scrollController->SetContent(_contentControllers);
}

void MultiContentCollectionView::GoTo(int index)
{
    _scrollController->Goto(index, [this] { _focusController->HandleFocus(); });
}

void MultiContentCollectionView::OnClosed()
{
    // Goes first because the scroll controller then moves the list to its top; a focus controller
    // still listening would focus an item of the closing view.
    _focusController->Disable();
    _scrollController->Disable();
}

} // namespace Content
