#pragma once

#include "Shell/MainMenu/MainMenuTabButtonController.h"
#include "Shell/Pages/Page.h"

namespace Shell {

/// Turns the menu's tabs into panel switches and page requests.
class MainMenuUi : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shell::Panel* dashboardPanel MEMBER dashboardPanel)
    Q_PROPERTY(Shell::Panel* manualBookPanel MEMBER manualBookPanel)
    Q_PROPERTY(Shell::Panel* chatbotPanel MEMBER chatbotPanel)
    Q_PROPERTY(Shell::MainMenuTabButtonController* tabButtonController MEMBER tabButtonController)

public:
    /// Selects the tab that was shown last.
    void Show();
    void ShowTab(MainMenuTabName tabName, bool withNotify);

    /// For the tabs' toggles.
    Q_INVOKABLE void ShowDashboard(bool isOn);
    Q_INVOKABLE void ShowManualBook(bool isOn);
    Q_INVOKABLE void ShowChatBot(bool isOn);
    Q_INVOKABLE void Show3DMode(bool isOn);
    Q_INVOKABLE void ShowArMode(bool isOn);

    /// For buttons elsewhere in the menu.
    Q_INVOKABLE void ShowDashboard() { ShowTab(MainMenuTabName::Dashboard, true); }
    Q_INVOKABLE void ShowManualBook() { ShowTab(MainMenuTabName::ManualBook, true); }
    Q_INVOKABLE void ShowChatBot() { ShowTab(MainMenuTabName::ChatBot, true); }
    Q_INVOKABLE void Show3DMode() { ShowTab(MainMenuTabName::Simulation, true); }
    Q_INVOKABLE void ShowArMode() { ShowTab(MainMenuTabName::Ar, true); }
    Q_INVOKABLE void ShowSearch() { emit pageChanged(PageName::Search); }
    Q_INVOKABLE void ShowBookmark();

signals:
    /// The menu asks for this page.
    void pageChanged(Shell::PageName pageName);

protected:
    void OnDisabled() override;

private:
    /// False when `tabName` was the current tab already.
    bool Select(MainMenuTabName tabName) { return std::exchange(_currentTab, tabName) != tabName; }
    void ShowPanel(Panel* panel, const char* field);

    Panel* dashboardPanel = nullptr;
    Panel* manualBookPanel = nullptr;
    Panel* chatbotPanel = nullptr;
    MainMenuTabButtonController* tabButtonController = nullptr;
    Panel* _currentPanel = nullptr;
    MainMenuTabName _currentTab = MainMenuTabName::Default;
};

} // namespace Shell
