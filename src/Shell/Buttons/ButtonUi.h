#pragma once

#include "Engine/Ui/Controls.h"
#include "Engine/Ui/Graphics.h"

namespace Shell {

/// Read access to a widget's label and picture, for whoever restyles it.
class ITextComponentUi {
public:
    virtual ~ITextComponentUi() = default;
    virtual Engine::TextWidget* Text() const = 0;
};

class IImageComponentUi {
public:
    virtual ~IImageComponentUi() = default;
    virtual Engine::ImageWidget* Image() const = 0;
};

class ITextImageComponentUi : public virtual ITextComponentUi, public IImageComponentUi {};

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

/// A rounded push button with a title.
class CurveCornerButtonUi : public ClickButtonUi, public virtual ITextComponentUi {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::TextWidget* title MEMBER title)

public:
    Engine::TextWidget* Text() const override { return title; }
    Q_INVOKABLE void SetData(const QString& titleText);

private:
    Engine::TextWidget* title = nullptr;
};

/// A rounded push button with a title and an icon.
class CurveCornerWithIconButtonUi : public CurveCornerButtonUi, public ITextImageComponentUi {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::ImageWidget* icon MEMBER icon)

public:
    Engine::TextWidget* Text() const override { return CurveCornerButtonUi::Text(); }
    Engine::ImageWidget* Image() const override { return icon; }
    Q_INVOKABLE void SetData(const QString& titleText, const QUrl& iconSprite);

private:
    Engine::ImageWidget* icon = nullptr;
};

/// A row of a list: icon, title and a line below it.
class ListButtonUi : public ClickButtonUi {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::ImageWidget* icon MEMBER icon)
    Q_PROPERTY(Engine::TextWidget* title MEMBER title)
    Q_PROPERTY(Engine::TextWidget* subTitle MEMBER subTitle)

public:
    Q_INVOKABLE void SetData(const QString& titleText, const QString& subTitleText, const QUrl& iconSprite);

private:
    Engine::ImageWidget* icon = nullptr;
    Engine::TextWidget* title = nullptr;
    Engine::TextWidget* subTitle = nullptr;
};

} // namespace Shell
