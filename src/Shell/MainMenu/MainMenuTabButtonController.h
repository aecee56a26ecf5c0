#pragma once

#include "Shell/Buttons/ToggleButtonUi.h"
#include "Shell/ShellEnums.h"

#include <QQmlListProperty>

namespace Shell {

/// The toggle that a tab's name stands for.
class TabButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shell::MainMenuTabName tabName MEMBER tabName)
    Q_PROPERTY(Shell::ToggleButtonUi* tabButton MEMBER tabButton)

public:
    MainMenuTabName tabName = MainMenuTabName::Default;
    ToggleButtonUi* tabButton = nullptr;
};

/// The main menu's tab strip. The toggles' group switches the other tabs off.
class MainMenuTabButtonController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Shell::TabButton> tabItems READ TabItems CONSTANT)
    Q_PROPERTY(bool shouldActivateOnStart MEMBER shouldActivateOnStart)
    Q_PROPERTY(Shell::MainMenuTabName initialTabName MEMBER initialTabName)

public:
    QQmlListProperty<TabButton> TabItems() { return {this, &tabItems}; }

    /// Turns on the first toggle of that name, if there is one.
    void ActivateTabButton(MainMenuTabName tabName, bool withNotify);

protected:
    void OnStarted() override { InitialState(); }

private:
    void InitialState();

    QList<TabButton*> tabItems;
    bool shouldActivateOnStart = false;
    MainMenuTabName initialTabName = MainMenuTabName::Default;
};

} // namespace Shell
