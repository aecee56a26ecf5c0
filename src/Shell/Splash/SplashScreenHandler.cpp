#include "Shell/Splash/SplashScreenHandler.h"

#include "Engine/FrameLoop.h"
#include "Engine/Log.h"
#include "Engine/Tasks/Waits.h"

namespace Shell {
namespace {

constexpr auto ShownKey = "IsSplashScreenShown";

/// A damaged clip may neither end nor fail.
constexpr double StallSeconds = 5;
/// Far longer than a busy phone takes to open the clip, and short enough that an owner is not left waiting for good.
constexpr double OpenSeconds = 30;

} // namespace

void SplashScreenHandler::Skip()
{
    if (CanSkip())
        Leave();
}

void SplashScreenHandler::OnCreated()
{
    Engine::Required(*this, videoPlayer, "videoPlayer");
    Engine::Required(*this, videoContent, "videoContent");
    _isSplashScreenShown = _settings->GetInt(ShownKey) == 1;
}

void SplashScreenHandler::OnEnabled()
{
    WhileEnabled(&videoPlayer->Playback(), &Device::IPlayback::ended, &SplashScreenHandler::ActiveNextScene);
    WhileEnabled(&videoPlayer->Playback(), &Device::IPlayback::failed, &SplashScreenHandler::Leave);
}

void SplashScreenHandler::OnStarted()
{
    LoadMenuThenPlay();
}

Engine::Task<> SplashScreenHandler::LoadMenuThenPlay()
{
    co_await _sceneHandler->ChangeScene(CombinedSceneName::MainMenu);
    if (_sceneHandler->CurrentScene() == SceneName::Init) {
        Engine::Log::Error("The main menu did not load, so the app cannot go on.");
        _process->Exit(EXIT_FAILURE);
        co_return;
    }
    _isMainMenuLoaded = true;
    emit canSkipChanged();

    videoContent->SetColor(Qt::white);
    videoPlayer->Playback().SetClip(clip);
    videoPlayer->Playback().Play();
    co_await LeaveIfStalled();
}

Engine::Task<> SplashScreenHandler::LeaveIfStalled()
{
    const Device::IPlayback& playback = videoPlayer->Playback();
    // A clip that is slow to open on a busy machine has not stalled: its length comes with its first picture.
    const double openBy = Engine::Now() + OpenSeconds;
    co_await Engine::WaitUntil([&] { return _isLeaving || playback.Length() > 0 || Engine::Now() >= openBy; });
    for (double last = -1; !_isLeaving && playback.Time() != last;) {
        last = playback.Time();
        co_await Engine::Delay(StallSeconds);
    }
    // An ended clip stands still too, while the splash waits for a finger to lift.
    if (_isLeaving)
        co_return;
    Engine::Log::Error(QString("Cannot play '%1': it does not advance.").arg(clip.toLocalFile()));
    Leave();
}

void SplashScreenHandler::ActiveNextScene()
{
    Leave();
    if (_isSplashScreenShown)
        return;
    try {
        _settings->SetInt(ShownKey, 1);
        _settings->Save();
    } catch (const std::exception& error) {
        Engine::Log::Error("Error saving the settings: " + Engine::MessageOf(error));
    }
}

void SplashScreenHandler::Leave()
{
    if (!std::exchange(_isLeaving, true))
        UnloadOnceReleased();
}

Engine::Task<> SplashScreenHandler::UnloadOnceReleased()
{
    const Engine::InputAction& contact = _inputActions->Find("Touch", "PrimaryContact");
    co_await Engine::WaitUntil([&contact] { return !contact.IsHeld(); });
    co_await _sceneHandler->UnloadScene(SceneName::Init, {});
}

} // namespace Shell
