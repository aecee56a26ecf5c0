/*
 * Checks the order of component callbacks, what destroying or switching off does in the middle of
 * them, and how tasks wait, end, get cancelled and report errors. Probes write their callbacks
 * into one shared trace; a test changes the scene, steps frames and compares the entries added
 * since it last took the trace. A probe can also run a reaction from inside a callback, which is
 * how the tests interfere at an exact point.
 */
#include "Engine/Scene/Scenes.h"
#include "Probe.h"
#include "Support/SceneTest.h"

using namespace Engine;

namespace {

struct Lifecycle : Testing::SceneTest {
    // The trace and the reactions are static and would carry over from the previous test. Reset
    // also registers the type that the scenes name.
    Lifecycle() { Probe::Reset(); }
    // Reactions refer to locals of the finished test, so they go before the base class is torn
    // down.
    ~Lifecycle() override { Probe::reactions.clear(); }

    /// An inactive object with the probe "a" and, inside a plain item, a child with the probe "b".
    SceneObject& CreatePair()
    {
        return Create(R"(UiObject { active: false; Probe { objectName: "a" }
                                    Item { UiObject { Probe { objectName: "b" } } } })");
    }

    Probe& Get(const QString& name) const { return Named<Probe>(name); }
};

// Takes the wait by value, so that it lives in the coroutine's own frame.
Task<> Wait(FrameWait wait)
{
    co_await std::move(wait);
}

Task<> Fail()
{
    // Puts the error into a later frame, so it is thrown during Step and not inside the call.
    co_await NextFrame();
    throw Error("broken");
}

} // namespace

TEST_F(Lifecycle, CallbacksFollowTheHierarchy)
{
    SceneObject& root = CreatePair();
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "");

    // Activation runs each callback for the whole hierarchy before the next one; starting is left
    // to the next frame.
    root.SetActive(true);
    EXPECT_EQ(Probe::TakeTrace(), "a.created b.created a.enabled b.enabled");
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "a.started b.started a.update b.update a.late b.late");

    // Already disabled by itself, "a" takes no part in the switch off and on. "b" is enabled again
    // but not started a second time.
    Get("a").SetEnabled(false);
    root.SetActive(false);
    root.SetActive(true);
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "a.disabled b.disabled b.enabled b.update b.late");

    // The Ref turns empty as soon as the object is destroyed, while the QPointer shows that the
    // memory stays until the next step.
    const Ref<Probe> b = &Get("b");
    const QPointer<QObject> memory = b.get();
    root.Destroy();
    EXPECT_EQ(Probe::TakeTrace(), "b.disabled a.destroyed b.destroyed");
    EXPECT_FALSE(b);
    EXPECT_THROW(b->Id(), Error);
    EXPECT_TRUE(memory);
    Step();
    EXPECT_FALSE(memory);
}

TEST_F(Lifecycle, ACallbackMaySwitchOffOrDestroyItsOwnObject)
{
    // What had not happened before the reaction must not happen after it. Switched off in
    // a.created, "b" is not even created; switched off in a.enabled, "b" was created but not
    // enabled, so it gets no disabled either.
    const struct {
        const char* when;
        bool destroys;
        const char* trace;
    } cases[] = {
        {"a.created", false, "a.created"},
        {"a.created", true, "a.created a.destroyed"},
        {"a.enabled", false, "a.created b.created a.enabled a.disabled"},
        {"a.started", true,
         "a.created b.created a.enabled b.enabled a.started a.disabled b.disabled a.destroyed b.destroyed"},
        {"a.update", false,
         "a.created b.created a.enabled b.enabled a.started b.started a.update a.disabled b.disabled"},
    };
    for (const auto& [when, destroys, trace] : cases) {
        const Ref<SceneObject> root = &CreatePair();
        // The pair starts inactive, so no callback runs before its reaction is in place.
        Probe::Reset();
        Probe::reactions[when] = [&] { destroys ? root->Destroy() : root->SetActive(false); };
        root->SetActive(true);
        // A second frame would reveal a callback that still comes late.
        Step(2);
        EXPECT_EQ(Probe::TakeTrace(), trace) << when;
    }
}

TEST_F(Lifecycle, AFrameRunsItsStepsInOrder)
{
    Create(R"(UiObject { Probe { objectName: "a" } })");
    Probe& probe = Get("a");
    // Captures nothing: the parameters are kept in the coroutine's frame, whatever becomes of the
    // lambda.
    const auto note = [](Probe& probe, auto wait, QString event) -> Task<> {
        co_await std::move(wait);
        probe.Note(event);
    };
    Probe::reactions["a.started"] = [&] {
        note(probe, EndOfFrame(), "end");
        note(probe, NextFrame(), "next");
        note(probe, RunOnWorker([] { return 0; }), "worker");
        // Makes the worker's result ready within this frame, so that "a.worker" has a fixed place
        // between update and late.
        loop.WaitForWorkers();
        probe.RequestLayout();
    };
    // The object was active from the start, so its created and enabled entries are dropped here.
    Probe::trace.clear();
    Step(2);
    EXPECT_EQ(Probe::TakeTrace(), "a.started a.update a.worker a.late a.layout a.end a.update a.next a.late");
}

TEST_F(Lifecycle, DestroyingAnOwnerUnwindsItsTaskAndCancelsWhoAwaitsIt)
{
    SceneObject& owner = Create(R"(UiObject { Probe { objectName: "owner"; enabled: false } })");
    Create(R"(UiObject { Probe { objectName: "waiter"; enabled: false } })");
    // A chain: the waiter awaits the owner's task, which awaits a delay of one second.
    const Task<> waiting = Get("waiter").Await(Get("owner").Await(Wait(Delay(1))));
    Probe::trace.clear();

    owner.Destroy();
    // The owner's task unwinds inside Destroy, without "resumed"; the waiter's follows in a later
    // step.
    EXPECT_EQ(Probe::TakeTrace(), "owner.destroyed owner.unwound");
    // Longer than the delay, so a task that had survived would write "resumed".
    Step(3, 1);
    EXPECT_EQ(Probe::TakeTrace(), "waiter.unwound");
    EXPECT_THROW(waiting.Result(), Cancelled);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Lifecycle, ATaskThatDestroysItsOwnerEndsAtItsNextWait)
{
    Create(R"(UiObject { Probe { objectName: "a"; enabled: false } })");
    const auto run = [](Probe& probe) -> Task<> {
        // The task runs on to its next co_await, and can still use the probe because its memory is
        // freed only in a later step.
        probe.Owner().Destroy();
        probe.Note("running");
        co_await NextFrame();
        probe.Note("resumed");
    };
    Probe::trace.clear();
    run(Get("a"));
    Step(2);
    EXPECT_EQ(Probe::TakeTrace(), "a.destroyed a.running");
}

TEST_F(Lifecycle, WaitsEndOnTimeOrWithTheirToken)
{
    Cancellation run;
    // The second Restart cancels the token of the first, and with it this wait.
    const Task<> superseded = Wait(Delay(1, run.Restart()));
    const Task<> delay = Wait(Delay(1, run.Restart()));
    auto source = std::make_unique<CompletionSource<>>();
    const Task<> orphan = source->GetTask();
    // A source that goes away without completing cancels its task.
    source.reset();

    // Nine steps reach 0.9 s of the delay of 1 s; the tenth completes it.
    Step(9, 0.1);
    EXPECT_THROW(superseded.Result(), Cancelled);
    EXPECT_THROW(orphan.Result(), Cancelled);
    EXPECT_FALSE(delay.IsDone());
    Step(1, 0.1);
    EXPECT_TRUE(delay.IsDone());
}

TEST_F(Lifecycle, ErrorsAreLoggedOnlyWhenNobodyTakesThem)
{
    const Task<> observed = Fail();
    Step();
    EXPECT_THROW(observed.Result(), Error);
    EXPECT_EQ(log.Count("broken"), 0);

    // Nobody keeps this task, so its error is logged. With the one from the update below that
    // makes two.
    Fail();
    Probe::reactions["a.update"] = [] { throw Error("broken"); };
    Create(R"(UiObject { Probe { objectName: "a" } })");
    Step();
    EXPECT_EQ(log.Count("broken"), 2);
    // An error in one callback does not keep the later ones of that frame from running.
    EXPECT_TRUE(Probe::trace.contains("a.late"));
}

TEST_F(Lifecycle, AComponentAddedAfterItsObjectsScopeEndedIsInjectedFromAbove)
{
    struct Reader : Component {
        Injected<Assets> pack{this};
    };
    // A scope between the page and the fixture's; once it has ended, the lookup must go on to the
    // scope above it.
    auto contentScope = std::make_unique<Container>(scope);
    SceneObject& page = Instantiate(Template("UiObject {}"), Create("UiObject {}").Object(), *contentScope);
    contentScope.reset();
    EXPECT_EQ(page.AddComponent<Reader>()->pack, &assets);
}

TEST_F(Lifecycle, ASignalDoesNotReachADestroyedListener)
{
    SceneObject& root = Create(R"(UiObject { Probe { objectName: "a" } })");
    int calls = 0;
    Listen(&stage, &Stage::sizeChanged, &Get("a"), [&] { ++calls; });
    emit stage.sizeChanged();
    // No step follows, so the listener's memory may still be there; the signal must not reach it
    // all the same.
    root.Destroy();
    emit stage.sizeChanged();
    EXPECT_EQ(calls, 1);
}
