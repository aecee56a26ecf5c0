/*
 * Checks both halves of the gesture path: fingers becoming signals on the shared InputEvent, and
 * those signals turning or zooming the orbital camera. Play writes the touch actions and returns
 * the signals as text, whereas Flick and the direct Invoke calls put signals on the channel
 * themselves and so bypass recognition. Movement happens only as frames are stepped, so frame
 * counts and frame times matter to the expected values.
 */
#include "Engine/World/WorldCamera.h"
#include "Shell/Camera/CameraController.h"
#include "Shell/Input/TouchInputHandler.h"
#include "Support/SceneTest.h"

using Shell::InputEvent;

namespace {

// The page leaves pans unmentioned, which the pan test relies on. The second camera starts
// inactive, so the orbital one is live until a test says otherwise.
constexpr auto Scene = R"(WorldObject {
    InputEvent { id: channel }
    WorldObject {
        objectName: "page"
        PageInputHandler { inputEvent: channel; isClickEnabled: true; isHoldEnabled: true; isDragEnabled: true; isZoomEnabled: true }
    }
    TouchInputHandler { inputEvent: channel }
    CameraController { cameraBrain: brain; data: CameraData { inputEvent: channel; zoomSpeed: 500; panSpeed: 9 } }
    WorldCamera { CameraBrain { id: brain } }
    WorldObject {
        VirtualCamera {}
        OrbitalFollow { objectName: "orbit"; radialAxis { value: 100; min: 50; max: 150 } }
    }
    WorldObject { objectName: "fixed"; active: false; VirtualCamera {} }
})";

QString Text(QPointF point)
{
    return QString("%1,%2").arg(point.x()).arg(point.y());
}

class Gestures : public Testing::SceneTest {
protected:
    void SetUp() override
    {
        const QObject* scene = Create(Scene).Object();
        channel = scene->findChild<InputEvent*>();
        cameraData = scene->findChild<Shell::CameraData*>();
        orbit = &Named<Engine::OrbitalFollow>("orbit");
        Note(&InputEvent::tap,
             [](QPointF at, float duration) { return "tap " + Text(at) + QString(" %1").arg(duration); });
        Note(&InputEvent::hold, [](QPointF at) { return "hold " + Text(at); });
        Note(&InputEvent::dragStart, [](QPointF at) { return "start " + Text(at); });
        Note(&InputEvent::drag, [](QPointF, QPointF delta) { return "drag " + Text(delta); });
        Note(&InputEvent::dragEnd, [](QPointF at) { return "end " + Text(at); });
        Note(&InputEvent::zoomStart,
             [](float distance, QPointF at) { return QString("pinch %1 ").arg(distance) + Text(at); });
        Note(&InputEvent::zoom, [](float, float scale, QPointF) { return QString("zoom %1").arg(scale); });
        Note(&InputEvent::zoomEnd, [] { return QString("unpinch"); });
        Note(&InputEvent::panStart, [](QPointF at) { return "pan " + Text(at); });
        Note(&InputEvent::pan, [](QPointF, QPointF delta) { return "panning " + Text(delta); });
        Note(&InputEvent::panEnd, [] { return QString("unpan"); });
        Step();
    }

    template <class... Arguments, class Describe>
    void Note(void (InputEvent::*signal)(Arguments...), Describe describe)
    {
        QObject::connect(channel, signal, channel,
                         [=, this](Arguments... arguments) { events << describe(arguments...); });
    }

    /// Plays words: `A+x` puts the first finger down at (x, 0), `A=x` moves it and `A-` lifts it; `B` is the second
    /// finger; each full stop is a frame of 0.1 s.
    QString Play(const QString& script)
    {
        events.clear();
        for (const QString& word : script.split(' ')) {
            if (word[0] == '.') {
                Step(int(word.size()), 0.1);
                continue;
            }
            const QString finger = word[0] == 'A' ? "Primary" : "Secondary";
            const auto actions = scope->Resolve<Engine::InputActions>();
            // The position goes in before the contact, so that a finger is in its place when it is
            // seen to press. Lifting leaves the last position standing.
            if (word[1] != '-')
                actions->Find("Touch", finger + "Position").SetPosition({word.mid(2).toDouble(), 0});
            actions->Find("Touch", finger + "Contact").SetPressed(word[1] != '-');
        }
        return events.join("; ");
    }

    // Leaves the drag without an end, so what follows comes from the velocity that this one delta
    // gave the camera.
    void Flick(QPointF delta)
    {
        channel->InvokeDragStart({});
        channel->InvokeDrag(delta, {});
    }

    /// How far the horizontal axis moves in the next frame.
    float NextTurn(double frameTime = 1.0 / 60)
    {
        const float before = orbit->horizontalAxis.value;
        Step(1, frameTime);
        return orbit->horizontalAxis.value - before;
    }

    InputEvent* channel = nullptr;
    Shell::CameraData* cameraData = nullptr;
    Engine::OrbitalFollow* orbit = nullptr;
    QStringList events;
};

} // namespace

TEST_F(Gestures, TouchesBecomeGestures)
{
    // A touch of 0.3 s that strays by 20 is a tap, one of 0.4 s is nothing. 25 is too far for a
    // tap or hold, yet a drag begins only at 30. Deltas run from the previous report: 30, 45, 0
    // gives 15 and -45. So do scales: 100, 150, 75 gives 1.5 and 0.5, and a start at distance 0
    // gives 1. A drag interrupted at 40 resumes with 20 at 60.
    const std::pair<const char*, const char*> cases[] = {
        {"A+0 ... A=20 A-", "tap 20,0 0.3"},
        {"A+0 .... A-", ""},
        {"A+0 A=25 . A-", ""},
        {"A+0 A=20 ...... A=90 ...... A-", "hold 20,0"},
        {"A+0 A=25 ...... A=0 ...... A-", ""},
        {"A+0 A=29 . A=30 . A=45 . A=0 . A-", "start 30,0; drag 15,0; drag -45,0; end 0,0"},
        // The hold timer of an earlier touch does not run on into the next.
        {"A+0 .... A- A+0 .. A-", "tap 0,0 0.2"},
        {"A+0 B+100 . B=150 . B=75 . A- . B-", "pinch 100 50,0; zoom 1.5; zoom 0.5; unpinch"},
        {"A+0 B+0 . B=40 . A- B-", "pinch 0 0,0; zoom 1; unpinch"},
        {"A+0 A=40 . B+100 A=50 . B- A=60 . A-", "start 40,0; pinch 50 75,0; unpinch; drag 20,0; end 60,0"},
        {"A+0 A=40 . B+100 . A- . B-", "start 40,0; pinch 60 70,0; unpinch"},
    };
    for (const auto& [script, expected] : cases)
        EXPECT_EQ(Play(script), expected) << script;
}

TEST_F(Gestures, AFamilyThatIsOffIsSilentButStillShapesTheOthers)
{
    channel->isHoldEnabled = false;
    // The hold is silent but still claims the touch: the later move to 90 does not become a drag.
    EXPECT_EQ(Play("A+0 ...... A=90 .. A-"), "");

    const QString everything = "A+0 A- A+0 ...... A- A+0 A=40 .. A- A+0 B+10 .. A- B-";
    Named<Engine::WorldObject>("page").SetActive(false);
    EXPECT_EQ(Play(everything), "");
    Named<Engine::WorldObject>("page").SetActive(true);
    // Coming back, the page switches its families on again, the hold disabled above included. The
    // eight are tap, hold, start, drag, end, pinch, zoom and unpinch; drag and zoom are reported
    // although the fingers rest.
    EXPECT_EQ(Play(everything).split("; ").size(), 8);

    Named<Shell::TouchInputHandler>().SetEnabled(false);
    EXPECT_EQ(Play(everything), "");
}

TEST_F(Gestures, PansAreSwitchedLikeTheOtherFamiliesButTwoFingersAlwaysPinch)
{
    const auto pan = [&] {
        events.clear();
        channel->InvokePanStart({1, 2});
        channel->InvokePan({1, 2}, {3, 4});
        channel->InvokePanEnd();
        return events.join("; ");
    };
    EXPECT_EQ(pan(), "");
    Named<Engine::WorldObject>("page").SetActive(false);
    EXPECT_EQ(pan(), "pan 1,2; panning 3,4; unpan") << "the page that left it off turns it on as it goes";

    // Zoom went off with the page, so it is set by hand. Both fingers then move by 50 the same
    // way: the distance stays 100, which makes a pinch of scale 1 and not a pan.
    channel->isZoomEnabled = true;
    EXPECT_EQ(Play("A+0 B+100 . A=50 B=150 . A- B-"), "pinch 100 50,0; zoom 1; unpinch");

    const float before = orbit->horizontalAxis.value;
    QMetaObject::invokeMethod(&Named<Shell::CameraController>(), "PanCamera", Q_ARG(QPointF, QPointF(5, -5)));
    Step();
    EXPECT_EQ(log.Take("Panning with delta: (5.00, -5.00)"), 1);
    EXPECT_EQ(orbit->horizontalAxis.value, before);
}

TEST_F(Gestures, AFlickRunsOutAndStops)
{
    Flick({60, 0});
    const float first = NextTurn();
    // 20 * 11/12 / 60, about 0.306; the frame after it turns by 11/12 of that.
    EXPECT_NEAR(first, 60.0 / 60 * 200 * 0.1 * (1 - 5.0 / 60) / 60, 1e-4);
    EXPECT_NEAR(NextTurn() / first, 1 - 5.0 / 60, 1e-3);
    Step(45);
    // Losing a twelfth per frame would not reach zero by itself, so an exact 0 shows that a small
    // remainder is cut off.
    EXPECT_EQ(NextTurn(), 0);

    Flick({60, 0});
    // The share kept is 1 - 5 * 0.2 = 0.
    EXPECT_EQ(NextTurn(0.2), 0) << "a long frame uses up the velocity";
    Step();

    cameraData->invertXRotation = false;
    Flick({60, 0});
    EXPECT_NEAR(NextTurn(), -first, 1e-4);

    Named<Shell::CameraController>().ResetCameraPosition();
    Step();
    EXPECT_EQ(orbit->horizontalAxis.value, 0);
}

TEST_F(Gestures, AxesWrapOrStopAtTheirEnds)
{
    orbit->horizontalAxis.value = 179;
    orbit->verticalAxis.value = 79;
    Flick({600, 600});
    Step();
    // The step is 200 * 11/12 / 60, about 3.06: the horizontal axis passes 180 and goes on at
    // -177.94, while the vertical one would reach 82.06 and stops at 80.
    EXPECT_NEAR(orbit->horizontalAxis.value, 179 + 200 * (1 - 5.0 / 60) / 60 - 360, 1e-3);
    EXPECT_EQ(orbit->verticalAxis.value, 80);

    // Nothing is left pushing against the end stop, so the slightest drag leads away from it.
    Flick({0, -6});
    // Drags add to the velocity, so the earlier horizontal turn goes on at about 2.8 although this
    // flick has no horizontal part.
    EXPECT_GT(NextTurn(), 2);
    EXPECT_LT(orbit->verticalAxis.value, 80);
}

TEST_F(Gestures, APinchZoomsWithinTheRangeAndRunsOut)
{
    const float& distance = orbit->radialAxis.value;
    channel->InvokeZoom(0, 2, {});
    Step();
    EXPECT_EQ(distance, 100) << "the first frame only arms the zoom";

    channel->InvokeZoom(0, 2, {});
    channel->InvokeZoomEnd();
    Step(120);
    const float nearer = distance;
    // The first step is 50 * 11/12 / 60 and each later one a twelfth smaller, which sums to twelve
    // first steps: about 9.17 nearer.
    EXPECT_NEAR(nearer, 100 - 50 * (1 - 5.0 / 60) / 5, 0.05);
    Flick({60, 0});
    Step(60);
    EXPECT_EQ(distance, nearer) << "nothing of the pinch is left for the next drag";

    for (const float scale : {1.0F, 0.0F})
        channel->InvokeZoom(0, scale, {});
    Step();
    EXPECT_EQ(distance, nearer);
    channel->InvokeZoom(0, 0.01F, {});
    Step(120);
    EXPECT_EQ(distance, 150);
}

TEST_F(Gestures, OnlyTheActiveCameraIsMoved)
{
    Named<Engine::WorldObject>("fixed").SetActive(true);
    Step();
    const Engine::OrbitAxes before = orbit->Axes();
    Play("A+0 A=40 . A=90 . B+200 .. B=400 . A- B- .");
    Named<Engine::WorldObject>("fixed").SetActive(false);
    // Ten frames would show any velocity stored up while the other camera was live.
    Step(10);
    EXPECT_EQ(orbit->Axes(), before);

    Flick({60, 0});
    EXPECT_GT(NextTurn(), 0);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}
