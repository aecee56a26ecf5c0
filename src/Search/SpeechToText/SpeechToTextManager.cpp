#include "Search/SpeechToText/SpeechToTextManager.h"

#include "Search/Page/SearchManager.h"

namespace Search {
namespace {

constexpr bool PreferOfflineRecognition = false;

} // namespace

void SpeechToTextManager::OnCreated()
{
    _searchFieldPlaceholderText = searchField->Placeholder();
    Controller();
}

SpeechToTextController& SpeechToTextManager::Controller()
{
    if (!_speechToTextController) {
        _speechToTextController = std::make_unique<SpeechToTextController>(_service, _permissions);
        _speechToTextController->Initialize(PreferOfflineRecognition);
    }
    return *_speechToTextController;
}

void SpeechToTextManager::OnEnabled()
{
    const SpeechToTextController* controller = _speechToTextController.get();
    WhileEnabled(controller, &SpeechToTextController::OnPartialTextReceived, &SpeechToTextManager::ShowText);
    WhileEnabled(controller, &SpeechToTextController::OnCompleteTextReceived,
                 [this](const QString& text, std::optional<int>) { ShowText(text); });
    WhileEnabled(controller, &SpeechToTextController::OnReadyToSpeech,
                 [this] { _searchFieldPlaceholderText->SetText("در حال شنیدن..."); });
    // A status is set without notification, so a change is the reader's own text, which replaces the status.
    WhileEnabled(searchField, &Engine::TextField::valueChanged, [this] {
        SetState(_showsStatus, false);
        emit OnSpeech(Text());
    });
    WhileEnabled(searchField, &Engine::TextField::submitted, &SpeechToTextManager::Accept);
    StartRecognition();
}

void SpeechToTextManager::OnUpdate()
{
    SetState(_isServiceAvailable, _speechToTextController->IsServiceAvailable());
    SetState(_isListening, _speechToTextController->IsBusy());

    const bool hasText = !Text().trimmed().isEmpty();
    const bool retry = _isServiceAvailable && !hasText && !_isListening;
    ShowButtons(retry, _isServiceAvailable && hasText);
    if (retry)
        _searchFieldPlaceholderText->SetText("دوباره تلاش کنید");
}

void SpeechToTextManager::Accept()
{
    _speechToTextController->Stop();
    searchManager->CloseSpeechToText();
    // The panel is hidden by now, so nothing hears of this.
    ShowText("");
}

void SpeechToTextManager::Cancel()
{
    _speechToTextController->Stop();
    ShowText("");
    searchManager->CloseSpeechToText();
}

void SpeechToTextManager::Retry()
{
    ShowText("");
    StartRecognition();
}

void SpeechToTextManager::ChangeLanguage(const QString& language)
{
    if (!Controller().Initialize(language, false))
        ShowStatus("Couldn't initialize with language: " + language);
}

void SpeechToTextManager::StartRecognition()
{
    ShowButtons(false, true);
    _speechToTextController->Start(std::bind_front(&SpeechToTextManager::ShowText, this),
                                   [this](const QString& message) {
                                       ShowStatus(message);
                                       ShowButtons(true, false);
                                   });
}

void SpeechToTextManager::ShowText(const QString& text)
{
    SetState(_showsStatus, false);
    searchField->SetText(text);
}

void SpeechToTextManager::ShowStatus(const QString& message)
{
    SetState(_showsStatus, true);
    searchField->SetTextWithoutNotify(message);
}

void SpeechToTextManager::ShowButtons(bool retry, bool accept)
{
    retryButton->SetActive(retry);
    acceptButton->SetActive(accept);
}

void SpeechToTextManager::SetState(bool& flag, bool value)
{
    if (std::exchange(flag, value) != value)
        emit stateChanged();
}

} // namespace Search
