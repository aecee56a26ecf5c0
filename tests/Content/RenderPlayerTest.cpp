/*
 * Plays short timeline clips on a small car scene and checks which camera is active, how the car
 * is drawn and where it stands. The fixture's player is made before there is a scene; LoadScene
 * then builds the cameras and the car and registers the hub, the render handler and the timeline
 * controller in the scope. So a test loads a scene first and then a clip, steps the time and reads
 * the result through Shown or the car's x. UnLoad is expected to put the camera, the material and
 * the position back.
 */
#include "Content/Collection/ContentUi.h"
#include "Content/Model/ContentHolder.h"
#include "Content/Player/RenderPlayerUi.h"
#include "Content/RenderHandler/RenderHandler.h"
#include "Content/Timeline/RendererTrack.h"
#include "Content/Timeline/TimelineController.h"
#include "Engine/World/WorldCamera.h"
#include "Shell/Camera/CameraHub.h"
#include "Support/SceneTest.h"

#include <QJsonDocument>

namespace {

using enum Content::RenderClip::Type;

class RenderPlayer : public Testing::SceneTest {
protected:
    RenderPlayer()
    {
        // The track names match those in the scene's binding table. This clip moves x from 1 to 5
        // within a second, so x tells how far it has run; the other clip only switches the part
        // on.
        WritePackFile("open.json", R"({"duration": 1, "tracks": [
            {"kind": "animation", "name": "car", "curves": {"x": [[0, 1], [1, 5]]}}]})");
        WritePackFile("mark.json", R"({"duration": 1, "tracks": [
            {"kind": "animation", "name": "part", "curves": {"enabled": [[0, 1]]}}]})");
        player = Create("UiObject { active: false; RenderPlayerUi {} }").GetComponent<Content::RenderPlayerUi>();
    }

    void LoadScene(const QString& mode, bool hasTimeline = true)
    {
        hub = Create(QString(R"(WorldObject {
            WorldCamera { id: main; objectName: "main" }
            WorldCamera { id: ui; objectName: "ui"; active: false }
            CameraHub { mainCamera: main; uiCamera: ui; cameraMode: Shell.CameraMode.%1 }
        })")
                         .arg(mode))
                  .GetComponent<Shell::CameraHub>();
        // One hub is registered under its interface and under its own type, so that both ways of
        // asking give the same object.
        scope->RegisterInstance<Shell::ICameraHub>(hub);
        scope->RegisterInstance<Shell::CameraHub>(hub);

        car = &dynamic_cast<Engine::WorldObject&>(Create(R"(WorldObject {
            DefaultMaterial { id: paint; objectName: "paint" }
            DefaultMaterial { id: highlight; objectName: "highlight" }
            Model { id: mesh; materials: paint }
            MeshRenderer { id: part; objectName: "body"; model: mesh }
            Animator { id: mover }
            Animator { id: marker; target: part }
            TimelineBindingTable {
                id: table
                bindingInfos: [AnimationTimelineBindingInfo { trackName: "car"; bindingObject: mover },
                               AnimationTimelineBindingInfo { trackName: "part"; bindingObject: marker }]
            }
            Director { id: stageDirector }
            TimelineController { director: stageDirector; bindingTables: table; resetAnimators: [mover, marker] }
            RenderHandler { renderers: part; highlightMaterial: highlight }
        })"));
        scope->RegisterInstance<Content::RenderHandler>(car->GetComponent<Content::RenderHandler>());
        // The car has its controller in both cases; leaving it unregistered is what makes a scene
        // without a timeline.
        if (hasTimeline)
            scope->RegisterInstance<Content::TimelineController>(car->GetComponent<Content::TimelineController>());
    }

    void UnloadScene()
    {
        // The members hub and car are not reset here, so Shown must not be called again before the
        // next LoadScene.
        hub->Owner().Destroy();
        car->Destroy();
        Step();
    }

    /// The active camera, and the material that the car is drawn with.
    QString Shown() const
    {
        const auto* part = car->GetComponent<Engine::MeshRenderer>();
        // Exactly one of the two cameras has to be active, since the text below looks at the main
        // camera alone.
        EXPECT_NE(hub->MainCamera()->IsActive(), hub->UiCamera()->IsActive());
        return (hub->MainCamera()->IsActive() ? "main, " : "ui, ") +
               (part->IsEnabled() ? part->Material()->objectName() : "hidden");
    }

    Content::RenderPlayerUi* player = nullptr;
    Shell::CameraHub* hub = nullptr;
    Engine::WorldObject* car = nullptr;
};

TEST_F(RenderPlayer, CameraAndRenderersFollowModeAndClipType)
{
    // Each row gives the mode, the clip, what is shown while it is loaded and what is shown at
    // rest. In Ar the part rests hidden: a still image keeps the main camera and shows the part
    // only if the clip enables it, in the highlight material, while an animation turns to the UI
    // camera and shows the part in its own paint. In Simulation both types turn to the UI camera
    // and keep the paint.
    const std::tuple<QString, Content::RenderClip, QString, QString> cases[] = {
        {"Simulation", {"open.json", StillImage}, "ui, paint", "main, paint"},
        {"Simulation", {"open.json", Animation}, "ui, paint", "main, paint"},
        {"Ar", {"open.json", StillImage}, "main, hidden", "main, hidden"},
        {"Ar", {"open.json", Animation}, "ui, paint", "main, hidden"},
        {"Ar", {"mark.json", StillImage}, "main, highlight", "main, hidden"},
    };
    for (const auto& [mode, clip, loaded, atRest] : cases) {
        SCOPED_TRACE((mode + ": " + loaded).toStdString());
        LoadScene(mode);
        EXPECT_EQ(Shown(), atRest);
        player->Load(clip);
        Step();
        EXPECT_EQ(Shown(), loaded);
        EXPECT_TRUE(player->Owner().IsActive());

        player->UnLoad();
        // UnLoad takes effect without a frame and returns x to 0, where the car stood, not to 1,
        // the clip's first key.
        EXPECT_EQ(Shown(), atRest);
        EXPECT_EQ(car->x(), 0);
        EXPECT_FALSE(player->Owner().IsActive());
        UnloadScene();
    }
    EXPECT_EQ(log.Errors(), QStringList());
}

TEST_F(RenderPlayer, APartThatWasMarkedInArIsPartOfTheNextAnimation)
{
    LoadScene("Ar");
    player->Load({"mark.json", StillImage});
    // The still image swapped the paint for the highlight. If UnLoad did not undo that, the
    // animation would be drawn with the highlight.
    player->UnLoad();
    player->Load({"open.json", Animation});
    EXPECT_EQ(Shown(), "ui, paint");
}

TEST_F(RenderPlayer, TakesOnlyRenderClipsAndPausesThem)
{
    LoadScene("Simulation");
    player->Pause();
    const Content::ImageClipModel picture{QUrl()};
    EXPECT_FALSE(player->Load(&picture, nullptr));
    EXPECT_FALSE(player->Owner().IsActive());

    const Content::RenderClipModel clip({"open.json", Animation});
    EXPECT_TRUE(player->Load(&clip, nullptr));
    // Half of the one-second clip brings x halfway from 1 to 5, which is 3. The quarter second
    // after Pause must not move it on.
    Step(1, 0.5);
    player->Pause();
    Step(1, 0.25);
    EXPECT_FLOAT_EQ(car->x(), 3);
}

TEST_F(RenderPlayer, SurvivesASceneWithoutTimelineAndOneThatIsGone)
{
    // A clip that cannot play leaves the player off, so that its page keeps no place for a picture.
    for (const auto& [hasTimeline, asset] : {std::pair{false, "open.json"}, {true, "gone.json"}}) {
        SCOPED_TRACE(asset);
        LoadScene("Ar", hasTimeline);
        player->Load({asset, Animation});
        // Take removes the lines it counts, which is why the second round can expect 1 again.
        EXPECT_EQ(log.Take("Cannot play the clip"), 1);
        EXPECT_FALSE(player->Owner().IsActive());
        EXPECT_EQ(Shown(), "main, hidden");
        UnloadScene();
    }

    LoadScene("Simulation", false);
    player->Load({"open.json", Animation});
    EXPECT_EQ(log.Take("TimelineController"), 1);
    player->UnLoad();
    EXPECT_EQ(Shown(), "main, paint");
    UnloadScene();

    LoadScene("Ar");
    player->Load({"open.json", Animation});
    // The scene goes while the clip is still loaded, so Pause and UnLoad have to cope with a hub
    // and a car that no longer exist.
    UnloadScene();
    player->Pause();
    player->UnLoad();
    EXPECT_FALSE(player->Owner().IsActive());
    EXPECT_EQ(log.Errors(), QStringList());
}

TEST_F(RenderPlayer, ARendererClipNotesItsStretchOnlyOnTheModelAndChangesNothing)
{
    LoadScene("Simulation");
    const Content::RendererTrack track(QJsonDocument::fromJson(R"({"name": "model", "clips": [
        {"start": 0, "duration": 1, "targetRenderer": "body"},
        {"start": 0, "duration": 1, "targetRenderer": "gone"}]})")
                                           .object(),
                                       assets);
    // This local player belongs to the track and hides the fixture's member of the same name.
    const auto player = track.CreatePlayer();
    const auto& clips = dynamic_cast<Content::RendererTrackPlayer&>(*player).Behaviours();
    auto& handler = *car->GetComponent<Content::RenderHandler>();

    player->Evaluate(*hub, 0.5, true);
    EXPECT_FALSE(clips[0].HasExecuted());
    player->Evaluate(handler, 0.5, true);
    EXPECT_TRUE(clips[0].HasExecuted());
    EXPECT_EQ(clips[0].TargetRenderer, car->GetComponent<Engine::MeshRenderer>());
    EXPECT_FALSE(clips[1].HasExecuted());

    for (const auto& [time, isPlaying] : {std::pair{0.6, false}, {1.5, true}}) {
        // Sets the clip to executed again, so that each round shows the fall back to false: at 0.6
        // because nothing is playing, at 1.5 because the clip ended at 1.
        player->Evaluate(handler, 0.5, true);
        player->Evaluate(handler, time, isPlaying);
        EXPECT_FALSE(clips[0].HasExecuted()) << time;
    }
    EXPECT_EQ(Shown(), "main, paint");
}

TEST_F(RenderPlayer, ARenderItemPlaysOnItsViewsOwnPlayerAndHoldsWithoutTheFocus)
{
    WritePackFile("Holders/shown.json", R"({"contents": [{"content": {"kind": "render", "title": "bonnet",
        "clip": {"asset": "open.json", "type": "Animation", "loop": false}}}]})");
    const auto item = assets.Get<Content::ContentHolderAsset>("shown")->GetFirstContent();
    auto& view = *Create(R"(UiObject {
        CanvasGroup { id: group }
        Label { id: heading; objectName: "heading" }
        Label { id: words }
        UiObject { objectName: "stage"; active: false; RenderPlayerUi { id: own } }
        RenderContentUi { canvasGroup: group; titleText: heading; descriptionText: words; player: own }
    })")
                      .GetComponent<Content::RenderContentUi>();
    // The view has a player of its own on the stage, so the fixture's one takes no part here.
    const auto& own = *Named<Engine::UiObject>("stage").GetComponent<Content::RenderPlayerUi>();

    LoadScene("Ar");
    view.SetData(*item);
    EXPECT_EQ(Named<Engine::TextWidget>("heading").Text(), "bonnet");
    EXPECT_TRUE(own.Owner().IsActive());
    EXPECT_EQ(Shown(), "ui, paint");
    Step(1, 0.5);
    view.UnFocus();
    Step(1, 0.25);
    EXPECT_FLOAT_EQ(car->x(), 3);

    view.Clear();
    EXPECT_FALSE(view.IsVisible());
    EXPECT_FALSE(own.Owner().IsActive());
    EXPECT_EQ(Shown(), "main, hidden");
    EXPECT_EQ(car->x(), 0);
}

} // namespace
