#pragma once

#include "Device/ISpeechService.h"

#include <QStringList>

#include <functional>

class QProcess;

namespace Device {

/// Recognition by an outside program, started without a shell and told the language in SPEECH_LANGUAGE. It owns the
/// microphone; each line it prints is the text so far, and its exit ends the run, with a non-zero status as the error.
class DesktopSpeech : public ISpeechService {
public:
    explicit DesktopSpeech(const QString& command);
    ~DesktopSpeech() override;

    /// Takes any language that is named, since the program decides what it understands, but only with a program.
    bool Initialize(const QString& language) override;
    bool IsServiceAvailable(bool) const override { return !_command.isEmpty(); }
    bool IsBusy() const override { return _process; }
    bool Start(Engine::Ref<ISpeechListener> listener, bool preferOffline) override;
    void ForceStop() override;

private:
    void ReadLines();
    void Hear(const QByteArray& line);
    void Finish();
    void Tell(const std::function<void(ISpeechListener&)>& news);

    QStringList _command;
    QString _language;
    QProcess* _process = nullptr;
    qint64 _processGroup = 0;
    Engine::Ref<ISpeechListener> _listener;
    std::optional<QString> _text;
};

} // namespace Device
