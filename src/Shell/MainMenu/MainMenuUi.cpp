/*
 * Keeps the selected tab and the open panel in step with the tab toggles. Show and ShowTab switch
 * a toggle on through the tab button controller, and the methods taking isOn answer the toggles by
 * opening a panel or emitting pageChanged. Tab and panel are tracked apart because page requests
 * change the tab while the panel stays.
 */
#include "Shell/MainMenu/MainMenuUi.h"

namespace Shell {

using enum MainMenuTabName;

void MainMenuUi::Show()
{
    if (!_currentPanel)
        _currentPanel = dashboardPanel;
    ShowTab(_currentTab, true);
}

void MainMenuUi::ShowTab(MainMenuTabName tabName, bool withNotify)
{
    Engine::Guarded([&] {
        Engine::Required(*this, tabButtonController, "tabButtonController").ActivateTabButton(tabName, withNotify);
    });
}

void MainMenuUi::ShowDashboard(bool isOn)
{
    // `ShowBookmark` makes this the current tab while another one's panel is still shown.
    if (isOn && (Select(Dashboard) || _currentPanel != dashboardPanel))
        ShowPanel(dashboardPanel, "dashboardPanel");
}

void MainMenuUi::ShowManualBook(bool isOn)
{
    if (isOn && Select(ManualBook))
        ShowPanel(manualBookPanel, "manualBookPanel");
}

void MainMenuUi::ShowChatBot(bool isOn)
{
    if (!isOn)
        return;
    // Choosing the current tab again only repeats Open; ShowPanel would close the panel first.
    if (Select(ChatBot))
        ShowPanel(chatbotPanel, "chatbotPanel");
    else
        Engine::Guarded([this] { Engine::Required(*this, chatbotPanel, "chatbotPanel").Open(); });
}

void MainMenuUi::Show3DMode(bool isOn)
{
    if (isOn && Select(Simulation))
        emit pageChanged(PageName::SimulationMain);
}

void MainMenuUi::ShowArMode(bool isOn)
{
    if (isOn && Select(Ar))
        emit pageChanged(PageName::ArMain);
}

void MainMenuUi::ShowBookmark()
{
    _currentTab = Dashboard;
    emit pageChanged(PageName::Bookmark);
}

void MainMenuUi::OnDisabled()
{
    // If one of these stayed current, Select would see no change when it is chosen next, and no
    // page would be requested.
    if (_currentTab == Ar || _currentTab == Simulation)
        _currentTab = Default;
}

void MainMenuUi::ShowPanel(Panel* panel, const char* field)
{
    Engine::Guarded([&] {
        // Checked before the swap, so a missing panel leaves the previous one open and current.
        Panel& shown = Engine::Required(*this, panel, field);
        if (Panel* previous = std::exchange(_currentPanel, panel))
            previous->Close();
        shown.Open();
    });
}

} // namespace Shell
