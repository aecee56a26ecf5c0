/*
 * Runs one camera-permission request at a time and turns its progress into signals that choose a
 * panel. A check that finds no permission leaves a pending completion source. The panels' buttons
 * then lead to the system's request or the settings screen, and the end of either path goes
 * through CompletePermissionRequest, which answers the waiting callers.
 */
#include "Shell/CameraPermission/CameraPermissionController.h"

#include "Engine/Log.h"
#include "Engine/Tasks/Waits.h"

namespace Shell {
namespace {

constexpr auto PrefPermissionAsked = "CameraPermissionAsked";

} // namespace

Engine::Task<bool> CameraPermissionController::CheckPermissionAsync()
{
    co_await Engine::NextFrame();
    if (HasCameraPermission())
        co_return true;
    if (_permissionCompletionSource)
        co_return co_await _permissionCompletionSource->GetTask();

    _permissionCompletionSource = std::make_unique<Engine::CompletionSource<bool>>();
    // The task is taken before a signal is emitted, because a slot that answers at once empties
    // the member.
    const Engine::Task<bool> answer = _permissionCompletionSource->GetTask();
    // No rationale is reported both before the first request and after a lasting denial; the
    // stored key tells the two apart.
    if (!ShouldShowRationale() && _settings->HasKey(PrefPermissionAsked))
        emit showSettingsGuideUi();
    else
        emit showInitialRequestUi();
    co_return co_await answer;
}

void CameraPermissionController::OnInitialRequestOk()
{
    _settings->SetInt(PrefPermissionAsked, 1);
    // Input is blocked by now, so a full disk must not end the flow.
    Engine::Guarded([this] { _settings->Save(); });
    RequestPermissionAsync();
}

void CameraPermissionController::OpenSetting()
{
    _isWaitingForSettings = true;
    _permissions->OpenAppSettings();
}

Engine::Task<> CameraPermissionController::CheckPermissionOnResume()
{
    co_await Engine::NextFrame();
    if (_isWaitingForSettings)
        Finish(HasCameraPermission());
}

void CameraPermissionController::CompletePermissionRequest(bool granted)
{
    // Moving the source out first leaves the member null, so a second answer does nothing and a
    // new check can start its own request.
    if (const auto source = std::move(_permissionCompletionSource))
        source->Complete(granted);
}

void CameraPermissionController::Reset()
{
    _isWaitingForSettings = false;
    CompletePermissionRequest(false);
}

Engine::Task<> CameraPermissionController::RequestPermissionAsync()
{
    // Read before the request, since a denial can change it: false then true is a first refusal,
    // true then false a later one, and both end the flow. False on both sides leads to the
    // settings guide.
    const bool hadRationale = ShouldShowRationale();
    co_await Engine::NextFrame();
    if (HasCameraPermission() ||
        co_await _permissions->Request(Device::Permission::Camera) == Device::PermissionAnswer::Granted)
        Finish(true);
    else if (ShouldShowRationale() || hadRationale)
        Finish(false);
    else
        emit showSettingsGuideUi();
}

void CameraPermissionController::Finish(bool granted)
{
    _isWaitingForSettings = false;
    if (granted)
        emit permissionCompleted();
    else
        emit showCancelledUi();
    CompletePermissionRequest(granted);
}

bool CameraPermissionController::ShouldShowRationale() const
{
    try {
        return _permissions->ShouldShowRationale(Device::Permission::Camera);
    } catch (const std::exception& error) {
        Engine::Log::Warning("Failed to check shouldShowRequestPermissionRationale: " + Engine::MessageOf(error));
        return false;
    }
}

} // namespace Shell
