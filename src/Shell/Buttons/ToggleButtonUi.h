/*
 * Declares a toggle wrapper whose look is set up through properties and whose state lives in the
 * engine toggle alone. Creation, `SetState` and the toggle's own signals all lead to the same
 * restyling method. The toggle is fetched by the first call that needs it, which also attaches the
 * listeners.
 */
#pragma once

#include "Shell/Buttons/ButtonUi.h"

namespace Shell {

/// Restyles the toggle that carries it with its state, and announces its changes: `clickEvent`, then `toggleEvent`.
class ToggleButtonUi : public BaseButtonUi {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasTitle MEMBER hasTitle)
    Q_PROPERTY(Engine::TextWidget* title MEMBER title)
    Q_PROPERTY(bool hasIcon MEMBER hasIcon)
    Q_PROPERTY(Engine::ImageWidget* icon MEMBER icon)
    Q_PROPERTY(bool hasIconChange MEMBER hasIconChange)
    Q_PROPERTY(QUrl activeIcon MEMBER activeIcon)
    Q_PROPERTY(QUrl inactiveIcon MEMBER inactiveIcon)
    Q_PROPERTY(bool hasColorChange MEMBER hasColorChange)
    Q_PROPERTY(QColor activeTitleColor MEMBER activeTitleColor)
    Q_PROPERTY(QColor inactiveTitleColor MEMBER inactiveTitleColor)
    Q_PROPERTY(QColor activeIconColor MEMBER activeIconColor)
    Q_PROPERTY(QColor inactiveIconColor MEMBER inactiveIconColor)
    Q_PROPERTY(QColor activeBackgroundColor MEMBER activeBackgroundColor)
    Q_PROPERTY(QColor inactiveBackgroundColor MEMBER inactiveBackgroundColor)
    Q_PROPERTY(QColor activeShadowColor MEMBER activeShadowColor)
    Q_PROPERTY(QColor inactiveShadowColor MEMBER inactiveShadowColor)
    Q_PROPERTY(QColor activeOutlineColor MEMBER activeOutlineColor)
    Q_PROPERTY(QColor inactiveOutlineColor MEMBER inactiveOutlineColor)
    Q_PROPERTY(Engine::Graphic* background MEMBER background)
    Q_PROPERTY(Engine::Graphic* shadow MEMBER shadow)
    Q_PROPERTY(Engine::Graphic* outline MEMBER outline)

public:
    /// Usable before the object was ever active.
    Engine::Toggle& Button();

    // Not const, because the first call may have to look up the toggle.
    bool IsActive() { return Button().IsOn(); }

    /// With `withNotify` the events run if the state really changes; without it none does.
    Q_INVOKABLE void SetState(bool isOn, bool withNotify);

signals:
    void toggleEvent(bool isOn);

protected:
    // Besides giving the first look, this reaches `Button()` through `IsActive`, so the listeners
    // are attached from creation on.
    void OnCreated() override { UpdateToggleVisuals(IsActive()); }

private:
    // Must run only once, since each run would add another pair of listeners; `Button()` ensures
    // that by testing `_button`.
    void Initialize();
    void OnToggle(bool isOn);
    void UpdateToggleVisuals(bool isOn);

    bool hasTitle = false;
    Engine::TextWidget* title = nullptr;
    // Gates only the tint of the icon; swapping its picture depends on `hasIconChange`.
    bool hasIcon = true;
    Engine::ImageWidget* icon = nullptr;
    bool hasIconChange = false;
    QUrl activeIcon, inactiveIcon;
    // Master switch for all five colour pairs below; while it is false the colours have no effect.
    bool hasColorChange = false;
    QColor activeTitleColor, inactiveTitleColor;
    QColor activeIconColor, inactiveIconColor;
    QColor activeBackgroundColor, inactiveBackgroundColor;
    QColor activeShadowColor, inactiveShadowColor;
    QColor activeOutlineColor, inactiveOutlineColor;
    // These three have no flag of their own: a null pointer or an equal colour pair leaves them
    // out.
    Engine::Graphic* background = nullptr;
    Engine::Graphic* shadow = nullptr;
    Engine::Graphic* outline = nullptr;
    // Empty until `Button()` is first called, so read it through that method.
    Engine::Ref<Engine::Toggle> _button;
};

} // namespace Shell
