/*
 * Declares the view of the simulation page, which turns calls from its buttons and tabs into
 * signals and knows nothing of maps. The page controller listens while it is enabled and answers
 * by setting the navigation bar.
 */
#pragma once

#include "Shell/Buttons/ToggleButtonUi.h"

namespace ModelScene {

/// The simulation page's navigation bar and tabs.
class SimulationPageUi : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shell::ToggleButtonUi* initialTab MEMBER initialTab)
    Q_PROPERTY(Engine::UiObject* leftButtonsPanel MEMBER leftButtonsPanel)
    Q_PROPERTY(Engine::TextWidget* title MEMBER title)

public:
    void Initialize() { Engine::Required(*this, initialTab, "initialTab").SetState(true, true); }

    /// With the tabs the bar shows the page's own title instead of `titleText`.
    void SetNavbar(const QString& titleText, bool isLeftButtonEnabled);

    Q_INVOKABLE void Back() { emit backEvent(); }
    Q_INVOKABLE void OpenSearch() { emit searchEvent(); }
    // `isOn` is the tab's new state; a tab going off sends no signal.
    Q_INVOKABLE void OpenOutContentMap(bool isOn);
    Q_INVOKABLE void OpenInContentMap(bool isOn);
    Q_INVOKABLE void OpenEngineContentMap(bool isOn);

signals:
    void backEvent();
    void searchEvent();
    void outContentMapEvent();
    void inContentMapEvent();
    void engineContentMapEvent();

private:
    // The tab that is switched on when the page starts afresh.
    Shell::ToggleButtonUi* initialTab = nullptr;
    Engine::UiObject* leftButtonsPanel = nullptr;
    Engine::TextWidget* title = nullptr;
};

} // namespace ModelScene
