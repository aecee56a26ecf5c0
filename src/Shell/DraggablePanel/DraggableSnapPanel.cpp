/*
 * Turns pointer drags into sheet heights and taps on a handle into state changes. Each drag event
 * either sizes the panel or goes to the scroll view, and the last mode decides whether the release
 * ends a scroll or snaps the sheet. DraggableSnapPanelButton adds its own area through
 * FollowDragsOf, so its drags take the same path.
 */
#include "Shell/DraggablePanel/DraggableSnapPanel.h"

namespace Shell {

using Engine::PointerArea;

void DraggableSnapPanel::FollowDragsOf(const PointerArea* area)
{
    _drags.Add(area, &PointerArea::dragBegan, this, &DraggableSnapPanel::OnBeginDrag);
    _drags.Add(area, &PointerArea::dragged, this, &DraggableSnapPanel::OnDrag);
    _drags.Add(area, &PointerArea::dragEnded, this, &DraggableSnapPanel::OnEndDrag);
}

void DraggableSnapPanel::OnCreated()
{
    _panelStartSize = MainPanel().size();
    UiSizeChanger::OnCreated();
    FollowDragsOf(GetComponent<PointerArea>());
}

void DraggableSnapPanel::OnBeginDrag(const Engine::PointerEvent& event)
{
    // A snap still running would write sizes against those of the finger.
    _snapCts.Cancel();
    _dragStartPosition = event.position;
    _panelStartSize = MainPanel().size();
}

void DraggableSnapPanel::OnDrag(const Engine::PointerEvent& event)
{
    // Upward movement scrolls the content of a full-open sheet; other movement does so only until
    // the content is at its top, and then moves the sheet.
    const bool scrolls = IsPanelFullOpen() && hasScrollView && scrollView &&
                         (event.delta.y() > 0 || scrollView->NormalizedPosition() < 1);
    _currentDragMode = scrolls ? DragMode::ScrollingContent : DragMode::DraggingPanel;
    if (!scrolls) {
        // The height grows with y: a sheet 400 high that is grabbed at y 300 and dragged to 350
        // asks for 450.
        SetHeightSize(_panelStartSize.height() + event.position.y() - _dragStartPosition.y());
        return;
    }
    if (!std::exchange(_isScrollDragInitialized, true))
        scrollView->BeginDrag();
    scrollView->Drag(event);
}

void DraggableSnapPanel::OnEndDrag()
{
    _isScrollDragInitialized = false;
    const DragMode mode = std::exchange(_currentDragMode, DragMode::None);
    if (mode == DragMode::ScrollingContent)
        scrollView->EndDrag();
    else if (mode == DragMode::DraggingPanel)
        SnapToNearestSnapPoint(MainPanel().height());
}

void UiSizeChangerButton::OnEnabled()
{
    const auto* area = GetComponent<PointerArea>();
    WhileEnabled(area, &PointerArea::pointerDown, [this] { _isDragging = false; });
    WhileEnabled(area, &PointerArea::dragged, [this] { _isDragging = true; });
    WhileEnabled(area, &PointerArea::pointerUp, &UiSizeChangerButton::OnPointerUp);
}

void UiSizeChangerButton::OnPointerUp()
{
    if (_isDragging || states.isEmpty())
        return;
    UiSizeChanger& panel = Engine::Required(*this, uiSizeChanger, "uiSizeChanger");
    // A state missing from the list counts as index 0. With states 0 and 2, state 2 has index 1,
    // and (1 + 1) % 2 leads back to state 0.
    const qsizetype current = std::max<qsizetype>(states.indexOf(int(panel.CurrentState())), 0);
    panel.SetPanelState(PanelSizeState(states[(current + 1) % states.size()]));
}

void DraggableSnapPanelButton::OnCreated()
{
    // With a plain UiSizeChanger the cast gives null, and the handle only answers taps.
    if (auto* panel = qobject_cast<DraggableSnapPanel*>(uiSizeChanger))
        panel->FollowDragsOf(GetComponent<PointerArea>());
}

} // namespace Shell
