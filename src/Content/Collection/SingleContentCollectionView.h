#pragma once

#include "Content/Collection/ContentCollectionView.h"
#include "Content/MediaPanel/MediaPanelController.h"
#include "Shell/Buttons/ButtonUi.h"
#include "Shell/DraggablePanel/DraggableSnapPanel.h"

namespace Content {

enum class ContentPosition;

/// Anchors its object to the bottom of its parent, at the side that an item asks for.
class ContentPositionHandler : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal padding MEMBER padding)

public:
    void SetPosition(ContentPosition position);

private:
    qreal padding = 0;
};

/// Opens the sheet half way for a picture or a video, and otherwise closes it to leave the car in view.
class ContentHeightHandler : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Content::MediaPanelController* mediaController MEMBER mediaController)
    Q_PROPERTY(Shell::DraggableSnapPanel* contentPanel MEMBER contentPanel)

public:
    void SetPanelSize();

private:
    MediaPanelController* mediaController = nullptr;
    Shell::DraggableSnapPanel* contentPanel = nullptr;
};

/// The single view: one item at a time in a panel, with buttons for the next and the previous.
class SingleContentCollectionView : public ContentCollectionView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shell::ButtonUi* nextButton MEMBER nextButton)
    Q_PROPERTY(Shell::ButtonUi* previousButton MEMBER previousButton)
    Q_PROPERTY(bool hasPanelTitle MEMBER hasPanelTitle)
    Q_PROPERTY(Engine::TextWidget* panelTitle MEMBER panelTitle)
    Q_PROPERTY(bool hasPositionChanger MEMBER hasPositionChanger)
    Q_PROPERTY(Content::ContentPositionHandler* contentPositionHandler MEMBER contentPositionHandler)
    Q_PROPERTY(bool hasDraggablePanel MEMBER hasDraggablePanel)
    Q_PROPERTY(Content::ContentHeightHandler* heightHandler MEMBER heightHandler)

protected:
    void OnShown() override;
    void GoTo(int index) override;
    void OnClosed() override;

private:
    void ShowButtons(bool hasPrevious, bool hasNext);

    Shell::ButtonUi* nextButton = nullptr;
    Shell::ButtonUi* previousButton = nullptr;
    bool hasPanelTitle = false;
    Engine::TextWidget* panelTitle = nullptr;
    bool hasPositionChanger = false;
    ContentPositionHandler* contentPositionHandler = nullptr;
    bool hasDraggablePanel = false;
    ContentHeightHandler* heightHandler = nullptr;
    Engine::Ref<IContentController> _currentController;
};

} // namespace Content
