/*
 * Turns a set of allowed scenes into one target and moves there: the current content scene is
 * unloaded first, then the target is loaded if it is not on the stage yet. `_currentScene` steers
 * each of these choices, so it changes only once both steps are through.
 */
#include "Shell/SceneHandler/SceneHandler.h"

#include "Engine/Log.h"
#include "Engine/Tasks/Waits.h"

namespace Shell {
namespace {

using Engine::Log;

constexpr double TransitionSeconds = 10;

bool IsContentScene(SceneName scene)
{
    return scene == SceneName::Content || scene == SceneName::ContentAr;
}

} // namespace

Engine::Task<> SceneHandler::ChangeScene(CombinedSceneName combinedSceneName, bool activeScene)
{
    // A second request is dropped, not queued, so callers have to wait for the first to end.
    if (_isTransitioning) {
        Log::Warning("Scene transition already in progress.");
        co_return;
    }
    const SceneName target = GetActiveScene(combinedSceneName);
    if (target == SceneName::None || target == _currentScene)
        co_return;

    _isTransitioning = true;
    const Engine::Finally endTransition([this] {
        _isTransitioning = false;
        // A transition that fails after its unload leaves the main scene alone on the stage; a scene that waits for
        // its activation is still the one the app is in.
        const int current = int(_currentScene);
        // Without this fallback, a later request for the unloaded scene would count as already
        // fulfilled.
        if (IsContentScene(_currentScene) && _scenes && !_scenes->IsLoaded(current) && _loadSceneOperation != current)
            _currentScene = SceneName::MainMenu;
    });
    // Unloading and loading share this one limit: 4 seconds spent on the first leave 6 for the
    // second.
    const Engine::Deadline deadline(TransitionSeconds);
    try {
        if (ShouldUnloadCurrentScene())
            co_await UnloadCurrentScene(deadline.Token());
        if (ShouldLoadNewScene(target))
            co_await LoadNewScene(target, deadline.Token(), activeScene);
        _currentScene = target;
        emit sceneChanged(target);
    } catch (const Engine::Cancelled&) {
        Log::Error(QString("Scene transition to %1 timed out!").arg(NameOf(target)));
    } catch (const std::exception& error) {
        Log::Error(QString("Error during scene transition to %1: %2").arg(NameOf(target), Engine::MessageOf(error)));
    }
}

Engine::Task<> SceneHandler::UnloadScene(SceneName sceneName, std::stop_token timeoutToken)
{
    // The scene's objects are freed once the running frame is over.
    _scenes->Unload(int(sceneName));
    co_await Engine::NextFrame(timeoutToken);
    // Takes no token, so a timeout can cut short only the first wait, and with it the collection.
    co_await Engine::NextFrame();
    _scenes->CollectGarbage();
}

std::vector<SceneName> SceneHandler::GetIndividualScenes(CombinedSceneName combinedSceneName) const
{
    std::vector<SceneName> candidates;
    for (const SceneName scene : {SceneName::MainMenu, SceneName::Content, SceneName::ContentAr}) {
        // The enum value is the bit's position: `ContentAr` is 3, and 1 << 3 gives its flag, 8.
        const bool isAllowed = int(combinedSceneName) & (1 << int(scene));
        // From `Init` only the main menu can be reached; a request for `Content` alone then has no
        // candidates and changes nothing.
        const bool isReachable = _currentScene != SceneName::Init || scene == SceneName::MainMenu;
        if (isAllowed && isReachable)
            candidates.push_back(scene);
    }
    return candidates;
}

SceneName SceneHandler::GetActiveScene(CombinedSceneName combinedSceneName) const
{
    const auto candidates = GetIndividualScenes(combinedSceneName);
    if (candidates.empty())
        return SceneName::None;
    // Staying put wins over the list's order: with flags 6 (`MainMenu` and `Content`), `Content`
    // stays, while `ContentAr` gives way to `MainMenu`.
    return std::ranges::count(candidates, _currentScene) ? _currentScene : candidates.front();
}

bool SceneHandler::ShouldUnloadCurrentScene() const
{
    return IsContentScene(_currentScene);
}

bool SceneHandler::ShouldLoadNewScene(SceneName scene) const
{
    // Going back from a content scene loads nothing, since the main menu is still there
    // underneath.
    return IsContentScene(scene) || (scene == SceneName::MainMenu && _currentScene == SceneName::Init);
}

Engine::Task<> SceneHandler::ActiveLoadedScene(std::stop_token cancellationToken)
{
    if (!_loadSceneOperation)
        co_return;
    // Throws before the waiting index is taken, so the scene still counts as waiting.
    if (cancellationToken.stop_requested())
        throw Engine::Cancelled("Scene activation timed out");
    // Activation creates the scene at once; it is done when this returns.
    _scenes->Activate(*std::exchange(_loadSceneOperation, std::nullopt));
}

Engine::Task<> SceneHandler::UnloadCurrentScene(std::stop_token timeoutToken)
{
    co_await UnloadScene(_currentScene, timeoutToken);
}

Engine::Task<> SceneHandler::LoadNewScene(SceneName newScene, std::stop_token timeoutToken, bool activeScene)
{
    const int index = int(newScene);
    _scenes->BeginLoad(index);
    _loadSceneOperation = index;
    try {
        // Creating a scene blocks, so the loading overlay gets its frame first.
        co_await Engine::NextFrame(timeoutToken);
        co_await Engine::WaitUntil([this, index] { return _scenes->IsReady(index); }, timeoutToken);
    } catch (const Engine::Cancelled&) {
        // Keeps the type `Cancelled`, which `ChangeScene` reports as a timeout.
        throw Engine::Cancelled("Load operation timed out");
    }
    if (activeScene)
        co_await ActiveLoadedScene(timeoutToken);
}

} // namespace Shell
