#pragma once

#include "Engine/Ui/Graphics.h"

namespace Engine {

/// An editable line. `input` is the `TextInput` that shows and edits it. Looks follow `text`; `valueChanged` is the
/// event, and can be left out.
class TextField : public UiObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)
    Q_PROPERTY(QQuickItem* input MEMBER input)
    Q_PROPERTY(Engine::TextWidget* placeholder MEMBER placeholder)

public:
    QString Text() const { return _text; }
    void SetText(const QString& text) { Set(text, true); }
    void SetTextWithoutNotify(const QString& text) { Set(text, false); }

    TextWidget* Placeholder() const { return placeholder; }
    void SetFocused(bool isFocused);

signals:
    void textChanged();
    void valueChanged(const QString& text);
    void submitted(const QString& text);

protected:
    void componentComplete() override;

private:
    void Set(const QString& text, bool withNotify);

    QString _text;
    QQuickItem* input = nullptr;
    TextWidget* placeholder = nullptr;
};

} // namespace Engine
