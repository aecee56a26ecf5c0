/*
 * Registers a target with the AR engine, moves the object with the target's pose, and passes
 * finding and losing on to the detector. The observer compares each frame with the last and
 * signals only changes; the loader beside it adds the content holder and the root object to that
 * signal.
 */
#include "ModelScene/Ar/ModelTarget.h"

#include "Content/Model/ContentHolder.h"
#include "Engine/Assets/Assets.h"
#include "ModelScene/Ar/ArCamera.h"

namespace ModelScene {

void ModelTargetObserver::OnCreated()
{
    _key = _engine->AddTarget(_assets->PathOf(target));
}

void ModelTargetObserver::OnEnabled()
{
    // Without a key no frame is followed, so Follow can use the key unchecked.
    if (!_key)
        return;
    _engine->SetTargetActive(*_key, true);
    const auto* camera = Owner().GetComponentInParents<ArCamera>();
    WhileEnabled(camera, &ArCamera::frameChanged, [this, camera] { Follow(camera->Frame()); });
}

void ModelTargetObserver::OnDisabled()
{
    if (_key)
        _engine->SetTargetActive(*_key, false);
}

void ModelTargetObserver::OnDestroyed()
{
    if (_key)
        _engine->RemoveTarget(*_key);
}

void ModelTargetObserver::Follow(const Device::ArFrame& frame)
{
    const bool isFound = frame.poses.contains(*_key);
    if (isFound) {
        const Tracking::Pose& pose = frame.poses.at(*_key);
        // The fourth column is the position and the upper 3 by 3 part the rotation. They are set
        // before found is emitted, so listeners meet the object in place. A lost target leaves it
        // at its last pose.
        World().SetWorldPosition(pose.column(3).toVector3D());
        World().SetWorldRotation(QQuaternion::fromRotationMatrix(pose.toGenericMatrix<3, 3>()));
    }
    if (std::exchange(_isFound, isFound) != isFound)
        emit isFound ? found() : lost();
}

void ModelTargetHotspotLoader::OnCreated()
{
    _holder = _assets->Get<Content::ContentHolderAsset>(rootContentHolder);
    _observer = GetComponent<ModelTargetObserver>();
}

void ModelTargetHotspotLoader::OnEnabled()
{
    WhileEnabled(_observer, &ModelTargetObserver::found, &ModelTargetHotspotLoader::OnFound);
    WhileEnabled(_observer, &ModelTargetObserver::lost, &ModelTargetHotspotLoader::OnLost);
}

void ModelTargetHotspotLoader::OnFound()
{
    _isTargetFound = true;
    emit targetFound(_holder, Root());
}

void ModelTargetHotspotLoader::OnLost()
{
    // Set before the signal, because the detector reads this flag from all loaders while handling
    // it.
    _isTargetFound = false;
    emit targetLost();
}

} // namespace ModelScene
