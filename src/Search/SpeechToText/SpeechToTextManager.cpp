/*
 * Drives the speech panel: enabling it starts a recognition, what is heard goes into the field,
 * and accepting or cancelling closes it through the search manager. The field holds either text or
 * a status message, and _showsStatus tells which. OnUpdate asks the controller for its state and
 * sets the flags and buttons from it.
 */
#include "Search/SpeechToText/SpeechToTextManager.h"

#include "Search/Page/SearchManager.h"

namespace Search {
namespace {

constexpr bool PreferOfflineRecognition = false;

} // namespace

void SpeechToTextManager::OnCreated()
{
    // Makes sure that the controller exists, since OnEnabled and OnUpdate use the pointer
    // directly.
    Controller();
    _searchFieldPlaceholderText = Field().Placeholder();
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
    // The error code is dropped here. If the final text is empty, OnUpdate offers a retry once the
    // service is idle.
    WhileEnabled(controller, &SpeechToTextController::OnCompleteTextReceived,
                 [this](const QString& text, std::optional<int>) { ShowText(text); });
    WhileEnabled(controller, &SpeechToTextController::OnReadyToSpeech, [this] { SetHint("در حال شنیدن..."); });
    // A status is set without notification, so a change is the reader's own text, which replaces the status.
    WhileEnabled(searchField, &Engine::TextField::valueChanged, [this] {
        // The flag has to fall first, because Text() gives the empty text while a status shows.
        SetState(_showsStatus, false);
        emit OnSpeech(Text());
    });
    WhileEnabled(searchField, &Engine::TextField::submitted, &SpeechToTextManager::Accept);
    // Comes last, so that the signals are connected before the service reports anything.
    StartRecognition();
}

void SpeechToTextManager::OnUpdate()
{
    SetState(_isServiceAvailable, _speechToTextController->IsServiceAvailable());
    SetState(_isListening, _speechToTextController->IsBusy());

    const bool hasText = !Text().trimmed().isEmpty();
    // With the service available, text shows the accept button, and no text while idle shows
    // retry. No text while listening shows neither, and so does an unavailable service. A status
    // counts as no text, so it allows a retry.
    const bool retry = _isServiceAvailable && !hasText && !_isListening;
    ShowButtons(retry, _isServiceAvailable && hasText);
    if (retry)
        SetHint("دوباره تلاش کنید");
}

void SpeechToTextManager::Accept()
{
    Engine::Guarded([this] {
        Controller().Stop();
        Engine::Required(*this, searchManager, "searchManager").CloseSpeechToText();
        // The panel is hidden by now, so nothing hears of this.
        ShowText("");
    });
}

void SpeechToTextManager::Cancel()
{
    Engine::Guarded([this] {
        Controller().Stop();
        // Cleared while the panel still listens to its field, unlike in Accept, so the change goes
        // out through OnSpeech.
        ShowText("");
        Engine::Required(*this, searchManager, "searchManager").CloseSpeechToText();
    });
}

void SpeechToTextManager::Retry()
{
    Engine::Guarded([this] {
        ShowText("");
        StartRecognition();
    });
}

void SpeechToTextManager::ChangeLanguage(const QString& language)
{
    Engine::Guarded([&] {
        if (!Controller().Initialize(language, false))
            ShowStatus("Couldn't initialize with language: " + language);
    });
}

void SpeechToTextManager::StartRecognition()
{
    ShowButtons(false, true);
    // On success the callback gets the empty text, so ShowText clears whatever the field held
    // before.
    Controller().Start(std::bind_front(&SpeechToTextManager::ShowText, this), [this](const QString& message) {
        ShowStatus(message);
        ShowButtons(true, false);
    });
}

void SpeechToTextManager::ShowText(const QString& text)
{
    // Set before the field changes, since the change handler reads Text().
    SetState(_showsStatus, false);
    Field().SetText(text);
}

void SpeechToTextManager::ShowStatus(const QString& message)
{
    SetState(_showsStatus, true);
    // With a notification, the change handler would clear the flag and pass the message on as
    // speech.
    Field().SetTextWithoutNotify(message);
}

void SpeechToTextManager::ShowButtons(bool retry, bool accept)
{
    Engine::UiObject& retryObject = Engine::Required(*this, retryButton, "retryButton");
    Engine::UiObject& acceptObject = Engine::Required(*this, acceptButton, "acceptButton");
    retryObject.SetActive(retry);
    acceptObject.SetActive(accept);
}

void SpeechToTextManager::SetHint(const QString& hint)
{
    if (_searchFieldPlaceholderText)
        _searchFieldPlaceholderText->SetText(hint);
}

void SpeechToTextManager::SetState(bool& flag, bool value)
{
    // The exchange stores the new value and gives the old one, so the signal goes out only on a
    // real change, however often OnUpdate repeats a value.
    if (std::exchange(flag, value) != value)
        emit stateChanged();
}

} // namespace Search
