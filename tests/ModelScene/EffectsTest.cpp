/*
 * Checks three effects by their results in the scene: bones laid along an arc, a sprite turned to
 * the camera, and cutting spheres written to the shader globals. Each test creates a small scene,
 * changes a property or a transform, and steps frames so that the component can react. Besides the
 * values, the tests check when a component works, because two of them are meant to do nothing
 * while their input stays the same.
 */
#include "Engine/World/Materials.h"
#include "Engine/World/WorldCamera.h"
#include "ModelScene/Effects/ArrowControl.h"
#include "ModelScene/Effects/CutSphereShaderDataSetter.h"
#include "Support/SceneTest.h"

#include <QSignalSpy>
#include <QVector4D>

namespace {

using Engine::WorldObject;
using Effects = Testing::SceneTest;

// Compares by the length of the difference, so the tolerance is a distance and not a limit per
// axis. Both vectors are printed through QDebug to make a failure readable.
MATCHER_P(IsNear, expected, QDebug::toString(expected).toStdString())
{
    *result_listener << QDebug::toString(arg).toStdString();
    return (arg - expected).length() < 1e-4;
}

TEST_F(Effects, ArrowSpreadsItsBonesOverTheArcOnlyWhenItChanges)
{
    Create(R"(WorldObject {
        id: arc; x: 10; eulerRotation.y: 90
        ArrowControl { parent: arc; bones: [b0, b1, b2, b3, b4] }
        WorldObject { id: b0; objectName: "0" } WorldObject { id: b1; objectName: "1" }
        WorldObject { id: b2; objectName: "2" } WorldObject { id: b3; objectName: "3" }
        WorldObject { id: b4; objectName: "4" }
    })");
    auto& arrow = Named<ModelScene::ArrowControl>();
    // Expects bone i at start + step * i degrees on a circle of radius 2 around the arc's origin,
    // with its right axis pointing outwards. At 0 degrees the first bone is at (10, 0, -2); at 90
    // the last is at (10, -2, 0).
    const auto expectArc = [&](float start, float step) {
        for (int i = 0; i < 5; ++i) {
            const auto& bone = Named<WorldObject>(QString::number(i));
            const float angle = qDegreesToRadians(start + step * float(i));
            const QVector3D outwards(0, -std::sin(angle), -std::cos(angle));
            EXPECT_THAT(bone.scenePosition(), IsNear(QVector3D(10, 0, 0) + 2 * outwards)) << i;
            EXPECT_THAT(bone.right(), IsNear(outwards)) << i;
        }
    };
    Step();
    expectArc(0, 22.5F);

    // The bone is moved by hand and the radius set to the value it already has. Nothing has
    // changed for the arrow, so the bone must stay where it was put.
    Named<WorldObject>("2").setPosition({});
    arrow.setProperty("radius", 2);
    Step();
    EXPECT_TRUE(Named<WorldObject>("2").position().isNull());

    // Switching the arrow off and on makes it lay out the bones again, though its properties are
    // the same.
    arrow.SetEnabled(false);
    arrow.SetEnabled(true);
    Step();
    expectArc(0, 22.5F);

    arrow.setProperty("startAngle", 130);
    Step();
    // The far end stays at 90 degrees, so the four gaps share 90 - 130 = -40 and the bones run
    // backwards.
    expectArc(130, -10);
}

TEST_F(Effects, ALoneBoneOfAnArrowIsPutBackOnTheArcInEveryFrame)
{
    Create(R"(WorldObject {
        id: arc; x: 10
        ArrowControl { parent: arc; bones: [bone]; startAngle: 90 }
        WorldObject { id: bone; objectName: "bone" }
    })");
    auto& bone = Named<WorldObject>("bone");
    for (int frame = 0; frame < 2; ++frame) {
        Step();
        EXPECT_THAT(bone.scenePosition(), IsNear(QVector3D(10, -2, 0))) << frame;
        // Moving the bone away makes the second round meaningful: unlike the five bones above, a
        // single one is restored without any change to the arrow.
        bone.setPosition({});
    }
}

TEST_F(Effects, BillboardFacesTheCameraAtAnyDistance)
{
    Create(R"(WorldObject {
        WorldCamera { isMain: true }
        WorldObject { eulerRotation.z: 40; WorldObject { objectName: "sprite"; BillboardSprite {} } }
    })");
    // A unit vector, since (1, 2, 2) has length 3; the camera's distance from the sprite is thus
    // exactly `distance`.
    const QVector3D towardsCamera = QVector3D(1, 2, 2) / 3;
    for (const float distance : {0.05F, 1.0F, 40.0F}) {
        Named<Engine::WorldCamera>().setPosition(towardsCamera * distance);
        Step();
        EXPECT_THAT(Named<WorldObject>("sprite").forward(), IsNear(-towardsCamera)) << distance;
        // A level right axis means that the sprite stands upright, although its parent is rolled
        // by 40 degrees.
        EXPECT_NEAR(Named<WorldObject>("sprite").right().y(), 0, 1e-4) << distance;
    }
}

TEST_F(Effects, CutSpheresAreWrittenOnlyOnChange)
{
    Create(R"(WorldObject {
        y: 1
        CutSphereShaderDataSetter { sphere2Transform: sphere }
        WorldObject { id: sphere; objectName: "sphere"; x: 4; scale: Qt.vector3d(1, 3, 2) }
    })");
    auto& setter = Named<ModelScene::CutSphereShaderDataSetter>();
    auto& sphere = Named<WorldObject>("sphere");
    auto& globals = Engine::ShaderGlobals::Of(setter);
    // Written as soon as the scene exists, before any frame. Sphere 1 has no transform and gets
    // zeros. Sphere 2 is at its scene position, with y from the parent, and its radius is half the
    // largest scale, 3 / 2 = 1.5. The keys must match to the letter, including the small p of
    // sphere 2.
    EXPECT_EQ(globals.Values(), (QVariantMap{{"_CutSphere1_Position", QVector4D()},
                                             {"_CutSphere1_Radius", 0.0F},
                                             {"_CutSphere2_position", QVector4D(4, 1, 0, 0)},
                                             {"_CutSphere2_Radius", 1.5F},
                                             {"_CutSphereRadiusMultiplier", 1.0F},
                                             {"_CutMargin", 0.2F}}));

    // The rows build on each other and run in this order. The one that deletes the sphere has to
    // be last, because others use the reference.
    const std::tuple<const char*, std::function<void()>, int> changes[] = {
        {"nothing", [] {}, 0},
        {"a move below the tolerance", [&] { sphere.setZ(1e-6F); }, 0},
        {"a move", [&] { sphere.setX(5); }, 1},
        {"a turn", [&] { sphere.setEulerRotation({0, 10, 0}); }, 1},
        {"the least change of margin", [&] { setter.setProperty("margin", std::nextafter(0.2F, 1.0F)); }, 1},
        {"scale and multiplier", [&] { sphere.setScale({4, 1, 1}), setter.setProperty("multiplier", 2); }, 1},
        {"the sphere's end", [&] { delete &sphere; }, 1},
    };
    for (const auto& [name, change, expectedWrites] : changes) {
        // A new spy for each row starts counting at zero. Three frames follow the change, so a
        // component that wrote in every frame would be caught.
        const QSignalSpy writes(&globals, &Engine::ShaderGlobals::changed);
        change();
        Step(3);
        EXPECT_EQ(writes.count(), expectedWrites) << name;
    }
    // The last values outlive the sphere. The radius is 4 / 2 = 2: the multiplier, also 2 by now,
    // is a value of its own and not part of it.
    EXPECT_NEAR(globals.Values()["_CutSphere2_Radius"].toFloat(), 2, 1e-4);
    EXPECT_EQ(globals.Values()["_CutSphere2_position"].value<QVector4D>().x(), 5);
}

} // namespace
