/*
 * Ties the AR page's life to the target detector and the labels. While enabled, it lets the
 * detector look for targets and turns its signals into showing or hiding the warning; when
 * disabled, it freezes the detector.
 */
#include "ModelScene/Ar/ArPage.h"

#include "ModelScene/Ar/ModelTargetDetector.h"
#include "ModelScene/Labels/DynamicUIManager.h"
#include "Shell/Pages/PageHandler.h"

namespace ModelScene {

void ArPageController::Open()
{
    Engine::Required(*this, dynamicUIManager, "dynamicUIManager");
    PageController::Open();
    // The flag is used up here, so opening again without a Back in between keeps the labels as
    // they are.
    if (std::exchange(_shouldInitialize, false))
        dynamicUIManager->Initialize(layoutConfig);
}

void ArPageController::Close()
{
    PageController::Close();
    // Labels are disposed of only when the next Open will initialise them again.
    if (_shouldInitialize && dynamicUIManager)
        dynamicUIManager->Dispose();
}

void ArPageController::Back()
{
    _pageHandler->Back();
    _shouldInitialize = true;
}

void ArPageController::OnEnabled()
{
    WhileEnabled(view, &ArPageUi::backEvent, &ArPageController::Back);
    _modelTargetDetector->UnFreeze();
    WhileEnabled(_modelTargetDetector.Find(), &ModelTargetDetector::targetStateChanged,
                 &ArPageController::OnTargetStateChanged);
    WhileEnabled(dynamicUIManager, &DynamicUIManager::hotspotVisible, &ArPageController::OnHotspotVisible);
    // The signal reports only changes, so the present state is applied by hand once.
    OnTargetStateChanged(_modelTargetDetector->IsTargetDetected());
}

void ArPageController::OnDisabled()
{
    if (ModelTargetDetector* detector = _modelTargetDetector.Find())
        detector->Freeze();
}

void ArPageController::OnTargetStateChanged(bool isTracked)
{
    // Regaining a target does not hide the warning; that waits for a visible hotspot.
    if (!isTracked)
        Engine::Required(*this, view, "view").SetDetectionWarningPanel(true);
}

void ArPageController::OnHotspotVisible(bool isVisible)
{
    if (isVisible)
        Engine::Required(*this, view, "view").SetDetectionWarningPanel(false);
}

} // namespace ModelScene
