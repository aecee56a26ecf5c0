#include "Device/Desktop/DesktopScreen.h"

#include "Engine/Errors.h"

#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQuickItem>
#include <QRunnable>

#include <xcb/xcb.h>

namespace Device {
namespace {

/// Mesa's software renderer queues passes in slots, and a slot keeps what its last pass used until it is taken again.
/// A flat page needs only the first, so the others would hold on to the car. A burst of small passes takes them all.
void CycleSoftwareRendererSlots()
{
    constexpr int Passes = 8;
    constexpr QSize SlowerToClearThanToQueue(768, 768);

    QOpenGLContext* context = QOpenGLContext::currentContext();
    QOpenGLFunctions* gl = context ? context->functions() : nullptr;
    if (!gl || !QByteArray(reinterpret_cast<const char*>(gl->glGetString(GL_RENDERER))).startsWith("llvmpipe"))
        return;
    QOpenGLFramebufferObject target(SlowerToClearThanToQueue);
    target.bind();
    gl->glDisable(GL_SCISSOR_TEST);
    gl->glFinish();
    for (int pass = 0; pass < Passes; ++pass) {
        gl->glClear(GL_COLOR_BUFFER_BIT);
        gl->glFlush();
    }
    target.release();
}

} // namespace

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

void DesktopScreen::ReleaseOldFrames()
{
    scheduleRenderJob(QRunnable::create(&CycleSoftwareRendererSlots), NoStage);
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
