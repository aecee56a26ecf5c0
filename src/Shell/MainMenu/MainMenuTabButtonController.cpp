/*
 * Switches on the toggle of the first entry with the wanted tab name, and can do so at start
 * without notifying; an unknown name changes nothing.
 */
#include "Shell/MainMenu/MainMenuTabButtonController.h"

namespace Shell {

void MainMenuTabButtonController::ActivateTabButton(MainMenuTabName tabName, bool withNotify)
{
    const auto item = std::ranges::find(tabItems, tabName, &TabButton::tabName);
    if (item != tabItems.end())
        Engine::Required(**item, (*item)->tabButton, "tabButton").SetState(true, withNotify);
}

void MainMenuTabButtonController::InitialState()
{
    if (shouldActivateOnStart)
        ActivateTabButton(initialTabName, false);
}

} // namespace Shell
