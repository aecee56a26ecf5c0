#include "Device/Desktop/DesktopScreen.h"

#include "Engine/Errors.h"

#include <QQuickItem>

#include <xcb/xcb.h>

namespace Device {

void RequireDisplay()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", "xcb");
    if (platform != "xcb")
        return;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool isConnected = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (!isConnected)
        throw Engine::Error("There is no display to open a window on. Is DISPLAY set?");
}

DesktopScreen::DesktopScreen(QSize size) : _isHeldSideways(size.width() > size.height())
{
    setTitle("راهنمای خودرو");
    setColor(Qt::black);
    resize(size);
}

ScreenOrientation DesktopScreen::Orientation() const
{
    return IsWide() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void DesktopScreen::RequestOrientation(ScreenOrientation orientation)
{
    _isLocked = IsPortrait(orientation) || IsLandscape(orientation);
    Turn(_isLocked ? IsLandscape(orientation) : _isHeldSideways);
}

bool DesktopScreen::event(QEvent* event)
{
    const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    if (!key || key->keyCombination() != (Qt::CTRL | Qt::Key_R))
        return QQuickWindow::event(event);

    _isHeldSideways = !(_isLocked ? _isHeldSideways : IsWide());
    if (!_isLocked)
        Turn(_isHeldSideways);
    return true;
}

void DesktopScreen::Turn(bool toLandscape)
{
    // A window manager that dictates the size cannot be argued with; the app then asks the user to turn the device.
    if (toLandscape == IsWide() || windowStates() != Qt::WindowNoState)
        return;
    resize(size().transposed());
    // The page that asked lays itself out before the window system confirms.
    contentItem()->setSize(size());
}

} // namespace Device
