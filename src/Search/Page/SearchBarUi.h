/*
 * Declares the bar around the search field, which passes typing and submitting on as signals and
 * shows one of two buttons depending on whether the field is empty. Text and focus go straight to
 * the field, so the bar keeps no copy of either.
 */
#pragma once

#include "Engine/Ui/TextField.h"

namespace Search {

/// The search field, with a speech button while it is empty and a clear button otherwise.
class SearchBarUi : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::UiObject* clearButton MEMBER clearButton)
    Q_PROPERTY(Engine::UiObject* sttButton MEMBER sttButton)
    Q_PROPERTY(Engine::TextField* inputField MEMBER inputField)

public:
    QString Text() const { return Field().Text(); }
    void SetText(const QString& text) { Field().SetText(text); }
    Q_INVOKABLE void ClearText()
    {
        Engine::Guarded([this] { SetText(""); });
    }

    void ActivateInputField() { Field().SetFocused(true); }
    void DeactivateInputField() { Field().SetFocused(false); }

signals:
    void OnChangeText(const QString& text);
    // Sent before the field gives up its focus.
    void OnSubmit(const QString& text);

protected:
    void OnEnabled() override;

private:
    void HandleChange(const QString& text);
    void HandleSubmit(const QString& text);
    // Checked at each use, so a missing field is reported under its property name.
    Engine::TextField& Field() const { return Engine::Required(*this, inputField, "inputField"); }

    Engine::UiObject* clearButton = nullptr;
    Engine::UiObject* sttButton = nullptr;
    Engine::TextField* inputField = nullptr;
};

} // namespace Search
