/*
 * Tests a sheet that is dragged, snapped and animated between three heights: 50 when closed, 1000
 * half open and 2000 full open on the usual canvas. Make builds the scene, with the panel's extra
 * properties and the handle's list of states filled in as text. Drag and Release send the pointer
 * signals of a finger, TapHandle sends a press without a drag, and Step moves the animations on.
 * Drag leaves the finger down, so a test sees the held height first and the snap only after
 * Release.
 */
#include "Shell/DraggablePanel/DraggableSnapPanel.h"
#include "Support/SceneTest.h"

using namespace Shell;
using enum PanelSizeState;

namespace {

/// A half-open sheet on a canvas of 1000×2000 units, with 1000 units left to scroll when it is full open.
struct Sheet : Testing::SceneTest {
    void Make(const QString& values = {}, const QString& states = "[1, 2]", bool isSized = true)
    {
        // %1 takes extra panel properties and %2 the handle's states as numbers, where 0 is
        // Closed, 1 HalfOpen and 2 FullOpen.
        Create(QString(R"(UiObject { id: canvas; objectName: "canvas"; width: 1000; height: 2000
            PointerArea { id: sheet; objectName: "sheet"; width: 400; height: 1000
                DraggableSnapPanel { id: panel; canvasRectTransform: canvas; mainPanel: sheet; scrollView: list; %1 }
                ScrollView { id: list; anchors.fill: parent; interactive: false; content: Item { height: 3000 } }
                PointerArea { objectName: "handle"; DraggableSnapPanelButton { uiSizeChanger: panel; states: %2 } } } })")
                   .arg(values, states));
        panel = &Named<DraggableSnapPanel>();
        sheet = &Named<Engine::PointerArea>("sheet");
        if (isSized)
            panel->SetInitializeSize(HalfOpen);
    }

    /// Moves the finger upwards by each of `moves` in turn, and leaves it down.
    static void Drag(Engine::PointerArea& area, std::initializer_list<qreal> moves)
    {
        Engine::PointerEvent event;
        emit area.pointerDown(event);
        emit area.dragBegan(event);
        for (const qreal move : moves) {
            // The position adds up over the moves, while the second value is this move alone.
            event = {event.position + QPointF(0, move), {0, move}};
            emit area.dragged(event);
        }
    }

    void Release(Engine::PointerArea& area)
    {
        emit area.dragEnded({});
        emit area.pointerUp({});
        Step(20);
    }

    void TapHandle()
    {
        emit Handle().pointerDown({});
        emit Handle().pointerUp({});
    }

    Engine::PointerArea& Handle() const { return Named<Engine::PointerArea>("handle"); }

    DraggableSnapPanel* panel = nullptr;
    Engine::PointerArea* sheet = nullptr;
};

} // namespace

TEST_F(Sheet, FollowsTheFingerWithinBoundsAndSnapsToTheNearestHeight)
{
    Make();
    // Move, height while held, height after the snap, and state. From 1000 a move of 400 gives
    // 1400, nearer to 1000 than to 2000. Ties go to the lower height: 1500 to 1000, and 525, which
    // is 475 from either side, to 50. Moves of 3000 stop at the bounds.
    const std::tuple<qreal, qreal, qreal, PanelSizeState> drags[] = {
        {400, 1400, 1000, HalfOpen}, {500, 1500, 1000, HalfOpen}, {600, 1600, 2000, FullOpen},
        {-475, 525, 50, Closed},     {-3000, 50, 50, Closed},     {3000, 2000, 2000, FullOpen},
    };
    for (Engine::PointerArea* area : {sheet, &Handle()}) {
        for (const auto& [move, held, snapped, state] : drags) {
            panel->SetInitializeSize(HalfOpen);
            Drag(*area, {move});
            EXPECT_EQ(sheet->height(), held);
            Release(*area);
            EXPECT_EQ(sheet->size(), QSizeF(400, snapped));
            EXPECT_EQ(panel->CurrentState(), state) << move;
        }
    }
}

TEST_F(Sheet, FullOpenItScrollsItsContentUntilThatIsBackAtTheTop)
{
    Make();
    panel->SetInitializeSize(FullOpen);
    // A full open sheet cannot grow, so the moves scroll its content: 300 less 100 is 200 of the
    // 1000 units, and with 1 as the top that leaves 0.8.
    Drag(*sheet, {300, -100});
    EXPECT_EQ(sheet->height(), 2000);
    EXPECT_DOUBLE_EQ(Named<Engine::ScrollView>().NormalizedPosition(), 0.8);

    // The moves add up to 600, and the height ends 600 below 2000, so the part that first scrolled
    // the content back counts as well.
    Drag(*sheet, {-250, -350});
    EXPECT_EQ(Named<Engine::ScrollView>().NormalizedPosition(), 1);
    EXPECT_EQ(sheet->height(), 1400);
    Release(*sheet);
    EXPECT_EQ(sheet->height(), 1000);
}

TEST_F(Sheet, AnAnimationGivesWayToWhateverComesNext)
{
    Make();
    panel->SetPanelState(FullOpen);
    EXPECT_EQ(panel->CurrentState(), FullOpen);
    Step(2, 0.05);
    // A touch without a move stops the animation, here at about 1400, and the sheet stays there
    // while the finger is down.
    Drag(*sheet, {});
    Step(20);
    EXPECT_NEAR(sheet->height(), 1400, 0.01);

    panel->SetPanelState(FullOpen);
    panel->SetPanelState(Closed);
    Step();
    EXPECT_EQ(panel->CurrentState(), Closed);

    // Deactivating the sheet in the middle of closing leaves it half open at 1000, not at the 50
    // it was heading for.
    sheet->SetActive(false);
    Step(20);
    EXPECT_EQ(sheet->height(), 1000);
    EXPECT_EQ(panel->CurrentState(), HalfOpen);
}

TEST_F(Sheet, TheWidthFollowsTheHeightAndBothTheCanvasAsItWasAtTheLastStateChange)
{
    Make("resizeWidth: true; terminateWithAnimation: true");
    // The width is 500 at half open and 900 at full open, half and nine tenths of the canvas, and
    // runs evenly between: 750 of the 1000 units give 500 + 300 = 800.
    Drag(*sheet, {750});
    EXPECT_EQ(sheet->size(), QSizeF(800, 1750));
    Release(*sheet);
    EXPECT_EQ(sheet->size(), QSizeF(900, 2000));

    panel->SetHalfOpen();
    Step(2, 0.05);
    // The canvas changes during the snap. Snap and next drag still use the old one, so 1500 gives
    // 500 + 200 = 700; only SetFullOpen takes the new size, with 1800 as nine tenths of 2000.
    Named<QQuickItem>("canvas").setSize({2000, 1000});
    Step(20);
    EXPECT_EQ(sheet->size(), QSizeF(500, 1000)) << "a resize stops no snap";
    Drag(*sheet, {500});
    EXPECT_EQ(sheet->size(), QSizeF(700, 1500));
    Release(*sheet);
    panel->SetFullOpen();
    Step(20);
    EXPECT_EQ(sheet->size(), QSizeF(1800, 1000));
}

TEST_F(Sheet, AnAnimatedCloseHidesThePanelUnlessItIsOpenedAgainMeanwhile)
{
    Make("terminateWithAnimation: true; terminateState: Shell.PanelSizeState.Closed");
    panel->Close();
    Step(5);
    EXPECT_TRUE(sheet->IsActive());
    EXPECT_EQ(panel->CurrentState(), HalfOpen) << "until the close has shrunk it";
    Step(20);
    EXPECT_FALSE(sheet->IsActive());
    EXPECT_EQ(sheet->height(), 50);

    panel->Open();
    panel->SetInitializeSize(HalfOpen);
    panel->Close();
    Step(5);
    // Opening again prevents the hiding but not the shrinking, so the sheet ends active, at 50 and
    // Closed.
    panel->Open();
    Step(20);
    EXPECT_TRUE(sheet->IsActive());
    EXPECT_EQ(sheet->height(), 50);
    EXPECT_EQ(panel->CurrentState(), Closed);
}

TEST_F(Sheet, TheHandleCyclesThroughItsStates)
{
    Make();
    // Closed is not among the handle's states. The first tap then goes to the second entry,
    // FullOpen, and after the last entry the cycle begins again.
    panel->SetInitializeSize(Closed);
    for (const PanelSizeState next : {FullOpen, HalfOpen, FullOpen}) {
        TapHandle();
        EXPECT_EQ(panel->CurrentState(), next);
    }
}

TEST_F(Sheet, UntilItIsSizedASheetCountsAsClosedWhateverItsHeight)
{
    // The sheet is 1000 high, which would be half open, but no state was set. The tap therefore
    // moves on from 0 to 1 and not from 1 to 2.
    Make({}, "[0, 1, 2]", false);
    TapHandle();
    EXPECT_EQ(panel->CurrentState(), HalfOpen);
}

TEST_F(Sheet, AStateWithoutAHeightStopsThePanelWhereItStands)
{
    // The state 7 is taken over although it has no height, so the next tap finds it in the list
    // and wraps round to HalfOpen.
    Make({}, "[1, 7]");
    TapHandle();
    Step(20);
    EXPECT_EQ(sheet->height(), 1000);
    EXPECT_EQ(int(panel->CurrentState()), 7);
    TapHandle();
    EXPECT_EQ(panel->CurrentState(), HalfOpen);

    panel->SetPanelState(FullOpen);
    Step(3, 0.05);
    const qreal height = sheet->height();
    EXPECT_GT(height, 1000);
    // An unknown state also ends a running animation, so the sheet stays at the height it had
    // reached between two states.
    panel->SetPanelState(PanelSizeState(-1));
    Step(20);
    EXPECT_EQ(sheet->height(), height);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Sheet, AHandleWithoutStatesDoesNothing)
{
    Make({}, "[]");
    TapHandle();
    Step(20);
    EXPECT_EQ(sheet->height(), 1000);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Sheet, ScenesSetItsStateAndSnapItToAHeight)
{
    Make();
    // Calls by name, as scenes do. No frame has passed yet, so the height must still be 1000 even
    // where the state has already changed.
    const auto call = [&](const char* method, auto... arguments) {
        QMetaObject::invokeMethod(panel, method, arguments...);
        EXPECT_EQ(sheet->height(), 1000) << method << ": no jump";
    };
    const std::tuple<std::function<void()>, PanelSizeState, qreal> requests[] = {
        {[&] { call("SetFullOpen"); }, FullOpen, 2000},
        {[&] { call("SetClose"); }, Closed, 50},
        {[&] { call("SetHalfOpen"); }, HalfOpen, 1000},
    };
    for (const auto& [request, state, height] : requests) {
        panel->SetInitializeSize(HalfOpen);
        request();
        EXPECT_EQ(panel->CurrentState(), state) << "at once";
        Step(20);
        EXPECT_EQ(sheet->height(), height);
    }

    // Half of the one second brings the sheet halfway from 1000 to 2000.
    call("SetPanelState", Q_ARG(Shell::PanelSizeState, FullOpen), Q_ARG(double, 1.0));
    Step(1, 0.5);
    EXPECT_NEAR(sheet->height(), 1500, 1);
    QMetaObject::invokeMethod(panel, "SnapToSize", Q_ARG(qreal, 700), Q_ARG(double, 0.0));
    Step(30);
    EXPECT_EQ(sheet->height(), 700) << "the earlier animation was stopped";
    // The state follows the nearest height: 700 is 300 away from 1000 and 650 away from 50.
    EXPECT_EQ(panel->CurrentState(), HalfOpen);

    for (const auto& [height, nearest] : {std::pair(1400.0, 1000.0), {1500, 1000}, {1600, 2000}, {0, 50}}) {
        qreal found = 0;
        QMetaObject::invokeMethod(panel, "FindNearestSnapPoint", Q_RETURN_ARG(qreal, found), Q_ARG(qreal, height));
        EXPECT_EQ(found, nearest) << height;
    }
}
