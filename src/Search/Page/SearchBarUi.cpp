#include "Search/Page/SearchBarUi.h"

namespace Search {

void SearchBarUi::OnEnabled()
{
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
