#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Tasks/Task.h"
#include "Shell/ShellEnums.h"

namespace Shell {

/// Moves the app between its scenes, one transition at a time. The main scene stays loaded throughout, with at most one
/// content scene on top.
class SceneHandler : public QObject, public Engine::Injectable {
    Q_OBJECT

public:
    ~SceneHandler() override { EndLife(); }

    SceneName CurrentScene() const { return _currentScene; }

    /// Moves to one of the given scenes unless the app is in one already. Failures are logged, never thrown.
    Engine::Task<> ChangeScene(CombinedSceneName combinedSceneName);

    Engine::Task<> UnloadScene(SceneName sceneName, std::stop_token timeoutToken);

signals:
    void sceneChanged(Shell::SceneName scene);

private:
    std::vector<SceneName> GetIndividualScenes(CombinedSceneName combinedSceneName) const;
    SceneName GetActiveScene(CombinedSceneName combinedSceneName) const;
    bool ShouldUnloadCurrentScene() const;
    bool ShouldLoadNewScene(SceneName scene) const;
    Engine::Task<> LoadNewScene(SceneName newScene, std::stop_token timeoutToken);

    Engine::Injected<Engine::Scenes> _scenes{this};
    SceneName _currentScene = SceneName::Init;
    bool _isTransitioning = false;
};

} // namespace Shell
