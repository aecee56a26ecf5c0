/*
 * Checks how positions on the canvas, on the screen and in the world map to one another, and who
 * receives a drag or a ray. Expected values are worked out by hand from small scenes, for a stage
 * that starts 360 pixels wide and 640 high.
 */
#include "Engine/Ui/Controls.h"
#include "Engine/World/WorldCamera.h"
#include "Support/SceneTest.h"

#include <QTest>

using namespace Engine;

using Space = Testing::SceneTest;

TEST_F(Space, RectanglesCountUpwardsAndFollowTheirParent)
{
    Create(R"(UiCanvas { referenceSize: "180x300"
                UiObject { objectName: "corner"; width: 40; height: 20
                           anchorMin: "1,0"; anchorMax: "1,0"; pivot: "1,0"; anchoredPosition: "-10,5" }
                UiObject { objectName: "plain"; x: 3; y: 7 } })");
    UiObject& corner = Named<UiObject>("corner");
    const auto edges = [&] {
        const Edges e = ScreenEdges(corner);
        return std::tuple(e.left, e.bottom, e.right, e.top);
    };
    // A canvas unit is two pixels here. The right edge is 360 - 10 * 2 = 340 and the bottom 5 * 2
    // = 10; the size of 40x20 becomes 80x40.
    EXPECT_EQ(edges(), std::tuple(260, 10, 340, 50));
    // (280 - 260, 20 - 10) is (20, 10) in pixels, so (10, 5) in units from the lower left corner.
    EXPECT_EQ(ScreenToLocal(corner, {280, 20}), QPointF(10, 5));
    // y counts downwards and the anchored position upwards, hence the changed sign.
    EXPECT_EQ(Named<UiObject>("plain").AnchoredPosition(), QPointF(3, -7));

    stage.Root().setSize({640, 360});
    EXPECT_EQ(edges(), std::tuple(540, 10, 620, 50));
    // Anchored to the full width and the lower half: 640 by 360 / 2 = 180.
    corner.Stretch({0, 0}, {1, 0.5});
    EXPECT_EQ(edges(), std::tuple(0, 0, 640, 180));
}

TEST_F(Space, ADraggableAreaTakesOverADragFromAButtonInsideIt)
{
    Create(R"(PointerArea { width: 300; height: 300; draggable: true; Button { width: 200; height: 200 } })");
    window.show();
    int clicks = 0;
    QPointF moved;
    QObject::connect(&Named<Button>(), &Button::clicked, [&] { ++clicks; });
    QObject::connect(&Named<PointerArea>(), &PointerArea::dragged, [&](const PointerEvent& e) { moved += e.delta; });

    QTest::mouseClick(&window, Qt::LeftButton, {}, {100, 100});
    QTest::mousePress(&window, Qt::LeftButton, {}, {100, 100});
    QTest::mouseMove(&window, {100, 70});
    QTest::mouseMove(&window, {100, 40});
    QTest::mouseRelease(&window, Qt::LeftButton, {}, {100, 40});
    // Only the plain click counts; the press that became a drag must not click the button.
    EXPECT_EQ(clicks, 1);
    // Upwards is positive: from 100 to 40 makes 60, so no part of the way is lost when the area
    // takes over.
    EXPECT_EQ(moved, QPointF(0, 60));
    EXPECT_FALSE(Named<Button>().IsPressed());
}

TEST_F(Space, ARayThroughAProjectedPointHitsTheNearestColliderOfItsLayer)
{
    Create(R"(UiObject { WorldObject {
        WorldCamera { isMain: true; CameraBrain {} }
        WorldObject { VirtualCamera { fieldOfView: 90 } OrbitalFollow { radius: 10; horizontalAxis.value: 90 } }
        WorldObject { x: -5; scale: "0.1,9,9"; BoxCollider { objectName: "wall" } }
        WorldObject { y: 2; z: 1; SphereCollider { objectName: "near"; layer: "Hotspot" } }
        WorldObject { x: 10; y: 4; z: 2; SphereCollider { layer: "Hotspot" } } } })");
    Step();
    const WorldCamera& camera = *WorldCamera::Main();
    const QVector3D screenPoint = camera.WorldToScreen({0, 2, 1});
    // The camera stands at x = -10, ten units from the point. 90 degrees across 360 pixels give
    // 180 / 10 = 18 pixels per unit there, so z = 1 moves 18 to the right and y = 2 moves 36 up.
    EXPECT_LT((screenPoint - QVector3D(180 + 18, 320 + 36, 10)).length(), 1e-3);

    const Ray ray = camera.ScreenPointToRay(screenPoint.toPointF());
    // The wall is about 5 units away and comes first. Naming the layer passes over it; of the two
    // spheres, both on this ray, the nearer is hit. A reach of 4 ends before the wall.
    EXPECT_EQ(Raycast(ray), &Named<Collider>("wall"));
    EXPECT_EQ(Raycast(ray, 100, u"Hotspot"), &Named<Collider>("near"));
    EXPECT_EQ(Raycast(ray, 4), nullptr);
}
