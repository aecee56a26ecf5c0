/*
 * Builds small scenes from inline markup, works the components in them and compares colours,
 * places, opacities and signal counts with values worked out by hand. The fixture's Create makes
 * the scene, Named finds an object or component in it, and Step lets frames pass where the result
 * depends on time or on a later layout. Components that refer to each other are wired by id inside
 * the markup, while objectName is what the C++ side searches for. Many expected numbers follow
 * from sizes in the scene text, so the two have to be changed together.
 */
#include "Engine/InputActions.h"
#include "Engine/Ui/ScrollView.h"
#include "Shell/Aids/GraphicsAnimator.h"
#include "Shell/Buttons/TabItemController.h"
#include "Shell/Buttons/ToggleButtonUi.h"
#include "Shell/MainMenu/MainMenuUi.h"
#include "Support/SceneTest.h"

#include <QSignalSpy>

using namespace Shell;
using Engine::UiObject;
using testing::ElementsAre;

namespace {

// Places lists the active children in child order, in the parent's coordinates. Inactive ones
// leave no gap in the list, so an expected list has one entry for each shown child. Each child
// must carry a UiObject, as the pointer is used unchecked.
struct Widgets : Testing::SceneTest {
    static std::vector<QRectF> Places(const Engine::SceneObject& parent)
    {
        std::vector<QRectF> places;
        for (Engine::SceneObject* child : parent.Children()) {
            if (const auto* item = child->GetComponent<UiObject>(); item->IsActive())
                places.emplace_back(item->position(), item->size());
        }
        return places;
    }
};

} // namespace

// The first argument of SetState is the new state, the second whether listeners hear of it. The
// toggle's object is inactive throughout, so styling must not depend on being shown.
TEST_F(Widgets, AToggleRestylesAlwaysAndSpeaksOnlyOfRealChanges)
{
    Create(R"(UiObject { ToggleGroup { id: tabs }
        Toggle { objectName: "other"; group: tabs }
        Toggle { active: false; group: tabs
            TextWidget { id: caption; color: "gray" } Graphic { id: face; objectName: "face" }
            ToggleButtonUi { hasColorChange: true; hasTitle: true; title: caption; background: face
                             activeBackgroundColor: "red"; inactiveBackgroundColor: "blue" } } })");
    auto& toggle = Named<ToggleButtonUi>();
    QStringList events;
    QObject::connect(&toggle, &BaseButtonUi::clickEvent, [&] { events << "click"; });
    QObject::connect(&toggle, &ToggleButtonUi::toggleEvent, [&](bool isOn) { events << (isOn ? "on" : "off"); });

    toggle.SetState(true, true);
    // Repeats the state the toggle already has, so no second "click on" may follow.
    toggle.SetState(true, true);
    toggle.SetState(false, false);
    // The two silent calls add no events, yet the face must end up red. The caption stays gray
    // because the scene gives no title colours.
    toggle.SetState(true, false);
    EXPECT_EQ(events.join(' '), "click on");
    EXPECT_EQ(Named<Engine::Graphic>("face").Color(), QColor("red"));
    EXPECT_EQ(Named<Engine::TextWidget>().Color(), QColor("gray"));

    // Both toggles share a group, so turning the other one on turns this one off, even without
    // notification, and its face must follow to blue.
    Named<Engine::Toggle>("other").SetIsOnWithoutNotify(true);
    EXPECT_EQ(Named<Engine::Graphic>("face").Color(), QColor("blue"));
}

// A pair of equal colours means "do not recolour". The title's pair is the same red, once by name
// and once as HSL, which QColor's own == would call different because it also compares the colour
// model. The background's pair differs by a single step of red, and that is enough to be applied.
TEST_F(Widgets, AToggleTellsColoursApartByTheirValuesNotTheirNotation)
{
    Create(R"(Toggle { TextWidget { id: caption; color: "gray" } Graphic { id: face; objectName: "face" }
        ToggleButtonUi { hasColorChange: true; hasTitle: true; title: caption; background: face
                         activeTitleColor: "red"; inactiveTitleColor: Qt.hsla(0, 1, 0.5, 1)
                         activeBackgroundColor: "#ff0000"; inactiveBackgroundColor: "#fe0000" } })");
    Named<ToggleButtonUi>().SetState(false, false);
    EXPECT_EQ(Named<Engine::TextWidget>().Color(), QColor("gray"));
    EXPECT_EQ(Named<Engine::Graphic>("face").Color(), QColor("#fe0000"));
}

TEST_F(Widgets, TheBackKeyPressesTheButtonOfAShownBarOnly)
{
    Engine::SceneObject& bar = Create("TopBar { enabled: false }");
    const QSignalSpy clicks(&Named<ButtonUi>(), &BaseButtonUi::clickEvent);
    Engine::InputAction& back = scope->Resolve<Engine::InputActions>()->Find("UI", "Back");
    // Shown, hidden, shown: the middle press must not count, which leaves 2 clicks. The release
    // after each press lets the next round begin with a fresh press.
    for (const bool isShown : {true, false, true}) {
        bar.SetActive(isShown);
        back.SetPressed(true);
        back.SetPressed(false);
    }
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(Widgets, APriorityRowShrinksItsLastChildren)
{
    auto& row = Create(R"(UiObject { width: 300; height: 20; LayoutPriorityFitter {}
        UiObject { objectName: "first"; implicitWidth: 200; height: 20 }
        UiObject { implicitWidth: 200; height: 10 } UiObject { implicitWidth: 50; height: 20 } })");
    // The row fills from the right with a spacing of 10 and centres children vertically. The first
    // takes 200 of 300 and starts at 100; 90 remain for the second, which is cut from 200 to 90.
    // Nothing remains for the third, so it gets width 0, and its spacing puts it at -10.
    EXPECT_THAT(Places(row), ElementsAre(QRectF(100, 0, 200, 20), QRectF(0, 5, 90, 10), QRectF(-10, 0, 0, 20)));

    Named<UiObject>("first").SetActive(false);
    row.GetComponent<UiObject>()->setWidth(400);
    // The hidden first child has no width but still takes its spacing, so the next one ends at 390
    // and starts at 190. The last ends at 180 and starts at 130.
    EXPECT_THAT(Places(row), ElementsAre(QRectF(190, 5, 200, 10), QRectF(130, 0, 50, 20)));
}

TEST_F(Widgets, AFlowWrapsAndAlignsItsRows)
{
    // Each entry holds extra properties, the places of the four active children and the total
    // height. Two children of 100 and a spacing of 10 fill 210 of 300, so the third wraps; three
    // rows of 40 with gaps of 5 make 130. With margins of 50 and 41 only 209 remain, one too few
    // for the pair, so each child gets its own row: 1 + 40 + 5 + 20 + 5 + 40 + 5 + 40 + 2 = 158.
    const std::tuple<const char*, std::vector<QPointF>, qreal> flows[] = {
        {"", {{0, 0}, {110, 0}, {0, 45}, {0, 90}}, 130},
        {"childAlignment: Qt.AlignRight | Qt.AlignBottom", {{200, 0}, {90, 20}, {200, 45}, {-100, 90}}, 130},
        {"childAlignment: Qt.AlignCenter", {{45, 0}, {155, 10}, {100, 45}, {-50, 90}}, 130},
        {"leftMargin: 50; rightMargin: 41; topMargin: 1; bottomMargin: 2",
         {{50, 1}, {50, 46}, {50, 71}, {50, 116}},
         158},
        {"childControlWidth: false", {{0, 0}, {0, 0}, {0, 45}, {0, 90}}, 130},
    };
    for (const auto& [values, positions, height] : flows) {
        auto& flow = Create(QString(R"(UiObject { width: 300; FlowLayoutGroup { spacing: Qt.point(10, 5); %1 }
            UiObject { implicitWidth: 100; implicitHeight: 40 } UiObject { implicitWidth: 100; implicitHeight: 20 }
            UiObject { implicitWidth: 9; implicitHeight: 99; active: false }
            UiObject { implicitWidth: 100; implicitHeight: 40 } UiObject { implicitWidth: 400; implicitHeight: 40 } })")
                                .arg(values));
        std::vector<QPointF> found;
        std::ranges::transform(Places(flow), std::back_inserter(found), &QRectF::topLeft);
        EXPECT_EQ(found, positions) << values;
        EXPECT_EQ(flow.GetComponent<UiObject>()->height(), height) << values;

        // The last child is 400 wide and has a row to itself, so hiding it takes away 40 of height
        // and one gap of 5.
        flow.Children().back()->SetActive(false);
        Step();
        EXPECT_EQ(flow.GetComponent<UiObject>()->height(), height - 45) << values;
    }
}

TEST_F(Widgets, FadeGroupsPauseAsLongAsTheyFade)
{
    Create(R"(UiObject { Graphic { id: a; objectName: "a" } Graphic { id: b; objectName: "b" }
        GraphicsAnimator { graphicGroups: [GraphicGroup { graphics: [a]; fadeDuration: 1 },
                                           GraphicGroup { graphics: [b]; startAlpha: 0.2; fadeDuration: 0.5 }] } })");
    Step();
    // The seconds are added to the time already passed. Group a fades from 0 to 1 s and then
    // pauses for another second, so b starts at 2 s. At 2.25 s it is halfway through its 0.5 s, at
    // 0.2 + 0.8 / 2 = 0.6.
    for (const auto& [seconds, a, b] : {std::tuple(0.5, 0.5, 0.2), {1.5, 1, 0.2}, {0.25, 1, 0.6}, {1, 1, 1}}) {
        Step(1, seconds);
        EXPECT_NEAR(Named<Engine::Graphic>("a").Color().alphaF(), a, 0.01);
        EXPECT_NEAR(Named<Engine::Graphic>("b").Color().alphaF(), b, 0.01);
    }
}

TEST_F(Widgets, AListShowsItsBarUntilTwoSecondsAfterTheLastScroll)
{
    Create("ScrollList { width: 100; height: 100; rows: Item { width: 1; height: 500 } }");
    Step();
    const auto& bar = Named<Engine::ScrollBar>();
    EXPECT_EQ(bar.opacity(), 0);
    // Each scroll is followed by 1.5 s of frames. At the second check 3 s have passed since the
    // first scroll, so the bar is still there only if the second one restarted the wait.
    for (const qreal position : {0.8, 0.5}) {
        Named<Engine::ScrollView>().SetNormalizedPosition(position);
        Step(15, 0.1);
        EXPECT_EQ(bar.opacity(), 1);
    }
    // Now 2.3 s after the last scroll, in the middle of the fade; the five steps below bring it to
    // 2.8 s, when the bar must be gone.
    Step(8, 0.1);
    EXPECT_TRUE(bar.opacity() > 0 && bar.opacity() < 1);
    Step(5, 0.1);
    EXPECT_EQ(bar.opacity(), 0);
}

TEST_F(Widgets, AFadeWithoutDurationIsAStepAndAllAlphasCanBeSetAtOnce)
{
    Create(R"(UiObject { Graphic { id: a; objectName: "a" } Graphic { id: b; objectName: "b" }
        GraphicsAnimator { graphicGroups: [GraphicGroup { graphics: [a]; fadeDuration: 1 },
                                           GraphicGroup { graphics: [b, null]; startAlpha: 0.3; endAlpha: 0.8 }] } })");
    Step();
    // Group a takes 1 s to fade and 1 s to pause, so b still has its start alpha at 1.75 s. At
    // 2.25 s it is at 0.8 with no value in between. The null among its graphics has to be passed
    // over.
    for (const auto& [seconds, b] : {std::pair(0.5, 0.3), {1, 0.3}, {0.25, 0.3}, {0.5, 0.8}}) {
        Step(1, seconds);
        EXPECT_NEAR(Named<Engine::Graphic>("b").Color().alphaF(), b, 0.01) << seconds;
    }

    // Q_ARG must name the parameter's exact type, hence the float literal.
    QMetaObject::invokeMethod(&Named<GraphicsAnimator>(), "SetAllGraphicsAlpha", Q_ARG(float, 0.4F));
    for (const char* name : {"a", "b"})
        EXPECT_NEAR(Named<Engine::Graphic>(name).Color().alphaF(), 0.4, 0.01) << name;
}

TEST_F(Widgets, ButtonsTakeTheirDataAndATabItemSpeaksOnlyWhileInactive)
{
    // The two pictures look the same; only their addresses differ, and those are what the test
    // compares.
    const QUrl on = WritePackFile("on.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
    const QUrl off = WritePackFile("off.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
    Create(QString(R"(UiObject {
        Button { TextWidget { id: caption } ImageWidget { id: picture }
            CurveCornerWithIconButtonUi { id: curve; title: caption; icon: picture }
            TabItemController { button: curve; activeIcon: "%1"; unactiveIcon: "%2"
                                activeColor: "orange"; unactiveColor: "gray" } }
        Button { TextWidget { id: name; objectName: "name" } TextWidget { id: line; objectName: "line" }
                 ImageWidget { id: mark; objectName: "mark" }
            ListButtonUi { title: name; subTitle: line; icon: mark } } })")
               .arg(on.toString(), off.toString()));
    auto& curve = Named<CurveCornerWithIconButtonUi>();
    QMetaObject::invokeMethod(&curve, "SetData", Q_ARG(QString, "نقشه"), Q_ARG(QUrl, on));
    EXPECT_EQ(curve.Text()->Text(), "نقشه");
    EXPECT_EQ(curve.Image()->Source(), on);
    QMetaObject::invokeMethod(&Named<ListButtonUi>(), "SetData", Q_ARG(QString, "روغن"), Q_ARG(QString, "موتور"),
                              Q_ARG(QUrl, off));
    EXPECT_EQ(Named<Engine::TextWidget>("name").Text() + Named<Engine::TextWidget>("line").Text(), "روغنموتور");
    EXPECT_EQ(Named<Engine::ImageWidget>("mark").Source(), off);

    auto& item = Named<TabItemController>();
    const QSignalSpy clicks(&item, &BaseTabItemController::clickEvent);
    item.Initialize(false);
    EXPECT_EQ(curve.Text()->Color(), QColor("gray"));
    EXPECT_EQ(curve.Image()->Source(), off);
    // The item is inactive here, so this click is passed on. The one after Activate is not, which
    // leaves a count of 1.
    curve.Click();
    item.Activate();
    EXPECT_EQ(curve.Image()->Color(), QColor("orange"));
    EXPECT_EQ(curve.Image()->Source(), on);
    curve.Click();
    EXPECT_EQ(clicks.count(), 1);

    // A colour set from outside shows whether a second Activate styles the item again. It must
    // not, while Deactivate does.
    curve.Text()->SetColor("white");
    item.Activate();
    EXPECT_EQ(curve.Text()->Color(), QColor("white")) << "an active item is left alone";
    item.Deactivate();
    EXPECT_EQ(curve.Text()->Color(), QColor("gray"));
    EXPECT_FALSE(item.IsActive());
}

// The wiring is a ring: a toggle's change calls the menu, the menu holds the strip, and the strip
// pairs tab names with the toggle buttons. The home button stands outside the toggle group, so its
// one call to ShowDashboard must both open the dashboard and close the manual.
TEST_F(Widgets, TheMenuShowsItsDashboardFromAnyButton)
{
    Create(R"(UiObject {
        UiObject { objectName: "dashboard"; active: false; Panel { id: dashboard } }
        UiObject { objectName: "manual"; active: false; Panel { id: manual } }
        ToggleGroup { id: tabs }
        Toggle { group: tabs; ToggleButtonUi { id: dashboardTab } onValueChanged: isOn => menu.ShowDashboard(isOn) }
        Toggle { group: tabs; ToggleButtonUi { id: manualTab } onValueChanged: isOn => menu.ShowManualBook(isOn) }
        MainMenuTabButtonController { id: strip; tabItems: [
            TabButton { tabName: Shell.MainMenuTabName.Dashboard; tabButton: dashboardTab },
            TabButton { tabName: Shell.MainMenuTabName.ManualBook; tabButton: manualTab } ] }
        MainMenuUi { id: menu; dashboardPanel: dashboard; manualBookPanel: manual; tabButtonController: strip }
        Button { objectName: "home"; onClicked: menu.ShowDashboard() } })");
    QMetaObject::invokeMethod(&Named<MainMenuUi>(), "ShowManualBook");
    EXPECT_TRUE(Named<UiObject>("manual").IsActive());
    emit Named<Engine::Button>("home").clicked();
    EXPECT_TRUE(Named<UiObject>("dashboard").IsActive());
    EXPECT_FALSE(Named<UiObject>("manual").IsActive());
}
