/*
 * Forwards the engine button's clicks to the shared click signal and fills in titles and icons,
 * skipping widgets that are not set.
 */
#include "Shell/Buttons/ButtonUi.h"

namespace Shell {

// The fallback lookup is not stored and runs on each call. `Click` emits the signal that
// `OnCreated` listens to, so presses from code and from the user take the same path.
Engine::Button& ClickButtonUi::Button() const
{
    return *Engine::Ref<Engine::Button>(_button ? _button : GetComponent<Engine::Button>());
}

void ClickButtonUi::OnCreated()
{
    Engine::Listen(&Button(), &Engine::Button::clicked, this, [this] { OnClick(); });
}

void CurveCornerButtonUi::SetData(const QString& titleText)
{
    if (title)
        title->SetText(titleText);
}

void CurveCornerWithIconButtonUi::SetData(const QString& titleText, const QUrl& iconSprite)
{
    CurveCornerButtonUi::SetData(titleText);
    if (icon)
        icon->SetSource(iconSprite);
}

void ListButtonUi::SetData(const QString& titleText, const QString& subTitleText, const QUrl& iconSprite)
{
    if (icon)
        icon->SetSource(iconSprite);
    if (title)
        title->SetText(titleText);
    if (subTitle)
        subTitle->SetText(subTitleText);
}

} // namespace Shell
