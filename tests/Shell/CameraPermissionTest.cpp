/*
 * Walks through the camera permission panels by pressing their buttons and compares the outcome
 * with a short text. Launch builds a fresh run from the desktop permissions, the controller and
 * the panel layer; Do carries out a line of steps; State sums up the answer and the visible
 * panels. Decisions are kept in a data folder, so launching on the same folder continues an
 * earlier run and another folder starts anew. Launch has to come first, and a "check" step has to
 * precede State, which reads the answer of the latest check.
 */
#include "Device/Desktop/DesktopPermissions.h"
#include "Engine/Ui/Controls.h"
#include "Shell/CameraPermission/CameraPermissionController.h"
#include "Support/SceneTest.h"

#include <QTest>

using Device::DesktopPermissions;
using Device::Permission;
using Shell::CameraPermissionController;

namespace {

/// The shipped panels on the desktop's permission rules.
struct CameraPermission : Testing::SceneTest {
    /// Starts as a new run would, on the data folder of that name.
    void Launch(const QString& folder = "data")
    {
        // The layer of the run before goes first, and a frame passes, so that two layers never
        // answer the same controller.
        if (layer)
            layer->Owner().Destroy();
        Step();
        permissions =
            std::make_shared<DesktopPermissions>(pack.filePath(folder), qml, QUrl("qrc:/qml/Scenes/Desktop/"));
        scope->RegisterInstance<Device::IPermissions>(permissions);
        controller = scope->Create<CameraPermissionController>();
        scope->RegisterInstance<CameraPermissionController>(controller);
        layer = Create("CameraPermissionLayer {}").GetComponent<Engine::Component>();
    }

    /// Takes the steps: "check", "esc", or the name of a button to press.
    void Do(const QString& steps)
    {
        for (const QString& step : steps.split(' ')) {
            if (step == "check") {
                // Replaces the task of an earlier check; a test that wants to follow both keeps
                // the first one itself.
                answer = controller->CheckPermissionAsync();
            } else if (step == "esc") {
                QTest::keyClick(&window, Qt::Key_Escape);
            } else {
                auto& button = Named<Engine::Button>(step);
                // A failed assertion leaves only this function: the remaining steps are skipped,
                // and the caller still compares the state.
                ASSERT_TRUE(button.isVisible() && button.isEnabled()) << step;
                emit button.clicked();
            }
            Step(3);
        }
    }

    QString State() const
    {
        QStringList state{!answer->IsDone() ? "pending" : answer->Result() ? "true" : "false"};
        // Names come in the order of this list, not in the order in which panels appeared, so the
        // expected texts must follow it.
        for (const char* name :
             {"cameraExplanation", "cameraGuide", "cameraCancelled", "permissionDialog", "permissionSettings"}) {
            if (const auto* item = stage.Root().findChild<QQuickItem*>(name); item && item->isVisible())
                state << name;
        }
        if (layer->Ui().isEnabled())
            state << "blocking";
        return state.join(' ');
    }

    std::shared_ptr<DesktopPermissions> permissions;
    std::shared_ptr<CameraPermissionController> controller;
    Engine::Ref<Engine::Component> layer;
    std::optional<Engine::Task<bool>> answer;
};

} // namespace

TEST_F(CameraPermission, EveryWayThroughThePanels)
{
    // Ends in a space, and barred does not, so that joined steps never hold two spaces, which
    // would make an empty step.
    const QString denied = "check cameraAccept permissionDeny cameraClose ";
    // Refusing for good on the first request leads straight to the guide. After an earlier denial
    // it first ends in the cancelled panel with "false", and the guide comes with the next check.
    const QString barred = "check cameraAccept permissionDenyForGood";
    const std::pair<QString, QString> ways[] = {
        {"check", "pending cameraExplanation blocking"},
        {"check cameraDecline", "false cameraCancelled blocking"},
        {"check cameraDecline cameraClose", "false"},
        {"check cameraDecline cameraClose check", "pending cameraExplanation blocking"},
        {"check cameraAccept", "pending permissionDialog blocking"},
        {"check cameraAccept permissionAllow", "true"},
        {"check cameraAccept permissionAllow check", "true"},
        {"check cameraAccept permissionDeny", "false cameraCancelled blocking"},
        {"check cameraAccept esc", "pending cameraGuide blocking"},
        {denied + "check", "pending cameraExplanation blocking"},
        {denied + barred, "false cameraCancelled blocking"},
        {denied + barred + " cameraClose check", "pending cameraGuide blocking"},
        {barred, "pending cameraGuide blocking"},
        {barred + " cameraSkipSettings", "false cameraCancelled blocking"},
        {barred + " cameraSkipSettings cameraClose", "false"},
        {barred + " cameraSettings", "pending permissionSettings blocking"},
        {barred + " cameraSettings cameraSwitch settingsBack", "true"},
        {barred + " cameraSettings microphoneSwitch esc", "false cameraCancelled blocking"},
    };
    for (int run = 0; const auto& [steps, state] : ways) {
        settings->values.clear();
        settings->saved.clear();
        // Each way gets a folder of its own, "1", "2" and so on, so no decision carries over to
        // the next.
        Launch(QString::number(++run));
        Do(steps);
        EXPECT_EQ(State(), state) << steps;
        EXPECT_EQ(settings->saved.contains("CameraPermissionAsked"), steps.contains("cameraAccept")) << steps;
        // The permission dialog or settings screen is still open in these states; Escape closes it
        // before the next launch.
        if (state.contains("permission"))
            Do("esc");
    }
}

TEST_F(CameraPermission, DecisionsOutliveTheRunAndAFullDiskDoesNotEndTheFlow)
{
    settings->isFull = true;
    Launch();
    Do("check cameraAccept permissionDenyForGood");
    EXPECT_EQ(log.Take("The disk is full."), 1);

    Launch();
    // The result is read without a frame in between: a refusal for good is answered at once, with
    // no dialog.
    EXPECT_EQ(permissions->Request(Permission::Camera).Result(), Device::PermissionAnswer::Denied);
    // Pressing cameraSettings directly after the check works only if the guide is already up, so
    // the flow has remembered the refusal despite the full disk.
    Do("check cameraSettings cameraSwitch esc");

    Launch();
    EXPECT_TRUE(permissions->IsGranted(Permission::Camera));
    EXPECT_FALSE(permissions->IsGranted(Permission::Microphone));
}

TEST_F(CameraPermission, NoCallerIsLeftWaiting)
{
    Launch();
    const auto first = controller->CheckPermissionAsync();
    // The second check arrives while the dialog of the first is open. One press of permissionAllow
    // must complete both tasks.
    Do("check cameraAccept check permissionAllow");
    EXPECT_TRUE(first.IsDone() && first.Result());
    EXPECT_EQ(State(), "true");

    Launch("other");
    Do("check");
    // Destroying the layer takes away the buttons that could answer, so the pending check has to
    // end with false.
    layer->Owner().Destroy();
    EXPECT_TRUE(answer->IsDone() && !answer->Result());
}
