#pragma once

#include "Shell/MainMenu/MainMenuUi.h"
#include "Shell/Pages/PageHandler.h"

namespace Shell {

/// The main menu as a page. It passes the menu's page requests on, one at a time.
class MainMenuController : public PageController {
    Q_OBJECT
    QML_ELEMENT

public:
    void Open() override;

protected:
    void OnEnabled() override;

private:
    MainMenuUi& View() const { return *Engine::Ref<MainMenuUi>(GetComponent<MainMenuUi>()); }
    Engine::Task<> ChangePage(PageName pageName);
    void ResetTabs();

    Engine::Injected<PageHandler> _pageHandler{this};
    bool _changePageLock = false;
};

} // namespace Shell
