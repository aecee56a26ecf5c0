/*
 * Checks that asset paths cannot leave the pack, that loads of one file share one asset, and that
 * a timeline drives the objects bound to it and gives them back. The tests write their own files
 * into the fixture's pack, read them through its `assets`, and step frames by hand so that loading
 * and playing advance.
 */
#include "Engine/Assets/AssetKinds.h"
#include "Engine/Timeline/Director.h"
#include "Engine/World/WorldObject.h"
#include "Support/SceneTest.h"

#include <QImage>

using namespace Engine;

using Pack = Testing::SceneTest;

TEST_F(Pack, NoPathLeavesIt)
{
    WritePackFile("a/inside.txt", "text");
    EXPECT_EQ(assets.ReadFile("a/inside.txt"), "text");
    // The real folder name makes the first path lead back to the existing file, so it is refused
    // for its form and not because nothing is there.
    const QString folder = QFileInfo(pack.path()).fileName();
    for (const QString& path : {"../" + folder + "/a/inside.txt", pack.filePath("a/inside.txt"),
                                QString("a/../a/inside.txt"), QString("file:a/inside.txt"), QString("a\\..\\b")}) {
        EXPECT_THROW(assets.PathOf(path), InvalidKey) << path;
        EXPECT_TRUE(assets.Url(path).isEmpty()) << path;
    }
}

TEST_F(Pack, LoadsShareAnAssetUntilTheLastHandleIsReleased)
{
    QImage(4, 4, QImage::Format_Mono).save(pack.filePath("good.png"));
    WritePackFile("bad.png", "no picture");
    AssetHandle first = assets.Load<TextureAsset>("good.png");
    AssetHandle second = assets.Load<TextureAsset>("good.png");
    // The handle is a temporary; only the task of its completion is kept.
    const Task<> bad = assets.Load<TextureAsset>("bad.png").Completion();
    StepUntil([&] { return first.IsDone() && second.IsDone() && bad.IsDone(); });

    EXPECT_THAT([&] { bad.Result(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("bad.png")));
    // A weak pointer shows when the asset is freed without keeping it alive.
    const std::weak_ptr texture = first.Result<TextureAsset>();
    first.Release();
    EXPECT_EQ(second.Result<TextureAsset>(), texture.lock());
    EXPECT_FALSE(texture.expired());
    second.Release();
    EXPECT_TRUE(texture.expired());
}

TEST_F(Pack, ATimelineHoldsOrLoopsAndGivesItsObjectsBack)
{
    WritePackFile("t.json", R"({"duration": 2, "tracks": [
        {"name": "move", "kind": "animation", "linear": true, "curves": {"x": [[0, 0], [2, 10]]}},
        {"name": "show", "kind": "activation", "clips": [{"start": 1, "duration": 1}]}]})");
    Create(R"(UiObject { Director {} WorldObject { objectName: "part"; x: -1; Animator {} }
                         WorldObject { objectName: "arrow"; active: false } })");
    auto& director = Named<Director>();
    auto& part = Named<WorldObject>("part");
    auto& arrow = Named<WorldObject>("arrow");
    const auto timeline = assets.Get<TimelineAsset>("t.json");
    director.SetTimeline(timeline);
    director.SetBinding(*timeline->tracks[0], &Named<Animator>());
    director.SetBinding(*timeline->tracks[1], &arrow);

    // Five steps of 0.5 s make 2.5 s on a timeline of 2 s. Looping puts it at 0.5 s, where x is
    // 0.5 * 10 / 2 = 2.5 and the arrow's clip has not begun. Holding keeps it at 2 s, with x at 10
    // and the arrow shown.
    for (const auto& [mode, x, isShown] : {std::tuple(WrapMode::Loop, 2.5F, false), {WrapMode::Hold, 10, true}}) {
        director.SetWrapMode(mode);
        director.Play();
        Step(5, 0.5);
        EXPECT_FLOAT_EQ(part.x(), x);
        EXPECT_EQ(arrow.IsActive(), isShown);
        director.Stop();
        EXPECT_FALSE(arrow.IsActive());
    }
    // The animation overwrote the part's own x of -1; this brings it back.
    Named<Animator>().WriteDefaultValues();
    EXPECT_EQ(part.x(), -1);
}
