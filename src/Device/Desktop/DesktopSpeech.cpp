/*
 * Runs an outside program for each recognition and turns its standard output into calls on a
 * listener. Start launches the process and connects its signals, ReadLines passes on each whole
 * line as a partial result, and Finish sends the final text with an optional error code. A
 * non-null process pointer marks a run in progress, and ForceStop clears it without telling the
 * listener anything.
 */
#include "Device/Desktop/DesktopSpeech.h"

#include "Engine/Errors.h"
#include "Engine/Log.h"

#include <QProcess>

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace Device {
namespace {

constexpr int CrashErrorCode = -1;

/// In a group of its own, a script can be stopped together with the recorder that it started.
void PrepareChild()
{
    // Runs in the child before the program is loaded. The new group's number equals the child's
    // process id, which is why Start can keep that id as the group to kill.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
}

} // namespace

DesktopSpeech::DesktopSpeech(const QString& command) : _command(QProcess::splitCommand(command)) {}

DesktopSpeech::~DesktopSpeech()
{
    DesktopSpeech::ForceStop();
}

bool DesktopSpeech::Initialize(const QString& language)
{
    if (_command.isEmpty() || language.trimmed().isEmpty())
        return false;
    _language = language;
    return true;
}

bool DesktopSpeech::Start(Engine::Ref<ISpeechListener> listener, bool preferOffline)
{
    if (!IsServiceAvailable(preferOffline) || IsBusy())
        return false;

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SPEECH_LANGUAGE", _language);
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setChildProcessModifier(PrepareChild);
    process->start(_command.front(), _command.sliced(1));
    if (!process->waitForStarted()) {
        Engine::Log::Error(QString("Cannot start '%1': %2").arg(_command.front(), process->errorString()));
        return false;
    }

    _process = process.release();
    _processGroup = _process->processId();
    _listener = std::move(listener);
    _text.reset();
    QObject::connect(_process, &QProcess::readyReadStandardOutput, [this] { ReadLines(); });
    QObject::connect(_process, &QProcess::finished, [this] { Finish(); });
    // Queued, so that the listener hears of it only after Start has returned. By then the run may
    // have been stopped or replaced, hence the comparison with the process that was started.
    QMetaObject::invokeMethod(
        _process,
        [this, started = _process] {
            if (_process == started)
                Tell(&ISpeechListener::OnReadyForSpeech);
        },
        Qt::QueuedConnection);
    return true;
}

void DesktopSpeech::ForceStop()
{
    // Cleared first, so the service is no longer busy whatever happens below.
    QProcess* process = std::exchange(_process, nullptr);
    if (!process)
        return;
    // Without this, the wait below could emit finished and call Finish for a run that was stopped
    // on purpose.
    process->disconnect();
    // The minus sign addresses the whole group, including helpers that outlive the script itself.
    kill(-pid_t(_processGroup), SIGKILL);
    process->waitForFinished();
    // This may run inside one of the process's own signals.
    process->deleteLater();
}

void DesktopSpeech::ReadLines()
{
    // The pointer is checked again for each line because the listener may call ForceStop while
    // hearing the last one. Text without a line end stays in the buffer for Finish.
    while (_process && _process->canReadLine())
        Hear(_process->readLine());
}

void DesktopSpeech::Hear(const QByteArray& line)
{
    const QString text = QString::fromUtf8(line).trimmed();
    // The text is unset only before the first line of a run, so speech begins once, even if that
    // line is blank.
    if (!std::exchange(_text, text))
        Tell(&ISpeechListener::OnBeginningOfSpeech);
    Tell([&](ISpeechListener& listener) { listener.OnPartialResultReceived(text); });
}

void DesktopSpeech::Finish()
{
    // If the program prints "hello" as a line, then "hello world" without a line end, and exits
    // with 0, the result is "hello world" and no error. With nothing left over, the last whole
    // line is the result.
    const QString unfinishedLine = QString::fromUtf8(_process->readAll()).trimmed();
    const QString text = unfinishedLine.isEmpty() ? _text.value_or("") : unfinishedLine;
    const int status = _process->exitStatus() == QProcess::NormalExit ? _process->exitCode() : CrashErrorCode;
    // Ends the run before the result is told, so the listener may start the next one from within
    // the call.
    ForceStop();
    Tell([&](ISpeechListener& listener) {
        listener.OnResultReceived(text, status == 0 ? std::nullopt : std::optional(status));
    });
}

void DesktopSpeech::Tell(const std::function<void(ISpeechListener&)>& news)
{
    if (_listener)
        Engine::Guarded([&] { news(*_listener); });
}

} // namespace Device
