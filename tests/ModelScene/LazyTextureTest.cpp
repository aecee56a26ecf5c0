/*
 * Puts LazyTextureController into a scene with one material whose three map slots hold
 * placeholders, and tells images apart by their pixel width. Start() builds that scene around a
 * snippet of MaterialConfig text, Slots() reads the widths back, and Settle() or StepUntil() lets
 * loads and frames pass in between. Tests with an empty config call LoadTexture, SetTexture and
 * ReleaseTexture directly.
 */
#include "Engine/Assets/AssetKinds.h"
#include "Engine/World/Materials.h"
#include "ModelScene/LazyTexture/LazyTextureController.h"
#include "Support/SceneTest.h"

#include <QImage>

namespace {

using testing::ElementsAre;

class LazyTextures : public Testing::SceneTest {
protected:
    /// The image "N.png" is N pixels wide.
    LazyTextures()
    {
        for (int width = 1; width <= 4; ++width)
            QImage(width, 1, QImage::Format_RGB32).save(pack.filePath(QString("%1.png").arg(width)));
    }

    ModelScene::LazyTextureController& Start(const QString& config, bool resetOnDestroy = false)
    {
        // The arguments go in by number and not by position: `config` fills %1 inside
        // MaterialConfig although %2 stands before it.
        Create(QString(R"(WorldObject {
            TextureSlot { id: base; image: "1.png" }
            TextureSlot { id: bump; image: "1.png" }
            TextureSlot { id: gloss; image: "1.png" }
            CustomMaterial {
                id: paint; objectName: "material"
                property TextureInput _BaseMap: TextureInput { texture: base }
                property TextureInput _BumpMap: TextureInput { texture: bump }
                property TextureInput _MetallicGlossMap: TextureInput { texture: gloss }
            }
            LazyTextureController {
                textureGroup: TextureGroup { resetOnDestroy: %2; materialConfigs: MaterialConfig { material: paint; %1 } }
            }
        })")
                   .arg(config, resetOnDestroy ? "true" : "false"));
        return Named<ModelScene::LazyTextureController>();
    }

    QObject* Material() const { return window.contentItem()->findChild<QObject*>("material"); }

    /// The widths of the base, normal and metallic-gloss textures.
    std::vector<int> Slots() const
    {
        std::vector<int> widths;
        for (const char* name : {"_BaseMap", "_BumpMap", "_MetallicGlossMap"}) {
            const auto texture = Engine::TextureSlot::Of(Material(), name).Texture();
            // An empty slot reads as 0, a width no image has, so it can't be mistaken for a
            // placeholder.
            widths.push_back(texture ? texture->size.width() : 0);
        }
        return widths;
    }

    void Settle()
    {
        // One wait isn't enough, because the textures of a group arrive one after another and a
        // later load may begin only in a step.
        for (int i = 0; i < 6; ++i) {
            loop.WaitForWorkers();
            Step();
        }
    }

    const QString allThree = R"(baseMapTexture: "2.png"; normalMapTexture: "3.png"; metallicMapTexture: "4.png"; )";
};

TEST_F(LazyTextures, ArriveOneAfterAnotherAndThePlaceholdersReturn)
{
    auto& controller = Start(allThree + R"(baseMapSprite: "1.png"; normalMapSprite: "1.png")", true);
    std::vector<std::vector<int>> seen{Slots()};
    StepUntil([&] {
        // Only changes are recorded, so frames in which nothing arrives don't lengthen the list.
        if (Slots() != seen.back())
            seen.push_back(Slots());
        return seen.back().back() == 4;
    });
    EXPECT_EQ(seen, (decltype(seen){{1, 1, 1}, {2, 1, 1}, {2, 3, 1}, {2, 3, 4}}));

    controller.Destroy();
    // No metallicMapSprite was configured, so the third slot keeps its loaded 4 while the other
    // two return to 1.
    EXPECT_THAT(Slots(), ElementsAre(1, 1, 4));
}

TEST_F(LazyTextures, BlankKeysAreSkippedAndAnErrorEndsThePass)
{
    Start(R"(baseMapTexture: " "; normalMapTexture: "missing.png"; metallicMapTexture: "4.png")");
    Settle();
    // 4.png exists, yet its slot stays at 1: the failure of the normal map ended the pass before
    // it.
    EXPECT_THAT(Slots(), ElementsAre(1, 1, 1));
    EXPECT_EQ(log.Take("missing.png"), 1);
    EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(LazyTextures, RequestsShareOneLoadAndItsResult)
{
    auto& controller = Start("");
    const auto first = controller.LoadTexture("2.png");
    loop.WaitForWorkers();
    // With the file gone a second read would fail, so the width 2 in the bump slot can only come
    // from the first load.
    QFile::remove(pack.filePath("2.png"));
    controller.SetTexture(Material(), "2.png", "_BumpMap");
    Settle();
    EXPECT_THAT(Slots(), ElementsAre(1, 2, 1));

    const auto later = controller.LoadTexture("2.png");
    ASSERT_TRUE(later.IsDone());
    EXPECT_EQ(later.Result(), first.Result());
}

TEST_F(LazyTextures, ACancelledLoadLeavesTheNextOneAlone)
{
    auto& controller = Start("");
    const auto first = controller.LoadTexture("2.png");
    const auto joined = controller.LoadTexture("2.png");
    controller.ReleaseTexture("2.png");
    const auto again = controller.LoadTexture("2.png");
    Settle();

    ASSERT_TRUE(first.IsDone() && joined.IsDone() && again.IsDone());
    EXPECT_EQ(first.Result(), nullptr);
    EXPECT_THROW(joined.Result(), Engine::Cancelled);
    EXPECT_NE(again.Result(), nullptr);
    // The entry of the newer load must outlive the end of the cancelled one, or this request would
    // have to load again.
    EXPECT_TRUE(controller.LoadTexture("2.png").IsDone());
}

TEST_F(LazyTextures, DestroyedDuringALoadItTouchesNothingAndHoldsNothing)
{
    auto& controller = Start(allThree + R"(baseMapSprite: "1.png")");
    StepUntil([&] { return Slots().front() == 2; });
    const std::weak_ptr loaded = assets.Get<Engine::TextureAsset>("2.png");

    controller.Destroy();
    // resetOnDestroy is false here, so the slot still holds the loaded texture and has to be
    // emptied before the weak pointer can expire.
    Engine::TextureSlot::Of(Material(), "_BaseMap").SetTexture(nullptr);
    EXPECT_TRUE(loaded.expired());
    Settle();
    EXPECT_THAT(Slots(), ElementsAre(0, 1, 1));
    EXPECT_THAT(log.Errors(), ElementsAre());
}

} // namespace
