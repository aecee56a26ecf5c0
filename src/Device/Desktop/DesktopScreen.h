#pragma once

#include "Device/IScreen.h"

#include <QQuickWindow>

namespace Device {

/// Throws when no window can be opened, where Qt would abort.
void RequireDisplay();

/// A phone-shaped window. It turns when asked, and Ctrl+R turns the device, which it follows unless it is locked.
class DesktopScreen : public QQuickWindow, public IScreen {
public:
    explicit DesktopScreen(QSize size);

    ScreenOrientation Orientation() const override;
    void RequestOrientation(ScreenOrientation orientation) override;
    QSizeF Size() const override { return size(); }
    QRectF SafeArea() const override { return {{0, 0}, Size()}; }

    /// Makes the graphics driver let go of the textures and render targets of frames that are long drawn.
    void ReleaseOldFrames();

protected:
    bool event(QEvent* event) override;

private:
    bool IsWide() const { return width() > height(); }
    void Turn(bool toLandscape);

    bool _isLocked = false;
    bool _isHeldSideways;
};

} // namespace Device
