#pragma once

#include "Shell/Buttons/ButtonUi.h"

namespace Shell {

/// One item of a tab strip that its scene drives: it announces a click on its button only while it is not the active
/// item.
class BaseTabItemController : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Shell::BaseButtonUi* button MEMBER button)
    Q_PROPERTY(bool isActive READ IsActive)

public:
    bool IsActive() const { return _isActive; }
    bool IsInitialized() const { return _isInitialized; }

    Q_INVOKABLE virtual void Initialize(bool isActive) = 0;
    Q_INVOKABLE virtual void Activate() = 0;
    Q_INVOKABLE virtual void Deactivate() = 0;

signals:
    void clickEvent(Shell::BaseTabItemController* item);

protected:
    void OnEnabled() override { WhileEnabled(button, &BaseButtonUi::clickEvent, &BaseTabItemController::OnClick); }

    BaseButtonUi* button = nullptr;
    bool _isActive = false;
    bool _isInitialized = false;

private:
    void OnClick();
};

/// A tab item that shows its state in the title and icon of its button.
class TabItemController : public BaseTabItemController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl activeIcon MEMBER activeIcon)
    Q_PROPERTY(QUrl unactiveIcon MEMBER unactiveIcon)
    Q_PROPERTY(QColor activeColor MEMBER activeColor)
    Q_PROPERTY(QColor unactiveColor MEMBER unactiveColor)

public:
    void Initialize(bool isActive) override;
    void Activate() override;
    void Deactivate() override;

private:
    void Show(bool isActive, const QUrl& iconSprite, const QColor& color);

    QUrl activeIcon, unactiveIcon;
    QColor activeColor, unactiveColor;
    Engine::TextWidget* _title = nullptr;
    Engine::ImageWidget* _icon = nullptr;
    bool _hasLookedUp = false;
};

} // namespace Shell
