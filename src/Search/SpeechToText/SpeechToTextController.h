#pragma once

#include "Device/ISpeechService.h"
#include "Device/Permissions/IPermissions.h"

namespace Search {

/// Runs the speech service in Persian and passes on what it hears as signals.
class SpeechToTextController : public QObject, public Engine::Lifetime, public Device::ISpeechListener {
    Q_OBJECT

public:
    using Callback = std::function<void(const QString&)>;

    SpeechToTextController(Engine::Ref<Device::ISpeechService> service, Engine::Ref<Device::IPermissions> permissions)
        : _service(std::move(service)), _permissions(std::move(permissions))
    {}

    /// Whether the service takes Persian.
    bool Initialize(bool preferOfflineRecognition) { return Initialize("fa-IR", preferOfflineRecognition); }
    bool Initialize(const QString& language, bool preferOfflineRecognition);

    bool IsBusy() const { return _service->IsBusy(); }
    bool IsServiceAvailable() const { return _service->IsServiceAvailable(_preferOfflineRecognition); }

    /// Asks for the microphone, then calls `onComplete` with the empty text or `onError` with a message for the user,
    /// and announces that text with `OnStart`.
    Engine::Task<> Start(Callback onComplete, Callback onError);

    /// Ends the listening, also one that still waits for its permission.
    void Stop();

    void OnReadyForSpeech() override;
    void OnBeginningOfSpeech() override;
    void OnPartialResultReceived(const QString& text) override;
    void OnResultReceived(const QString& text, std::optional<int> errorCode) override;

signals:
    void OnReadyToSpeech();
    void OnSpeechBegin();
    void OnStart(const QString& text);
    void OnPartialTextReceived(const QString& text);
    /// Without an error code when the run ended well.
    void OnCompleteTextReceived(const QString& text, std::optional<int> errorCode);

private:
    Engine::Ref<Device::ISpeechService> _service;
    Engine::Ref<Device::IPermissions> _permissions;
    Engine::Cancellation _starting;
    bool _preferOfflineRecognition = false;
};

} // namespace Search
