#pragma once

#include "Engine/Scene/Scenes.h"
#include "ModelScene/Hotspots/LevelHotspotManager.h"
#include "Shell/Camera/CameraHub.h"
#include "Shell/Pages/PageHandler.h"

namespace App {

class InitSceneScope : public Engine::SceneScope {
    Q_OBJECT
    QML_ELEMENT

public:
    void Configure(Engine::Container& scope) override;
};

class MainSceneScope : public Engine::SceneScope {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shell::PageHandler* pageHandler MEMBER pageHandler)

public:
    void Configure(Engine::Container& scope) override;

private:
    Shell::PageHandler* pageHandler = nullptr;
};

/// The scope of the 3D simulation.
class GameSceneScope : public Engine::SceneScope {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ModelScene::LevelHotspotManager* hotspotManager MEMBER hotspotManager)
    Q_PROPERTY(Shell::CameraHub* cameraHub MEMBER cameraHub)

public:
    void Configure(Engine::Container& scope) override;

private:
    ModelScene::LevelHotspotManager* hotspotManager = nullptr;
    Shell::CameraHub* cameraHub = nullptr;
};

/// The scope of the AR mode.
class ArGameSceneScope : public GameSceneScope {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace App
