#pragma once

#include "Engine/Lifetime.h"

#include <QString>

#include <optional>

namespace Device {

/// Hears of one run of speech recognition, on the main thread. Each result is the whole text so far.
class ISpeechListener {
public:
    virtual ~ISpeechListener() = default;

    virtual void OnReadyForSpeech() = 0;
    virtual void OnBeginningOfSpeech() = 0;
    virtual void OnPartialResultReceived(const QString& text) = 0;
    virtual void OnResultReceived(const QString& text, std::optional<int> errorCode) = 0;
};

/// Turns free speech into text, one run at a time. The caller needs the microphone permission.
class ISpeechService {
public:
    virtual ~ISpeechService() = default;

    /// Sets the language of the runs to come, such as "fa-IR"; false when the service cannot take it.
    virtual bool Initialize(const QString& language) = 0;

    virtual bool IsServiceAvailable(bool preferOffline) const = 0;
    virtual bool IsBusy() const = 0;

    /// Whether a run began. The listener hears of it only after this has returned.
    virtual bool Start(Engine::Ref<ISpeechListener> listener, bool preferOffline) = 0;

    /// Ends the run without a result.
    virtual void ForceStop() = 0;
};

} // namespace Device
