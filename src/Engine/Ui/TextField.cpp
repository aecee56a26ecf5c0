/*
 * Holds the text and keeps the editor in step with it: typing arrives through textEdited, and
 * changes from code are pushed to the editor by the same Set.
 */
#include "Engine/Ui/TextField.h"

#include <private/qquicktextinput_p.h>

namespace Engine {

void TextField::SetFocused(bool isFocused)
{
    if (input && isFocused)
        input->forceActiveFocus();
    else if (input)
        input->setFocus(false);
}

void TextField::componentComplete()
{
    UiObject::componentComplete();
    if (auto* editor = qobject_cast<QQuickTextInput*>(input)) {
        // Qt emits textEdited for the user's edits but not for setText, so writing back to the
        // editor causes no loop.
        connect(editor, &QQuickTextInput::textEdited, this, [this, editor] { SetText(editor->text()); });
        connect(editor, &QQuickTextInput::accepted, this, [this] { emit submitted(Text()); });
    }
}

void TextField::Set(const QString& text, bool withNotify)
{
    if (std::exchange(_text, text) == text)
        return;
    if (auto* editor = qobject_cast<QQuickTextInput*>(input))
        editor->setText(text);
    emit textChanged();
    if (withNotify)
        emit valueChanged(Text());
}

} // namespace Engine
