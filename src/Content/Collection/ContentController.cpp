/*
 * Ties one item's data to its view and to the media panel. Initialize has to come first and
 * SetData second, since the other calls go through the view and Focus reads the content.
 */
#include "Content/Collection/ContentController.h"

#include "Content/Collection/ContentUi.h"
#include "Content/MediaPanel/MediaPanelController.h"
#include "Content/Model/ContentData.h"

namespace Content {

void NormalContentController::Initialize(Engine::UiObject& uiPanel, IMediaPanelController* mediaPanelController)
{
    _uiRect = &uiPanel;
    _ui = uiPanel.GetComponent<IContentUi>();
    _externalMediaController = mediaPanelController;
}

void NormalContentController::SetData(std::shared_ptr<IContentData> content)
{
    _content = std::move(content);
    _ui->SetData(*_content);
}

void NormalContentController::Show()
{
    _ui->Show();
}

void NormalContentController::Focus()
{
    _ui->Focus();
    // The panel follows the focus: the item focused last decides what it holds, and UnFocus leaves
    // that in place.
    _externalMediaController->SetData(_content->ClipsHolder());
}

void NormalContentController::UnFocus()
{
    _ui->UnFocus();
}

void NormalContentController::Hide()
{
    _ui->Hide();
}

void NormalContentController::ClearContent()
{
    _ui->Clear();
    _externalMediaController->ClearData();
}

bool NormalContentController::IsActive() const
{
    // Being active means that the view is visible, so hiding an item also makes its controller
    // available to ContentFactory::IdleController.
    return _ui->IsVisible();
}

} // namespace Content
