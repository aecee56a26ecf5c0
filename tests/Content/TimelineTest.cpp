/*
 * Plays a two-second timeline on the objects of a scene and checks which object each track drives
 * and what is left after a stop. The constructor writes the asset, builds the scene with two
 * binding tables and registers its controller in the scope, as the player in the last test is
 * created apart from that scene. Time is moved on by Step, so the door's x can be worked out for
 * each check. The destructor adds to every test the check that no error was logged.
 */
#include "Content/Timeline/TimelineController.h"
#include "Content/Timeline/TimelinePlayer.h"
#include "Engine/World/WorldObject.h"
#include "Support/SceneTest.h"

namespace {

using Engine::WorldObject;

class Timelines : public Testing::SceneTest {
protected:
    Timelines()
    {
        // The door's x is 10 plus 10 for each second, up to 30. The tracks "mismatched" and
        // "unlisted" are activation tracks whose table records are of another kind, so the names
        // match and yet nothing may be bound.
        WritePackFile("slide.json", R"({"duration": 2, "tracks": [
            {"kind": "animation", "name": "door", "linear": true, "curves": {"x": [[0, 10], [2, 30]]}},
            {"kind": "activation", "name": "lamp", "clips": [{"start": 1, "duration": 1}]},
            {"kind": "activation", "name": "mismatched", "clips": [{"start": 0, "duration": 2}]},
            {"kind": "activation", "name": "unlisted", "clips": [{"start": 0, "duration": 2}]},
            {"kind": "renderer", "name": "model", "clips": [{"start": 0, "duration": 2, "targetRenderer": "body"}]}]})");
        Create(R"(WorldObject {
            WorldObject { objectName: "replaced"; Animator { id: replaced } }
            WorldObject { objectName: "door"; x: 1; Animator { id: door } }
            WorldObject { id: lamp; objectName: "lamp"; active: false }
            WorldObject { id: other; objectName: "other"; active: false }
            TimelineBindingTable {
                id: first
                bindingInfos: [
                    AnimationTimelineBindingInfo { trackName: "door"; bindingObject: replaced },
                    AnimationTimelineBindingInfo { trackName: "mismatched"; bindingObject: other },
                    ObjectTimelineBindingInfo { trackName: "lamp"; bindingObject: lamp },
                    RenderTimelineBindingInfo { trackName: "model"; bindingObject: other },
                    SignalTimelineBindingInfo { trackName: "unlisted"; bindingObject: other }
                ]
            }
            TimelineBindingTable {
                id: second
                bindingInfos: AnimationTimelineBindingInfo { trackName: "door"; bindingObject: door }
            }
            Director { id: stageDirector }
            TimelineController { director: stageDirector; bindingTables: [first, second]; resetAnimators: door }
        })");
        scope->RegisterInstance<Content::TimelineController>(&Controller());
    }

    ~Timelines() override { EXPECT_EQ(log.Errors(), QStringList()); }

    Content::TimelineController& Controller() const { return Named<Content::TimelineController>(); }
    void Play(bool isLoop) { Controller().Play(assets.Get<Engine::TimelineAsset>("slide.json"), isLoop); }
    float Door() const { return Named<WorldObject>("door").x(); }
};

TEST_F(Timelines, TracksAreBoundByNameAndKindAndTheLaterTableWins)
{
    Play(false);
    // After 1.5 s x is 10 + 15 = 25, and the lamp is on because its clip runs from 1 to 2.
    Step(3, 0.5);
    EXPECT_EQ(Door(), 25);
    EXPECT_EQ(Named<WorldObject>("replaced").x(), 0);
    EXPECT_TRUE(Named<WorldObject>("lamp").IsActive());
    EXPECT_FALSE(Named<WorldObject>("other").IsActive());
    // Records of a signal receiver or of the model's handler are kept, but no track is bound to them.
    EXPECT_EQ(Named<Engine::Director>().Binding(*assets.Get<Engine::TimelineAsset>("slide.json")->tracks.back()),
              nullptr);
}

TEST_F(Timelines, HoldLoopPauseAndStop)
{
    Play(false);
    // 2.5 s is past the end, where a run without a loop holds its last value.
    Step(5, 0.5);
    EXPECT_EQ(Door(), 30);

    Play(true);
    // 3.5 s in a loop of 2 s is 1.5 s into the second pass, so x is 25 again.
    Step(7, 0.5);
    EXPECT_EQ(Door(), 25);
    Controller().Pause();
    Step(1, 0.25);
    EXPECT_EQ(Door(), 25);

    Controller().Stop();
    Step();
    // 1 is where the door stood before either run.
    EXPECT_EQ(Door(), 1);
    EXPECT_FALSE(Named<WorldObject>("lamp").IsActive());
}

TEST_F(Timelines, ARunRestoresWhatItFoundNotWhatAnEarlierOneDid)
{
    Play(false);
    Controller().Stop();
    Named<WorldObject>("door").setX(7);
    Play(false);
    Controller().Stop();
    EXPECT_EQ(Door(), 7);
}

TEST_F(Timelines, APlayerPlaysWhileItIsEnabled)
{
    auto& player = Create(R"(WorldObject { TimelinePlayer { timelineAsset: "slide.json" } })");
    EXPECT_EQ(Door(), 1);
    Step(6, 0.5);
    EXPECT_EQ(Door(), 30);

    player.SetActive(false);
    EXPECT_EQ(Door(), 1);
    // Switching the player on again sets the first key's 10 at once, whereas after its creation
    // the door stays at 1 until a frame runs.
    player.SetActive(true);
    EXPECT_EQ(Door(), 10);
}

} // namespace
