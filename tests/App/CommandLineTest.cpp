#include "Support/Printing.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

struct Mistake {
    QStringList arguments;
    int exitCode;
    const char* says;
};

/// Runs the app with `arguments`, in `environment` alone, and expects it to stop at once as `mistake` says.
void ExpectRefused(const QString& program, const QStringList& arguments, const QStringList& environment,
                   const Mistake& mistake)
{
    SCOPED_TRACE(mistake.says);
    QProcess app;
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.setEnvironment(environment);
    app.start(program, arguments);
    ASSERT_TRUE(app.waitForFinished());
    const QByteArray output = app.readAll();
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), mistake.exitCode);
    EXPECT_THAT(output.toStdString(), testing::HasSubstr(mistake.says));
    EXPECT_TRUE(mistake.exitCode == 0 || output.count('\n') == 1) << output.toStdString();
}

QString App()
{
    return QCoreApplication::applicationDirPath() + "/car-manual";
}

} // namespace

TEST(CommandLine, AMistakeGetsOneClearLineAndAFailingExit)
{
    const Mistake cases[] = {
        {{"--help"}, 0, "--speech-command"},
        {{"--help"}, 0, "held sideways"},
        {{"--colour"}, 1, "colour"},
        {{"--size", "big"}, 1, "--size"},
        {{"--size", "0x0"}, 1, "--size"},
        {{"--data"}, 1, "--data"},
        {{"--pack", "/nowhere"}, 1, "no pack in '/nowhere'"},
        {{}, 1, "no display"},
    };
    for (const Mistake& mistake : cases)
        ExpectRefused(App(), mistake.arguments, {"LANG=C.UTF-8"}, mistake);
}

// Cameras can be listed only with a display, so these run on a screen of their own.
TEST(CommandLine, ACameraThatIsNeitherAFileNorThereIsRefusedAtStart)
{
    const Mistake cases[] = {
        {{"--camera", "/no/such.webm"}, 1, "Camera '/no/such.webm' cannot be used: no such camera or file"},
        {{"--camera", "no-such.webm"}, 1, "Camera 'no-such.webm' cannot be used: no such camera or file"},
        {{"--camera", "/dev/no-such-camera"}, 1, "Camera '/dev/no-such-camera' cannot be used"},
    };
    // A window system's app warns without a runtime folder.
    const QTemporaryDir runtime;
    // A sanitizing build reports what Mesa's GL and the sound server's client leave at exit, which are not ours; whole
    // stacks name them.
    QFile suppressions(runtime.filePath("leaks.txt"));
    ASSERT_TRUE(suppressions.open(QIODevice::WriteOnly));
    suppressions.write("leak:libGLX_mesa\nleak:libpulse\n");
    suppressions.close();
    for (const Mistake& mistake : cases) {
        ExpectRefused(ON_VIRTUAL_SCREEN, QStringList{App()} + mistake.arguments,
                      {"LANG=C.UTF-8", "PATH=" + qEnvironmentVariable("PATH"), "XDG_RUNTIME_DIR=" + runtime.path(),
                       "LSAN_OPTIONS=print_suppressions=0:suppressions=" + suppressions.fileName(),
                       "ASAN_OPTIONS=fast_unwind_on_malloc=0"},
                      mistake);
    }
}
