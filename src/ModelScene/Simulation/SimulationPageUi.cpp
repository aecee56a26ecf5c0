/*
 * Passes the tabs' switching on as signals, and sets the title and the tabs' panel of the
 * navigation bar.
 */
#include "ModelScene/Simulation/SimulationPageUi.h"

namespace ModelScene {

void SimulationPageUi::SetNavbar(const QString& titleText, bool isLeftButtonEnabled)
{
    Engine::Required(*this, title, "title").SetText(isLeftButtonEnabled ? QStringLiteral("شبیه\u200cساز") : titleText);
    Engine::Required(*this, leftButtonsPanel, "leftButtonsPanel").SetActive(isLeftButtonEnabled);
}

void SimulationPageUi::OpenOutContentMap(bool isOn)
{
    // Only a tab that goes on may ask for its map; one going off would otherwise ask too.
    if (isOn)
        emit outContentMapEvent();
}

void SimulationPageUi::OpenInContentMap(bool isOn)
{
    if (isOn)
        emit inContentMapEvent();
}

void SimulationPageUi::OpenEngineContentMap(bool isOn)
{
    if (isOn)
        emit engineContentMapEvent();
}

} // namespace ModelScene
