/*
 * Runs one parameterised test for each row of a table. A row names a component's field, gives a
 * scene that leaves this field unset and, in many cases, adds an action that drives the component
 * afterwards. The test body only hands over to the shared fixture's Run, so a new check needs a
 * new row and no new test.
 */
#include "Engine/InputActions.h"
#include "Engine/Ui/Controls.h"
#include "Shell/Aids/ScrollAids.h"
#include "Shell/Camera/CameraHub.h"
#include "Shell/MainMenu/MainMenuTabButtonController.h"
#include "Shell/MainMenu/MainMenuUi.h"
#include "Shell/Pages/Page.h"
#include "Support/UnsetFields.h"

using Fixture = Testing::UnsetFieldTest<Testing::SceneTest>;

namespace {

// Sets the state and leaves it so. A whole press and release takes two calls, as in the touch
// case, which puts its moves between them.
void Press(Fixture& test, const char* map, const char* action, bool isPressed)
{
    test.scope->Resolve<Engine::InputActions>()->Find(map, action).SetPressed(isPressed);
}

// Rows on one component are kept apart by their scene or their action: the scrollRect row fills in
// canvasGroup, and the two CameraHub rows call different methods on the same scene.
const Testing::Unset<Fixture> Cases[] = {
    {"TouchInputHandler.inputEvent", "WorldObject { TouchInputHandler {} }",
     [](Fixture& test) {
         auto& at = test.scope->Resolve<Engine::InputActions>()->Find("Touch", "PrimaryPosition");
         Press(test, "Touch", "PrimaryContact", true);
         // A frame runs after each position, so the drag is seen as separate moves of 40 rather
         // than as one jump to 80.
         for (const qreal x : {0, 40, 80}) {
             at.SetPosition({x, 0});
             test.Step();
         }
         Press(test, "Touch", "PrimaryContact", false);
     }},
    {"CameraController.data", "WorldObject { CameraController {} }"},
    {"BackBehaviour.backButton", "UiObject { BackBehaviour {} }",
     [](Fixture& test) { Press(test, "UI", "Back", true); }},
    {"ScrollBarVisibility.canvasGroup", "UiObject { ScrollBarVisibility {} }"},
    {"ScrollBarVisibility.scrollRect",
     "UiObject { CanvasGroup { id: group } ScrollBarVisibility { canvasGroup: group } }"},
    {"TopPartGradientScrollRect.topPart", "UiObject { TopPartGradientScrollRect {} }",
     [](Fixture& test) {
         // The method is looked up by name at run time, so the compiler does not notice when
         // CheckScroll is renamed or takes another argument type.
         QMetaObject::invokeMethod(&test.Find<Shell::TopPartGradientScrollRect>(), "CheckScroll",
                                   Q_ARG(QPointF, QPointF(0, 0.5)));
     }},
    {"AnimatorPanel.animator", "UiObject { UiObject { active: false; AnimatorPanel {} } }",
     [](Fixture& test) { QMetaObject::invokeMethod(&test.Find<Shell::AnimatorPanel>(), "Open"); }},
    {"CameraHub.mainCamera", "WorldObject { CameraHub {} }",
     [](Fixture& test) { test.Find<Shell::CameraHub>().SetMainActive(true); }},
    {"CameraHub.clickCamera", "WorldObject { CameraHub {} }",
     [](Fixture& test) { test.Find<Shell::CameraHub>().ClickCamera(); }},
    {"DraggableSnapPanel.mainPanel",
     "UiObject { id: canvas; UiObject { DraggableSnapPanel { canvasRectTransform: canvas } } }"},
    {"UiSizeChangerButton.uiSizeChanger", "PointerArea { UiSizeChangerButton { states: [1, 2] } }",
     [](Fixture& test) {
         auto& area = test.Named<Engine::PointerArea>();
         emit area.pointerDown({});
         emit area.pointerUp({});
     }},
    {"LoadingController.orientationController", "UiObject { LoadingController {} }"},
    {"MainMenuUi.tabButtonController", "UiObject { MainMenuUi {} }",
     [](Fixture& test) { test.Find<Shell::MainMenuUi>().ShowManualBook(); }},
    {"MainMenuUi.manualBookPanel", "UiObject { MainMenuUi {} }",
     [](Fixture& test) { test.Find<Shell::MainMenuUi>().ShowManualBook(true); }},
    {"TabButton.tabButton",
     "UiObject { MainMenuTabButtonController { tabItems: [TabButton { tabName: Shell.MainMenuTabName.Ar }] } }",
     [](Fixture& test) {
         test.Find<Shell::MainMenuTabButtonController>().ActivateTabButton(Shell::MainMenuTabName::Ar, true);
     }},
};

TEST_P(Fixture, IsNamedInOneLine)
{
    Run();
}

// GoogleTest demands that the names made by Fixture::Name are unique within the suite.
INSTANTIATE_TEST_SUITE_P(ShellComponents, Fixture, testing::ValuesIn(Cases), Fixture::Name);

} // namespace
