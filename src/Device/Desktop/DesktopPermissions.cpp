/*
 * Answers permission requests from a store that holds one string per permission, and asks the user
 * through a QML dialog only while that string leaves the question open. The settings screen writes
 * to the same store on each change of a switch, so the next query sees the new decision at once.
 * Both screens run as coroutines that wait for the screen to close, and both then emit
 * focusRegained.
 */
#include "Device/Desktop/DesktopPermissions.h"

#include "Device/Desktop/SystemScreens.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Stage.h"

#include <QQuickItem>

namespace Device {
namespace {

constexpr auto Granted = "granted";
constexpr auto Denied = "denied";
constexpr auto DeniedForGood = "denied-for-good";

QString KeyOf(Permission permission)
{
    return permission == Permission::Camera ? "camera" : "microphone";
}

} // namespace

DesktopPermissions::DesktopPermissions(const QString& dataFolder, QQmlEngine& qml, QUrl looks)
    : _decisions(dataFolder + "/permissions"), _qml(qml), _looks(std::move(looks))
{}

bool DesktopPermissions::IsGranted(Permission permission) const
{
    return _decisions.GetString(KeyOf(permission)) == Granted;
}

// True only after a plain denial: a permission with no decision yet reads as an empty string, and
// one denied for good no longer brings up the dialog.
bool DesktopPermissions::ShouldShowRationale(Permission permission) const
{
    return _decisions.GetString(KeyOf(permission)) == Denied;
}

Engine::Task<PermissionAnswer> DesktopPermissions::Request(Permission permission)
{
    if (IsGranted(permission))
        co_return PermissionAnswer::Granted;
    if (_decisions.GetString(KeyOf(permission)) == DeniedForGood)
        co_return PermissionAnswer::Denied;
    // One dialog at a time, whichever permission it is for: the wait below hands control back to
    // the caller, so a second request can arrive while the first is still open.
    if (_isAsking)
        co_return PermissionAnswer::Dismissed;

    auto& prompt = Show<PermissionPrompt>("PermissionDialog.qml");
    prompt.setProperty("isForCamera", permission == Permission::Camera);
    _isAsking = true;
    co_await prompt.Closed();
    _isAsking = false;
    prompt.Owner().Destroy();

    using enum PermissionPrompt::Choice;
    // A dialog closed without a choice stores nothing, so the next request asks again.
    if (prompt.choice != None)
        Remember(permission, prompt.choice == Allow ? Granted : prompt.choice == Deny ? Denied : DeniedForGood);
    // Comes after the decision is stored, so a listener that checks the permission now finds the
    // new answer.
    emit focusRegained();
    if (prompt.choice == None)
        co_return PermissionAnswer::Dismissed;
    co_return IsGranted(permission) ? PermissionAnswer::Granted : PermissionAnswer::Denied;
}

void DesktopPermissions::SetGranted(Permission permission, bool isGranted)
{
    // Skipping an unchanged state keeps "denied-for-good" intact: flipping only the microphone
    // switch also passes false for the camera, which must not weaken to "denied". Switching the
    // camera on and off again does end at "denied", and the dialog can return.
    if (isGranted != IsGranted(permission))
        Remember(permission, isGranted ? Granted : Denied);
}

template <class Screen>
Screen& DesktopPermissions::Show(const QString& file)
{
    QQmlComponent source(&_qml, _looks.resolved(file));
    const Engine::SceneObject& root = Engine::Instantiate(&source, &Engine::Stage::Current().Root(), _scope);
    return *Engine::Ref<Screen>(root.GetComponent<Screen>());
}

Engine::Task<> DesktopPermissions::ShowSettings()
{
    auto& switches = Show<PermissionSwitches>("PermissionSettings.qml");
    // Both switches are set before the listener is attached, so filling them in is not taken for a
    // change by the user.
    switches.setProperty("isCameraGranted", IsGranted(Permission::Camera));
    switches.setProperty("isMicrophoneGranted", IsGranted(Permission::Microphone));
    Engine::Listen(&switches, &PermissionSwitches::changed, this, [this, &switches] {
        SetGranted(Permission::Camera, switches.isCameraGranted);
        SetGranted(Permission::Microphone, switches.isMicrophoneGranted);
    });
    co_await switches.Closed();
    switches.Owner().Destroy();
    emit focusRegained();
}

void DesktopPermissions::Remember(Permission permission, const QString& decision)
{
    _decisions.SetString(KeyOf(permission), decision);
    // A decision that cannot be stored still holds for this run.
    Engine::Guarded([this] { _decisions.Save(); });
}

} // namespace Device
