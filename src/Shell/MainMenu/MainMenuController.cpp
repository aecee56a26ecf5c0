/*
 * Forwards the menu's page requests to the page handler behind a lock: an opening that reports
 * failure releases it through ResetTabs, while a successful one leaves it set until Open runs
 * again.
 */
#include "Shell/MainMenu/MainMenuController.h"

namespace Shell {

void MainMenuController::Open()
{
    _changePageLock = false;
    PageController::Open();
    View().Show();
}

void MainMenuController::OnEnabled()
{
    WhileEnabled(&View(), &MainMenuUi::pageChanged, &MainMenuController::ChangePage);
}

Engine::Task<> MainMenuController::ChangePage(PageName pageName)
{
    if (!std::exchange(_changePageLock, true) && !co_await _pageHandler->OpenAsync(pageName))
        ResetTabs();
}

void MainMenuController::ResetTabs()
{
    _changePageLock = false;
    View().ShowTab(MainMenuTabName::Dashboard, true);
}

} // namespace Shell
