/*
 * Declares the scene scopes as QML elements, so that a scene can state in QML which of its objects
 * are to be shared through injection. QML writes the pointers into the properties, and `Configure`
 * then registers them in the scene's container along with the services of that scene.
 */
#pragma once

#include "Content/RenderHandler/RenderHandler.h"
#include "Content/Timeline/TimelineController.h"
#include "Engine/Scene/Scenes.h"
#include "ModelScene/Ar/ModelTargetDetector.h"
#include "ModelScene/Hotspots/LevelHotspotManager.h"
#include "Search/Chatbot/ChatbotTabController.h"
#include "Shell/Camera/CameraHub.h"
#include "Shell/MainMenu/MainMenuTabButtonController.h"
#include "Shell/Pages/PageHandler.h"

namespace App {

// Has no properties, as it registers nothing that QML would have to supply.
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
    Q_PROPERTY(Search::ChatbotTabController* chatbotTabController MEMBER chatbotTabController)
    Q_PROPERTY(Shell::MainMenuTabButtonController* tabController MEMBER tabController)

public:
    void Configure(Engine::Container& scope) override;

private:
    // `MEMBER` lets QML write these private fields directly. They are null until it does, and this
    // class never deletes what they point to.
    Shell::PageHandler* pageHandler = nullptr;
    Search::ChatbotTabController* chatbotTabController = nullptr;
    Shell::MainMenuTabButtonController* tabController = nullptr;
};

/// The scope of the 3D simulation.
class GameSceneScope : public Engine::SceneScope {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ModelScene::LevelHotspotManager* hotspotManager MEMBER hotspotManager)
    Q_PROPERTY(Shell::CameraHub* cameraHub MEMBER cameraHub)
    Q_PROPERTY(Content::TimelineController* timelineController MEMBER timelineController)
    Q_PROPERTY(Content::RenderHandler* renderPlayer MEMBER renderPlayer)

public:
    void Configure(Engine::Container& scope) override;

private:
    ModelScene::LevelHotspotManager* hotspotManager = nullptr;
    Shell::CameraHub* cameraHub = nullptr;
    // May stay null, in which case `Configure` registers no timeline.
    Content::TimelineController* timelineController = nullptr;
    Content::RenderHandler* renderPlayer = nullptr;
};

/// The scope of the AR mode.
class ArGameSceneScope : public GameSceneScope {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ModelScene::ModelTargetDetector* modelTargetDetector MEMBER modelTargetDetector)

public:
    // Adds the detector to all that `GameSceneScope` registers, so the inherited properties have
    // to be set as well.
    void Configure(Engine::Container& scope) override;

private:
    ModelScene::ModelTargetDetector* modelTargetDetector = nullptr;
};

} // namespace App
