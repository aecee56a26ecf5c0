/*
 * Gathers the signals of the scene's target loaders into one state, opens the map of a found
 * target and keeps the car on that target. A found map is first stored as pending, then opened at
 * once or, if the detector is frozen, on unfreezing. Losing the last target closes the level.
 */
#include "ModelScene/Ar/ModelTargetDetector.h"

#include "Content/Model/ContentHolder.h"
#include "ModelScene/Hotspots/LevelHotspotManager.h"
#include "Shell/Camera/CameraHub.h"

namespace ModelScene {

bool ModelTargetDetector::IsTargetDetected() const
{
    return std::ranges::any_of(_modelTargets, &ModelTargetHotspotLoader::IsTargetFound);
}

void ModelTargetDetector::Freeze()
{
    _isFrozen = true;
    // Loaders whose target is found stay active, so tracking goes on while no new targets are
    // looked for.
    SetUntrackedActive(false);
}

void ModelTargetDetector::UnFreeze()
{
    _isFrozen = false;
    SetUntrackedActive(true);
    OpenPendingMap();
}

void ModelTargetDetector::OnCreated()
{
    _modelTargets = Owner().GetComponentsInChildren<ModelTargetHotspotLoader>();
}

void ModelTargetDetector::OnEnabled()
{
    for (const ModelTargetHotspotLoader* loader : _modelTargets) {
        WhileEnabled(loader, &ModelTargetHotspotLoader::targetFound, &ModelTargetDetector::OnTargetFound);
        WhileEnabled(loader, &ModelTargetHotspotLoader::targetLost, &ModelTargetDetector::OnTargetLost);
    }
}

void ModelTargetDetector::OnUpdate()
{
    Engine::Required(*this, car, "car");
    if (_isTargetFound && _cameraHub->IsMainCameraActive()) {
        car->SetWorldPosition(_currentTarget->scenePosition());
        car->SetWorldRotation(_currentTarget->sceneRotation());
        // The flag lets the car return to the origin once, at the first update without a target or
        // main camera; later updates leave its pose alone.
        _isReset = false;
    } else if (!std::exchange(_isReset, true)) {
        car->SetWorldPosition({});
        car->SetWorldRotation({});
    }
}

void ModelTargetDetector::OnTargetFound(const ModelTargetHotspotLoader::Holder& holder, Engine::WorldObject* root)
{
    emit targetStateChanged(true);
    _isTargetFound = true;
    _currentTarget = root;
    // A target found while frozen replaces the one already waiting, so only the latest map opens.
    _pendingMap = holder;
    if (!_isFrozen)
        OpenPendingMap();
}

void ModelTargetDetector::OnTargetLost()
{
    // With two targets found and one lost, this stays true: the level remains open and the signal
    // still says true.
    _isTargetFound = IsTargetDetected();
    if (!_isTargetFound)
        _hotspotManager->CloseCurrentLevel();
    emit targetStateChanged(_isTargetFound);
}

void ModelTargetDetector::OpenPendingMap()
{
    // The exchange empties the pending map, so it opens at most once. If no target is found any
    // more by the time of unfreezing, the map is dropped.
    if (const auto holder = std::exchange(_pendingMap, {}); holder && _isTargetFound)
        _hotspotManager->Open(holder, _currentTarget, {});
}

void ModelTargetDetector::SetUntrackedActive(bool isActive)
{
    for (const ModelTargetHotspotLoader* loader : _modelTargets) {
        if (!loader->IsTargetFound())
            loader->Owner().SetActive(isActive);
    }
}

void TargetBehaviourHotspotHandler::OnEnabled()
{
    WhileEnabled(_targetDetector, &ModelTargetDetector::targetStateChanged, [this](bool isTracked) {
        // The state turns false only when no loader has a target, so losing one of several closes
        // nothing.
        if (!isTracked)
            _hotspotManager->CloseCurrentLevel();
    });
}

} // namespace ModelScene
