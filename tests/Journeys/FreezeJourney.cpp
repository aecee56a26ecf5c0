#include "Support/Journey.h"

#include <QProcess>
#include <QTest>

#include <thread>

/// The journey runs itself a second time, in a process that freezes on purpose, and reads what that one printed.
TEST_F(Journey, AFreezeEndsTheRunWithTheMainThreadsStack)
{
    if (qEnvironmentVariableIsSet("FREEZE_ON_PURPOSE")) {
        LaunchToMenu();
        std::this_thread::sleep_for(std::chrono::minutes(2));
        return;
    }
    QProcess run;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FREEZE_ON_PURPOSE", "1");
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=" +
               QString(testing::UnitTest::GetInstance()->current_test_info()->name()).prepend("Journey.")});
    // This run's own watchdog watches the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.state() == QProcess::NotRunning; }, 240'000));
    const QString output = QString::fromUtf8(run.readAll());
    EXPECT_NE(run.exitCode(), 0);
    EXPECT_THAT(output.toStdString(),
                testing::ContainsRegex("has not turned for 1[0-9] s.*main thread's stack:.*sleep.*"
                                       "AFreezeEndsTheRunWithTheMainThreadsStack_Test::TestBody"));
}
