/*
 * Runs the label layer end to end: pages, a world and map files are written as text, loaded
 * through the engine and stepped frame by frame, while the tests read the labels and connectors
 * that reach the screen. SetUp builds the services and pages, Show writes and opens a map and lets
 * it settle, and helpers such as Move, Tap and Back then act on it. The world and the canvas count
 * y upwards, but Bounds counts it downwards, so canvas y 120 is scene y 520 on a screen 640 high.
 * Many tests count frames exactly, so a helper that steps more or fewer frames changes what they
 * see.
 */
#include "ContentPage.h"
#include "Engine/World/WorldObject.h"
#include "ModelScene/Hotspots/Hotspot.h"
#include "ModelScene/Hotspots/LevelHotspotManager.h"
#include "ModelScene/Labels/DynamicUIManager.h"
#include "ModelScene/Labels/LayoutConfiguration.h"
#include "ModelScene/Labels/UIPoolManager.h"
#include "PageScene.h"
#include "Shell/Camera/CameraHub.h"
#include "Shell/Pages/PageHandler.h"
#include "Support/SceneTest.h"

#include <QSignalSpy>

using namespace ModelScene;
using Engine::UiObject;
using Shell::PageName;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

/// The camera stands so that the world's plane z = 0 is the canvas, unit for unit.
constexpr auto World = R"(WorldObject {
    CameraHub { mainCamera: camera; clickCamera: camera; isMainCameraActive: true }
    WorldCamera { id: camera; isMain: true; fieldOfView: 90; position: Qt.vector3d(180, 320, 320) }
    WorldObject { objectName: "wall"; active: false; z: 10; BoxCollider { size: Qt.vector3d(2000, 2000, 1) } }
})";

// The detail panel is made from a template, while the other two pages point at objects written
// into the scene. The fixture looks up "layer" and "content" by these object names, so a rename
// must be made in both places.
const QString Pages = PageScene("AppCanvas", "SimulationMain", R"(
    Config { pageName: Shell.PageName.SimulationMain; portraitPageObject: main },
    Config { pageName: Shell.PageName.SimulationContent; portraitPageObject: content },
    Config { pageName: Shell.PageName.HotspotDetailPanel; shouldInstantiatePortrait: true
             portraitPageTemplate: HotspotDetailPage {} })",
                                R"(
    UiObject { id: main; active: false; anchors.fill: parent; PageController {} LabelLayer { objectName: "layer" } }
    UiObject { id: content; objectName: "content"; active: false })");

class LabelLayer : public Testing::SceneTest {
protected:
    // The name serves as object name, as QML id and as name of the content holder, so it must be a
    // valid id and unique within its map. The settings are pasted as they stand into the
    // NormalHotspot, for example "enabled: false".
    struct Spot {
        QString name;
        QPointF position;
        QString settings = {};
    };

    // The services are registered before the page scene awakens with the same scope, so that what
    // awakens there can resolve them. The lookups by name come after it, since the objects they
    // find do not exist earlier.
    void SetUp() override
    {
        using enum Engine::ServiceLifetime;
        scope->Register<Shell::SceneHandler>(Singleton);
        scope->Register<DynamicUiHolder>(Singleton);
        // With a field of view of 90 degrees and a distance of 320, the camera sees 320 units
        // above and below its axis. On a screen of 360 by 640 the visible part of the plane
        // therefore runs from 0 to 360 in x and from 0 to 640 in y.
        scope->RegisterInstance<Shell::ICameraHub>(Create(World).GetComponent<Shell::CameraHub>());

        pages = &AwakenPageScene(*Template(Pages), stage.Root(), *scope);

        hotspots = Create("WorldObject { LevelHotspotManager {} }").GetComponent<LevelHotspotManager>();
        scope->RegisterInstance<LevelHotspotManager>(hotspots);
        contentPage = Named<UiObject>("content").AddComponent<ContentPage>();
        manager = &Named<DynamicUIManager>();
        config = Named<UiObject>("layer").findChild<LayoutConfiguration*>();
        // The positions below must not depend on how the shipped layer is tuned.
        config->gridCellSize = 10;
        config->hotspotPersonalSpace = 10;
        config->preferredLineLength = 40;
        Settle();
    }

    /// A holder whose map has a hotspot for each spot; a spot's holder is made unless the test has written one.
    void WriteMap(const QString& name, const std::vector<Spot>& spots)
    {
        QString objects;
        QStringList ids;
        for (const Spot& spot : spots) {
            // A test that needs a special holder, such as an unpublished one or one that leads to
            // another map, writes it first. Writing here regardless would replace it with an empty
            // one.
            if (!QFile::exists(pack.filePath("Holders/" + spot.name + ".json")))
                WriteHolder(spot.name, R"("contents": [])");
            // A single arg call fills all markers in one pass, so a percent sign in the settings
            // is not taken for another marker. The name goes into three places.
            objects +=
                QString(
                    R"(WorldObject { objectName: "%1"; x: %2; y: %3; NormalHotspot { id: %1; content: "%1"; %4 } })")
                    .arg(spot.name, QString::number(spot.position.x()), QString::number(spot.position.y()),
                         spot.settings) +
                '\n';
            ids << spot.name;
        }
        // The controller refers to its hotspots by id, which works because the objects are written
        // into the same QML document.
        WritePackFile("Maps/" + name + ".qml", QString("import Engine; import ModelScene\n"
                                                       "WorldObject { LevelController { hotspots: [%1] }\n%2 }")
                                                   .arg(ids.join(", "), objects)
                                                   .toUtf8());
        // The map gets a holder of its own name. A spot with that name in a later map then finds
        // this holder and leads into the map.
        WriteHolder(name, QString(R"("contentType": "NormalHotspot",
                                     "contents": [{"content": {"kind": "hotspot", "hotspot": "Maps/%1.qml"}}])")
                              .arg(name));
    }

    void WriteHolder(const QString& name, const QString& fields)
    {
        // The fields are pasted as raw JSON behind the title, so they must be complete pairs
        // without a comma at the end.
        WritePackFile("Holders/" + name + ".json", QString(R"({"title": "%1", %2})").arg(name, fields).toUtf8());
    }

    void Show(const std::vector<Spot>& spots)
    {
        WriteMap("map", spots);
        manager->Initialize(config);
        hotspots->Open(assets.Get<Content::ContentHolderAsset>("map"), {});
        // The level is not there as soon as Open returns, so it is awaited first. Settling alone
        // could use up its frames before the map has arrived.
        StepUntil([&] { return hotspots->CurrentLevel(); });
        Settle();
    }

    /// Frames this long finish every easing at once.
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            // Waiting before each step ties the result of background work to a fixed frame, so
            // tests that count frames do not depend on how fast the threads run.
            loop.WaitForWorkers();
            Step(1, 0.1);
        }
    }
    void Settle() { Frames(20); }

    /// A margin counts from the next canvas size on, so the screen turns and back.
    void SetTopInset(qreal inset)
    {
        // The first change of size makes the new inset count, and the second brings back the
        // portrait screen that the positions in the tests assume.
        Named<UiObject>("layer").setProperty("topInset", inset);
        stage.Root().setSize({640, 360});
        Settle();
        stage.Root().setSize({360, 640});
        Settle();
    }

    void Move(const QString& name, QPointF position)
    {
        // Converting a point to a vector sets z to 0, so a moved hotspot lands on the canvas plane
        // whatever depth it had before.
        Named<Engine::WorldObject>(name).setPosition(QVector3D(position));
    }

    /// The labels that are shown, by their text.
    QMap<QString, UiObject*> Labels() const
    {
        // Two shown labels with the same text would leave one entry. The keys come out sorted,
        // which is why tests can compare them with ElementsAre. Asking the returned map for a text
        // that is not shown gives a null pointer.
        QMap<QString, UiObject*> labels;
        for (auto* view : window.contentItem()->findChildren<HotspotLabelButtonView*>()) {
            // Views that went back to their pool can still be children of the window, so finding
            // one does not mean that it is shown.
            if (view->IsRunning())
                labels.insert(view->Ui().findChild<Engine::TextWidget*>()->Text(), &view->Ui());
        }
        return labels;
    }

    // A hotspot that found no place for its label still has a connector as its marker, so this
    // list can be longer than that of the labels.
    QList<UiObject*> Connectors() const
    {
        QList<UiObject*> connectors;
        for (auto* connector : window.contentItem()->findChildren<UIConnectorController*>()) {
            if (connector->IsRunning())
                connectors << &connector->Ui();
        }
        return connectors;
    }

    // The click is emitted on the button itself, so it says nothing about whether something covers
    // the button. A failed assertion ends this helper, not the test that called it.
    void Tap(UiObject* labelOrConnector)
    {
        auto* button = Engine::Ref<UiObject>(labelOrConnector)->findChild<Engine::Button*>();
        ASSERT_TRUE(button->isEnabled());
        emit button->clicked();
        Settle();
    }

    void Back()
    {
        pages->Back();
        Settle();
    }

    // The fixture deletes none of these. They are filled by SetUp for each test, since every test
    // gets a fixture object of its own.
    Shell::PageHandler* pages = nullptr;
    LevelHotspotManager* hotspots = nullptr;
    ContentPage* contentPage = nullptr;
    DynamicUIManager* manager = nullptr;
    LayoutConfiguration* config = nullptr;
};

QRectF Bounds(const QQuickItem* item)
{
    return item->mapRectToScene(item->boundingRect());
}

} // namespace

// Each hotspot without a label breaks one condition. One at x 0 lies exactly on the border and
// counts as outside, y 700 is above the 640 in view, and z 400 is behind the camera at z 320. A
// position that is not a number must not get a label or disturb the others.
TEST_F(LabelLayer, LabelsOnlyPublishedHotspotsThatTheCameraSees)
{
    WriteHolder("draft", R"("hasPublished": false, "contents": [])");
    Show({{"plain", {100, 200}},
          {"always", {100, 400}, "shouldOcclude: false"},
          {"draft", {250, 300}},
          {"off", {150, 250}, "enabled: false"},
          {"edge", {0, 300}},
          {"beyond", {180, 700}},
          {"behind", {180, 320}},
          {"lost", {250, 100}},
          {"gone", {250, 500}}});
    Named<Engine::WorldObject>("behind").setZ(400);
    Move("lost", {qQNaN(), 100});
    Named<Engine::WorldObject>("gone").Destroy();
    Settle();
    EXPECT_THAT(Labels().keys(), UnorderedElementsAre("plain", "always"));

    // The wall at z 10 stands between the camera and the hotspots, so just the one that refuses
    // occlusion remains. The single connector shows that a hidden hotspot loses its marker along
    // with its label.
    Named<Engine::WorldObject>("wall").SetActive(true);
    Settle();
    EXPECT_THAT(Labels().keys(), ElementsAre("always"));
    EXPECT_EQ(Connectors().size(), 1);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// A preferred length of 0 makes a label sticky. The move from (100, 500) to (130, 480) must carry
// that label along by (30, -20), while the connected label stays where it was and its connector is
// drawn anew to the moved hotspot.
TEST_F(LabelLayer, AStickyLabelFollowsItsHotspotAndAConnectedOneOnlyItsConnector)
{
    Show({{"sticky", {100, 500}, "preferredLineLength: 0"},
          {"connected", {200, 200}, "preferredDirection: LabelDirection.Left"}});
    const QPointF sticky = Labels()["sticky"]->AnchoredPosition();
    const QRectF connected = Bounds(Labels()["connected"]);
    EXPECT_LT(connected.right(), 200);

    Move("sticky", {130, 480});
    Move("connected", {260, 120});
    Settle();
    EXPECT_LT((Labels()["sticky"]->AnchoredPosition() - sticky - QPointF(30, -20)).manhattanLength(), 0.01);
    EXPECT_EQ(Bounds(Labels()["connected"]), connected);

    // The names of a hotspot's label and connector differ in this one word. objectName returns a
    // copy, so the replacement renames nothing.
    const auto& connector = Named<UiObject>(Labels()["connected"]->objectName().replace("Label", "Connector"));
    // The hotspot is now below its label and to the right of it. The upright piece climbs from
    // scene y 520 to the height of the label's centre, and the flat piece runs from there back to
    // the label's right edge.
    const QRectF upright = Bounds(connector.findChild<QQuickItem*>("vertical"));
    const QRectF flat = Bounds(connector.findChild<QQuickItem*>("horizontal"));
    EXPECT_NEAR(upright.center().x(), 260, 0.01);
    EXPECT_NEAR(upright.bottom(), 640 - 120, 0.01);
    EXPECT_NEAR(upright.top(), connected.center().y(), 0.01);
    EXPECT_NEAR(flat.center().y(), connected.center().y(), 0.01);
    EXPECT_NEAR(flat.left(), connected.right(), 0.01);
    EXPECT_NEAR(flat.right(), 260, 0.01);
}

TEST_F(LabelLayer, AStickyLabelFollowsItsHotspotPastAnEdgeAndItsConnectorStillMeetsIt)
{
    Show({{"sticky", {180, 320}, "preferredLineLength: 0"}});
    // Canvas y 637 becomes scene y 3, for instance.
    const auto sceneCentre = [](QPointF canvas) { return QPointF(canvas.x(), 640 - canvas.y()); };
    const QPointF offset = Bounds(Labels()["sticky"]).center() - sceneCentre({180, 320});
    // Each spot lies within 3 units of a different edge. The label must keep the offset it had in
    // the middle of the screen even where part of it then lies outside, and must not be pushed
    // back or change sides.
    for (const QPointF spot : {QPointF(357, 320), QPointF(3, 320), QPointF(180, 637), QPointF(180, 2)}) {
        Move("sticky", spot);
        Settle();
        ASSERT_TRUE(Labels().contains("sticky")) << spot;
        const QRectF label = Bounds(Labels()["sticky"]);
        EXPECT_LT((label.center() - sceneCentre(spot) - offset).manhattanLength(), 0.01) << spot << label;
        EXPECT_FALSE(label.contains(sceneCentre(spot))) << spot << label;

        // It lies to the right of its hotspot, so its connector ends on its left edge.
        const auto& connector = Named<UiObject>(Labels()["sticky"]->objectName().replace("Label", "Connector"));
        const QRectF flat = Bounds(connector.findChild<QQuickItem*>("horizontal"));
        EXPECT_NEAR(flat.left(), sceneCentre(spot).x(), 0.01) << spot;
        EXPECT_NEAR(flat.right(), label.left(), 0.01) << spot << label;
        EXPECT_NEAR(flat.center().y(), label.center().y(), 0.01) << spot << label;
    }
}

TEST_F(LabelLayer, IsRedrawnInEverySecondFrameWhileHotspotsMove)
{
    Show({{"spot", {100, 300}, "preferredLineLength: 0"}, {"other", {100, 100}}});
    // Each round moves the hotspot by 5 units, first from x 100 to 105, and allows two frames.
    // Comparing with the label's place in the round before catches a label that lags and catches
    // up later, which one check at the end would miss.
    for (int pair = 1; pair <= 10; ++pair) {
        const QPointF before = Labels()["spot"]->AnchoredPosition();
        Move("spot", {100.0 + 5 * pair, 300});
        Frames(2);
        EXPECT_NEAR(Labels()["spot"]->AnchoredPosition().x(), before.x() + 5, 0.01);
    }
}

TEST_F(LabelLayer, ALabelGrowsOutOfItsHotspotAndComesToRest)
{
    Show({{"spot", {200, 200}}});
    UiObject* label = Labels()["spot"];
    const QPointF place = label->AnchoredPosition();

    // Showing the overview starts the layout again. Plain steps are used because the long ones of
    // Frames would finish the easing at once. The fifth frame is the first to draw, and the label
    // has then gone a sixth of the way: 10 units if its place is 60 units from the hotspot.
    manager->ShowOverview();
    Step(4);
    EXPECT_THAT(Labels().keys(), IsEmpty());
    Step(1);
    EXPECT_THAT(Labels().values(), ElementsAre(label));
    EXPECT_LT((label->AnchoredPosition() - QPointF(200, 200) - (place - QPointF(200, 200)) / 6).manhattanLength(),
              0.01);

    // A sixth of what is left in each frame: after 45 frames, less than a thousandth of the way.
    Step(45);
    // With the first drawn frame that makes 46, which leaves (5/6)^46 or about 0.00023 of the way.
    // The last check shows that the label still has not been set right onto its place.
    EXPECT_LT((label->AnchoredPosition() - place).manhattanLength(),
              1e-3 * (place - QPointF(200, 200)).manhattanLength());
    EXPECT_NE(label->AnchoredPosition(), place);
}

TEST_F(LabelLayer, AMapThatArrivesWhileTheFirstLayoutSettlesIsLaidOutByTheNext)
{
    // The steps of Show are written out here, because the map must be opened one frame after the
    // manager was initialised.
    WriteMap("map", {{"spot", {200, 200}}});
    manager->Initialize(config);
    Step();
    // Its template arrives in the next frame, while the layout settles. What that layout places is not drawn, since it
    // may have looked at the map before; the full layout that the new map asks for follows it and draws.
    hotspots->Open(assets.Get<Content::ContentHolderAsset>("map"), {});
    // The label is due in the ninth frame after the map was opened, and no earlier one may show
    // it.
    Step(8);
    EXPECT_THAT(Labels().keys(), IsEmpty());
    Step();
    EXPECT_THAT(Labels().keys(), ElementsAre("spot"));
}

TEST_F(LabelLayer, OnlyMoreCollisionsThanTheThresholdPlaceTheLabelsAnew)
{
    // One collision is not more than a threshold of 1, so the first move must leave the upper
    // label in place. The lower connector runs along y 200 from x 100, and the upper one now
    // climbs from (125, 150) to y 400 straight through it.
    config->collisionThreshold = 1;
    config->enableCollisionLogging = true;
    const QString right = "preferredDirection: LabelDirection.Right";
    Show({{"lower", {100, 200}, right}, {"upper", {100, 400}, right}});
    const QPointF place = Labels()["upper"]->AnchoredPosition();

    // Its connector now crosses that of the lower label.
    Move("upper", {125, 150});
    Settle();
    EXPECT_EQ(log.Count("C-vs-C"), 1);
    EXPECT_EQ(Labels()["upper"]->AnchoredPosition(), place);

    config->collisionThreshold = 0;
    // The hotspot moves by one more unit because a view at rest is not laid out again. One
    // collision now exceeds 0, and the new layout puts the label below y 200, on the hotspot's own
    // side of the lower connector.
    Move("upper", {126, 150});
    Settle();
    EXPECT_EQ(log.Count("1 collisions detected (threshold: 0). Scheduling full recalculation."), 1);
    EXPECT_LT(Labels()["upper"]->AnchoredPosition().y(), 200);
}

TEST_F(LabelLayer, AStillViewIsNotLaidOutAgainWhateverCollides)
{
    // Even no collision at all is more than -1, so any check of the collisions asks for a new
    // layout. If a still view were checked too, the layer would never stop solving.
    config->collisionThreshold = -1;
    config->enableSolverLogging = true;
    Show({{"one", {100, 200}}, {"two", {100, 400}}});
    Move("one", {110, 200});
    Settle();
    // Take has to remove the messages it counts, as the same text is expected zero times after the
    // next frames.
    EXPECT_GT(log.Take("[LayoutSolver]"), 0);

    Settle();
    EXPECT_EQ(log.Take("[LayoutSolver]"), 0);
}

TEST_F(LabelLayer, WhatFoundNoPlaceWhileTheViewMovedStaysABareMarkerWhenItComesToRest)
{
    // The second hotspot comes into view under the first one's label, which keeps its place.
    Show({{"one", {100, 300}}, {"two", {-500, 300}}});
    ASSERT_THAT(Labels().keys(), ElementsAre("one"));
    // A label's anchored position is a canvas position, and so also a point on the plane z = 0.
    // The second hotspot therefore lands in the middle of the first label.
    Move("two", Labels()["one"]->AnchoredPosition());
    Frames(2);
    EXPECT_THAT(Labels().keys(), ElementsAre("one"));

    Settle();
    EXPECT_THAT(Labels().keys(), ElementsAre("one"));
    // The second connector belongs to the hotspot without a label, which is marked but not named.
    EXPECT_EQ(Connectors().size(), 2);
}

TEST_F(LabelLayer, NewMarginsCountFromTheNextCanvasSize)
{
    Show({{"spot", {180, 300}, "preferredDirection: LabelDirection.Top"}});
    const QRectF before = Bounds(Labels().value("spot"));
    // The label has to stand where the new inset will reach, or the checks below would pass
    // without an inset that works.
    ASSERT_LT(before.top(), 310);
    Named<UiObject>("layer").setProperty("topInset", 310);
    Settle();
    EXPECT_EQ(Bounds(Labels().value("spot")), before);

    SetTopInset(310);
    EXPECT_GE(Bounds(Labels().value("spot")).top(), 310);

    Named<UiObject>("layer").setProperty("topInset", 0);
    stage.Root().setSize({640, 360});
    Settle();
    EXPECT_TRUE(QRectF(0, 0, 640, 360).contains(Bounds(Labels().value("spot"))));
    // The camera looks at x 180, where the hotspot is, so on the turned screen it appears at half
    // of 640.
    EXPECT_NEAR(Bounds(Labels().value("spot")).center().x(), 320, 10);
}

TEST_F(LabelLayer, ALabelOrABareMarkerOpensItsHotspotOncePerTap)
{
    Show({{"first", {100, 200}}, {"second", {100, 400}}});
    // The first name comes twice in a row, so that a hotspot which has just been visited is opened
    // again.
    for (const char* name : {"first", "first", "second"}) {
        Tap(Labels()[name]);
        EXPECT_EQ(pages->CurrentPageName(), PageName::SimulationContent);
        Back();
    }

    // The spy starts after the three taps above and counts the last one alone, while the page's
    // list holds all four.
    const QSignalSpy selections(hotspots, &LevelHotspotManager::contentOpened);
    Move("first", {-100, 200});
    // An inset as high as the screen leaves no room for any label. With the first hotspot out of
    // view, the connector that remains belongs to the second.
    SetTopInset(640);
    EXPECT_THAT(Labels().keys(), IsEmpty());
    Tap(Connectors().value(0));
    EXPECT_EQ(selections.size(), 1);
    EXPECT_THAT(contentPage->opened, ElementsAre("first", "first", "second", "second"));
}

TEST_F(LabelLayer, AMergedLabelListsItsHotspotsAtEveryFirstTap)
{
    // Written before Show, so that the spot called nested keeps this holder and leads into another
    // map.
    WriteMap("nested", {{"inner", {100, 100}}});
    // The two are about 7 units apart and merge, and the shared label shows their number.
    Show({{"nested", {205, 305}}, {"plain", {200, 300}}});
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_THAT(Labels().keys(), ElementsAre("2"));
        Tap(Labels()["2"]);
        ASSERT_EQ(pages->CurrentPageName(), PageName::HotspotDetailPanel);
        Back();
    }

    Tap(Labels()["2"]);
    Tap(Labels()["plain"]);
    EXPECT_THAT(contentPage->opened, ElementsAre("plain"));
    Back();
    // The panel has been opened three times by now and must hold one entry for each hotspot, not
    // further ones from the earlier visits.
    EXPECT_EQ(Named<UiObject>("HotspotDetailPanel").findChildren<HotspotLabelButtonView*>().size(), 2);
    // The map names nested first, yet plain is listed above it. Scene y grows downwards, so the
    // upper entry's bottom is the smaller number. The image is active for the entry that leads to
    // a map.
    EXPECT_LT(Bounds(Labels()["plain"]).bottom(), Bounds(Labels()["nested"]).top());
    EXPECT_FALSE(Labels()["plain"]->findChild<Engine::ImageWidget*>()->IsActive());
    EXPECT_TRUE(Labels()["nested"]->findChild<Engine::ImageWidget*>()->IsActive());

    Tap(Labels()["nested"]);
    StepUntil([&] { return Labels().contains("inner"); });
    EXPECT_THAT(Labels().keys(), ElementsAre("inner"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(LabelLayer, TheDetailPageStaysClosedWithoutACluster)
{
    auto* page = Create("HotspotDetailPage {}").GetComponent<Shell::IPageController>();
    // The plain base class of the page data carries no cluster, so there is nothing to list. The
    // cast to a reference throws if the page does not take data, which ends the test here instead
    // of going on with a null pointer.
    dynamic_cast<Shell::IPageDataController&>(*page).Open(std::make_shared<Shell::PageData>());
    page->Open();
    EXPECT_FALSE(page->IsOpen());
    EXPECT_FALSE(Named<UiObject>("HotspotDetailPanel").IsActive());
}

TEST_F(LabelLayer, TheLabelsOfTheLastMapAreNotDrawnAgainForTheNext)
{
    Show({{"spot", {100, 200}}});
    Move("spot", {110, 200});
    // A single frame, because a redraw can take two: the level is opened again while the one for
    // this move may still be pending.
    Step();
    Named<Engine::WorldObject>("spot").SetActive(false);
    hotspots->OpenCurrentLevel();
    // The frames are looked at one by one, so a label that shows up in just one of them is
    // noticed.
    for (int frame = 0; frame < 8; ++frame) {
        Frames(1);
        EXPECT_THAT(Labels().keys(), IsEmpty());
    }
}

TEST_F(LabelLayer, AnnouncesTheFirstHotspotInViewAndTheLastOneGone)
{
    QList<bool> announced;
    QObject::connect(manager, &DynamicUIManager::hotspotVisible, [&](bool isVisible) { announced << isVisible; });
    Show({{"one", {100, 200}}, {"two", {100, 400}}});
    // The first move says nothing, since the second hotspot is still in view. The second move
    // leaves none and announces false, and the third brings one back and announces true.
    for (const Spot& move : std::vector<Spot>{{"one", {-50, 0}}, {"two", {-50, 0}}, {"one", {100, 200}}}) {
        Move(move.name, move.position);
        Settle();
    }
    // Closing the level empties the layer at once, without a frame in between. Hiding the overview
    // after it must not add a second false.
    hotspots->CloseCurrentLevel();
    EXPECT_THAT(Labels().keys(), IsEmpty());
    manager->HideOverview();
    Settle();
    EXPECT_THAT(announced, ElementsAre(true, false, true, false));
    // The lambda writes to a list on this function's stack, and its connection would last as long
    // as the manager. Without this line, a signal during teardown would reach a list that is gone.
    manager->disconnect();
}

TEST_F(LabelLayer, CanBeDisposedOrDestroyedInEveryFrameOfALayout)
{
    Show({{"one", {100, 200}}, {"two", {100, 400}}});
    // Round n lets a layout run for n frames before the next Dispose meets it, from 0 to 7. In
    // every other round a frame passes while the manager is disposed, so both an immediate and a
    // delayed restart are covered.
    for (int frames = 0; frames < 8; ++frames) {
        manager->Dispose();
        Frames(frames % 2);
        EXPECT_THAT(Labels().keys(), IsEmpty());
        manager->Initialize(config);
        for (int frame = 0; frame < frames; ++frame) {
            Move("one", {100.0 + frame, 200});
            Frames(1);
        }
    }
    Settle();
    EXPECT_EQ(Labels().size(), 2);
    // Eight restarts must not leave behind the holders of earlier ones.
    EXPECT_EQ(window.contentItem()->findChildren<UiObject*>("LabelHolder").size(), 1);

    // The layer is destroyed two frames into a new layout, and the frames after that must not
    // touch what is gone.
    manager->ShowOverview();
    Frames(2);
    Named<UiObject>("layer").Destroy();
    Settle();
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(LabelLayer, UnusableSettingsSwitchTheLayerOffWithTheFirstBrokenRule)
{
    // Also checks that a message is given exactly when the configuration is refused.
    const auto complaint = [&] {
        QString message;
        const bool isValid = config->Validate(message);
        EXPECT_EQ(isValid, message.isEmpty());
        return message;
    };
    EXPECT_EQ(complaint(), "");
    // The rules are broken from the last one checked to the first, and none is mended. Each new
    // message therefore shows that its rule is checked before those broken earlier.
    config->gridCellSize = 0;
    EXPECT_EQ(complaint(), "Grid Cell Size must be greater than 0.");
    config->labelHeight = 0;
    EXPECT_EQ(complaint(), "Label Height must be greater than 0.");
    config->clusterRadius = 0;
    EXPECT_EQ(complaint(), "Cluster Radius must be greater than 0.");
    // The two limits are equal, which is refused because the minimum must be strictly smaller.
    config->minLabelWidth = config->maxLabelWidth = 90.5;
    EXPECT_EQ(complaint(), "Min Label Width (90.5) must be less than Max Label Width (90.5).");
    config->labelTextTemplate = nullptr;

    Show({{"spot", {100, 200}}});
    // Show has already initialised the manager once. The single error below shows that the second
    // attempt does not report the same problem again.
    manager->Initialize(config);
    EXPECT_FALSE(manager->IsEnabled());
    EXPECT_THAT(Labels().keys(), IsEmpty());
    EXPECT_THAT(log.Errors(), ElementsAre("[DynamicUIManager] Configuration validation failed: Label Text Prefab is "
                                          "not assigned. Dynamic width calculations will fail."));
}

TEST_F(LabelLayer, AScreenOrMarginThatChangesWhileALayoutSettlesIsLaidOutFor)
{
    // Each label is asked towards a different side, and the three must all fit between the inset
    // and the edges of the turned screen.
    const std::vector<Spot> spots{{"left", {30, 400}, "preferredDirection: LabelDirection.Left"},
                                  {"top", {180, 500}, "preferredDirection: LabelDirection.Top"},
                                  {"right", {330, 200}, "preferredDirection: LabelDirection.Right"}};
    Show(spots);
    const QRectF screen(0, 0, 640, 360);
    const QRectF free = screen.adjusted(0, 40, 0, 0);
    // The change arrives one frame into the layout in the first round and two frames into it in
    // the second.
    for (int frame = 1; frame <= 2; ++frame) {
        stage.Root().setSize({360, 640});
        Named<UiObject>("layer").setProperty("topInset", 0);
        Settle();
        manager->ShowOverview();
        Frames(frame);
        // No frame runs between the new size and the new inset, so the next frame meets both
        // together.
        stage.Root().setSize(screen.size());
        Named<UiObject>("layer").setProperty("topInset", free.top());
        Settle();
        for (const Spot& spot : spots) {
            const UiObject* label = Labels().value(spot.name);
            ASSERT_TRUE(label) << spot.name.toStdString() << " in frame " << frame;
            EXPECT_TRUE(free.contains(Bounds(label)))
                << spot.name.toStdString() << " in frame " << frame << ": " << Bounds(label);
        }
    }
}

TEST_F(LabelLayer, APoolReusesWhatWasReturnedAndNeverDestroysIt)
{
    auto& holder = dynamic_cast<UiObject&>(Create("UiObject {}"));
    UIObjectPool<UIConnectorController> pool(scope->Resolve<Shell::ObjectFactory>(),
                                             Template("UiObject { UIConnectorController {} }"), &holder, "Line");
    UIConnectorController* first = &pool.Get("a");
    pool.Get("b");
    // Asking again for a key that is in use gives the same object and takes no second one.
    EXPECT_EQ(&pool.Get("a"), first);
    pool.ReturnAllBut({"b"});
    EXPECT_EQ(pool.TryGetActive("a"), nullptr);
    EXPECT_NE(pool.TryGetActive("b"), nullptr);
    EXPECT_EQ(std::tuple(pool.ActiveCount(), pool.InactiveCount(), pool.TotalCount()), std::tuple(1, 1, 2));

    // The object given back by "a" now serves "c" and takes its name from the new key, so the
    // total stays at 2. A pointer kept from an earlier key may thus show another one later.
    EXPECT_EQ(&pool.Get("c"), first);
    EXPECT_EQ(first->Ui().objectName(), "Line - c");
    EXPECT_EQ(std::tuple(pool.ActiveCount(), pool.InactiveCount(), pool.TotalCount()), std::tuple(2, 0, 2));
}
