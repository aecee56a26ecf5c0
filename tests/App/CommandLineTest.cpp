#include "Support/Printing.h"

#include <QCoreApplication>
#include <QProcess>

#include <gmock/gmock.h>

TEST(CommandLine, AMistakeGetsOneClearLineAndAFailingExit)
{
    const struct {
        QStringList arguments;
        int exitCode;
        const char* says;
    } cases[] = {
        {{"--help"}, 0, "--speech-command"},
        {{"--colour"}, 1, "colour"},
        {{"--size", "big"}, 1, "--size"},
        {{"--size", "0x0"}, 1, "--size"},
        {{"--data"}, 1, "--data"},
        {{"--pack", "/nowhere"}, 1, "no pack in '/nowhere'"},
        {{}, 1, "no display"},
    };
    for (const auto& [arguments, exitCode, says] : cases) {
        SCOPED_TRACE(says);
        QProcess app;
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.setEnvironment({"LANG=C.UTF-8"});
        app.start(QCoreApplication::applicationDirPath() + "/car-manual", arguments);
        ASSERT_TRUE(app.waitForFinished());
        const QByteArray output = app.readAll();
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(app.exitCode(), exitCode);
        EXPECT_THAT(output.toStdString(), testing::HasSubstr(says));
        EXPECT_TRUE(exitCode == 0 || output.count('\n') == 1) << output.toStdString();
    }
}
