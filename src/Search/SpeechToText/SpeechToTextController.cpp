/*
 * Stands between the speech service and the panel: it starts and stops the service and turns the
 * service's calls into log lines and signals. A start first waits for the microphone permission,
 * and Stop can end it during that wait.
 */
#include "Search/SpeechToText/SpeechToTextController.h"

#include "Engine/Log.h"

namespace Search {

using Engine::Log;

bool SpeechToTextController::Initialize(const QString& language, bool preferOfflineRecognition)
{
    _preferOfflineRecognition = preferOfflineRecognition;
    return _service->Initialize(language);
}

Engine::Task<> SpeechToTextController::Start(Callback onComplete, Callback onError)
{
    const std::stop_token stop = _starting.Restart();
    const Device::PermissionAnswer answer = co_await _permissions->Request(Device::Permission::Microphone);
    // The answer may come after Stop; without this check the service would begin to listen
    // although nobody wants it any more.
    Engine::ThrowIfCancelled(stop);

    QString text;
    // One of the two callbacks runs, and OnStart follows with the same text, which is empty on
    // success.
    if (answer != Device::PermissionAnswer::Granted)
        onError(text = "Permission is denied!");
    else if (!_service->Start(this, _preferOfflineRecognition))
        onError(text = "Couldn't start speech recognition session!");
    else
        onComplete(text);
    emit OnStart(text);
}

void SpeechToTextController::Stop()
{
    // A start that still waits for its permission has not reached the service, so ForceStop could
    // not end it.
    _starting.Cancel();
    if (IsBusy())
        _service->ForceStop();
}

void SpeechToTextController::OnReadyForSpeech()
{
    Log::Info("OnReadyForSpeech");
    emit OnReadyToSpeech();
}

void SpeechToTextController::OnBeginningOfSpeech()
{
    Log::Info("OnBeginningOfSpeech");
    emit OnSpeechBegin();
}

void SpeechToTextController::OnPartialResultReceived(const QString& text)
{
    Log::Info("OnPartialResultReceived: " + text);
    emit OnPartialTextReceived(text);
}

void SpeechToTextController::OnResultReceived(const QString& text, std::optional<int> errorCode)
{
    Log::Info("OnResultReceived: " + text + (errorCode ? " --- Error: " + QString::number(*errorCode) : QString()));
    emit OnCompleteTextReceived(text, errorCode);
}

} // namespace Search
