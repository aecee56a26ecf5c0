#pragma once

#include "Engine/Ui/ScrollView.h"
#include "Shell/DraggablePanel/UiSizeChanger.h"

namespace Shell {

/// A bottom sheet on a draggable `PointerArea`: it follows the finger and snaps to the nearest height. While it is full
/// open the drags scroll `scrollView`, which must not be interactive itself, until that is at its top again.
class DraggableSnapPanel : public UiSizeChanger {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasScrollView MEMBER hasScrollView)
    Q_PROPERTY(Engine::ScrollView* scrollView MEMBER scrollView)

public:
    /// Lets the drags of `area` move the sheet. A missing area is skipped.
    void FollowDragsOf(const Engine::PointerArea* area);

protected:
    void OnCreated() override;

private:
    enum class DragMode { None, DraggingPanel, ScrollingContent };

    void OnBeginDrag(const Engine::PointerEvent& event);
    void OnDrag(const Engine::PointerEvent& event);
    void OnEndDrag();

    bool hasScrollView = true;
    Engine::ScrollView* scrollView = nullptr;
    QPointF _dragStartPosition;
    QSizeF _panelStartSize;
    DragMode _currentDragMode = DragMode::None;
    bool _isScrollDragInitialized = false;
    Engine::Subscriptions _drags;
};

/// A handle on a `PointerArea`: each tap takes the panel to the next of `states`.
class UiSizeChangerButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<int> states MEMBER states)
    Q_PROPERTY(Shell::UiSizeChanger* uiSizeChanger MEMBER uiSizeChanger)

protected:
    void OnEnabled() override;

    UiSizeChanger* uiSizeChanger = nullptr;

private:
    void OnPointerUp();

    QList<int> states;
    bool _isDragging = false;
};

/// A handle on a draggable `PointerArea`, by which the sheet can be dragged too.
class DraggableSnapPanelButton : public UiSizeChangerButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreated() override;
};

} // namespace Shell
