#include "Search/Page/SearchBarUi.h"

namespace Search {

void SearchBarUi::OnEnabled()
{
    // Both buttons are checked here, so that a bar without one says so once and not at every change.
    Engine::Required(*this, clearButton, "clearButton");
    Engine::Required(*this, sttButton, "sttButton");
    WhileEnabled(inputField, &Engine::TextField::valueChanged, &SearchBarUi::HandleChange);
    WhileEnabled(inputField, &Engine::TextField::submitted, &SearchBarUi::HandleSubmit);
}

void SearchBarUi::HandleChange(const QString& text)
{
    emit OnChangeText(text);
    sttButton->SetActive(text.isEmpty());
    clearButton->SetActive(!text.isEmpty());
}

void SearchBarUi::HandleSubmit(const QString& text)
{
    emit OnSubmit(text);
    DeactivateInputField();
}

} // namespace Search
