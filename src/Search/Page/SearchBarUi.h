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
    QString Text() const { return inputField->Text(); }
    void SetText(const QString& text) { inputField->SetText(text); }
    Q_INVOKABLE void ClearText() { SetText(""); }

    void ActivateInputField() { inputField->SetFocused(true); }
    void DeactivateInputField() { inputField->SetFocused(false); }

signals:
    void OnChangeText(const QString& text);
    void OnSubmit(const QString& text);

protected:
    void OnEnabled() override;

private:
    void HandleChange(const QString& text);
    void HandleSubmit(const QString& text);

    Engine::UiObject* clearButton = nullptr;
    Engine::UiObject* sttButton = nullptr;
    Engine::TextField* inputField = nullptr;
};

} // namespace Search
