#pragma once

#include "Engine/Ui/Controls.h"
#include "Engine/Ui/Graphics.h"

namespace Shell {

/// What push buttons and toggles share: the click that the screens listen to.
class BaseButtonUi : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS

signals:
    void clickEvent();

protected:
    void OnClick() { emit clickEvent(); }
};

/// Announces the clicks of `button`, or else of the push button that carries it.
class ClickButtonUi : public BaseButtonUi {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* button MEMBER _button)

public:
    Engine::Button& Button() const;

    /// Presses the button from code, even when the user could not.
    void Click() const { emit Button().clicked(); }

protected:
    void OnCreated() override;

private:
    Engine::Button* _button = nullptr;
};

/// A push button with an icon.
class ButtonUi : public ClickButtonUi {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::ImageWidget* icon MEMBER icon)

public:
    Engine::ImageWidget* Icon() const { return icon; }

private:
    Engine::ImageWidget* icon = nullptr;
};

} // namespace Shell
