#pragma once

#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Component.h"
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

    /// Moves to one of the given scenes unless the app is in one already. Failures are logged, never thrown. Without
    /// `activeScene` a scene that has to be loaded is made ready and waits for `ActiveLoadedScene`.
    Engine::Task<> ChangeScene(CombinedSceneName combinedSceneName, bool activeScene = true);

    /// Unloads at once; ends a frame after the scene's objects are freed, once the script engine has freed what they
    /// left behind.
    Engine::Task<> UnloadScene(SceneName sceneName, std::stop_token timeoutToken);

    /// Brings the scene that is ready and waiting into being; does nothing when none waits.
    Engine::Task<> ActiveLoadedScene(std::stop_token cancellationToken);

signals:
    void sceneChanged(Shell::SceneName scene);

private:
    std::vector<SceneName> GetIndividualScenes(CombinedSceneName combinedSceneName) const;
    SceneName GetActiveScene(CombinedSceneName combinedSceneName) const;
    bool ShouldUnloadCurrentScene() const;
    bool ShouldLoadNewScene(SceneName scene) const;
    Engine::Task<> UnloadCurrentScene(std::stop_token timeoutToken);
    Engine::Task<> LoadNewScene(SceneName newScene, std::stop_token timeoutToken, bool activeScene);

    Engine::Injected<Engine::Scenes> _scenes{this};
    SceneName _currentScene = SceneName::Init;
    bool _isTransitioning = false;
    /// The scene whose load is under way or waits to be activated.
    std::optional<int> _loadSceneOperation;
};

/// Names a scene for a scene's author; loading it is the pages' business, so `LoadScene` does nothing.
class CustomSceneLoader : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shell::SceneName sceneName MEMBER sceneName)
    Q_PROPERTY(bool isAdditive MEMBER isAdditive)

public:
    Q_INVOKABLE void LoadScene() {}

private:
    SceneName sceneName = SceneName::Init;
    bool isAdditive = false;
    Engine::Injected<SceneHandler> _sceneHandler{this};
};

} // namespace Shell
