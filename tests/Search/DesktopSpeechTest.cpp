/*
 * Runs DesktopSpeech with small shell scripts as the recogniser and the fixture as its listener,
 * which turns each callback into one string in `heard`. Listen() covers a whole run from start to
 * exit, while the last test starts and stops a program by hand.
 */
#include "Device/Desktop/DesktopSpeech.h"

#include "Support/SceneTest.h"

using testing::ElementsAre;

namespace {

class SpeechCommand : public Testing::SceneTest, public Engine::Lifetime, public Device::ISpeechListener {
protected:
    void OnReadyForSpeech() override { heard << "ready"; }
    void OnBeginningOfSpeech() override { heard << "begin"; }
    void OnPartialResultReceived(const QString& text) override { heard << "partial " + text; }

    void OnResultReceived(const QString& text, std::optional<int> errorCode) override
    {
        heard << "final " + text + (errorCode ? " error " + QString::number(*errorCode) : QString());
    }

    // Each call overwrites the same file, so one run has to end before the next script is written.
    QString Script(const QByteArray& text) { return "sh " + WritePackFile("recogniser.sh", text).toLocalFile(); }

    QStringList Listen(const QString& command)
    {
        Device::DesktopSpeech speech(command);
        speech.Initialize("fa-IR");
        if (speech.Start(this, false))
            StepUntil([&] { return !speech.IsBusy(); });
        // Emptying `heard` keeps the callbacks of one run out of the next.
        return std::exchange(heard, {});
    }

    QStringList heard;
};

} // namespace

TEST_F(SpeechCommand, EachLineIsTheTextSoFarAndTheExitEndsTheRun)
{
    EXPECT_THAT(Listen(Script("echo روغن; echo روغن $SPEECH_LANGUAGE")),
                ElementsAre("ready", "begin", "partial روغن", "partial روغن fa-IR", "final روغن fa-IR"));
    // Text without a line end brings neither "begin" nor a partial result, yet it is still the
    // final text, with the exit status 7 as the error.
    EXPECT_THAT(Listen(Script("printf cut; exit 7")), ElementsAre("ready", "final cut error 7"));
    // Nothing was printed, so the empty text leaves two spaces before "error".
    EXPECT_THAT(Listen(Script("kill -9 $$")), ElementsAre("ready", "final  error -1"));
    EXPECT_EQ(Listen(R"(echo "two  words" $HOME;)").back(), "final two  words $HOME;") << "no shell reads the command";

    EXPECT_THAT(Listen(""), ElementsAre());
    EXPECT_FALSE(Device::DesktopSpeech("").Initialize("fa-IR")) << "without a program no language can be had";
    EXPECT_FALSE(Device::DesktopSpeech("true").Initialize(" "));
    EXPECT_THAT(Listen("/no/such/program"), ElementsAre());
    EXPECT_EQ(log.Count("Cannot start '/no/such/program'"), 1);
}

TEST_F(SpeechCommand, StoppingAlsoEndsWhatTheProgramStarted)
{
    Device::DesktopSpeech speech(Script("sleep 100 & echo $!; wait"));
    ASSERT_TRUE(speech.Start(this, false));
    EXPECT_FALSE(speech.Start(this, false));
    StepUntil([&] { return heard.size() == 3; });
    // "partial 4242" gives /proc/4242/exe. The link is tested because a process that ended but
    // wasn't reaped keeps its directory.
    const QString recorder = "/proc/" + heard.back().section(' ', 1) + "/exe";
    ASSERT_TRUE(QFile::exists(recorder));

    speech.ForceStop();
    EXPECT_FALSE(speech.IsBusy());
    StepUntil([&] { return !QFile::exists(recorder); });
    EXPECT_EQ(heard.size(), 3);
}
