#pragma once

#include "Engine/Ui/TextField.h"
#include "Search/SpeechToText/SpeechToTextController.h"

namespace Search {

class SearchManager;

/// The speech panel, which listens from the moment it is shown. Its field shows what was heard, or else why nothing
/// can be; such a status message never counts as text.
class SpeechToTextManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("Search/Page/SearchManager.h")
    Q_PROPERTY(Search::SearchManager* searchManager MEMBER searchManager)
    Q_PROPERTY(Engine::TextField* searchField MEMBER searchField)
    Q_PROPERTY(Engine::UiObject* retryButton MEMBER retryButton)
    Q_PROPERTY(Engine::UiObject* acceptButton MEMBER acceptButton)
    Q_PROPERTY(bool showsStatus MEMBER _showsStatus NOTIFY stateChanged)
    Q_PROPERTY(bool isListening MEMBER _isListening NOTIFY stateChanged)
    Q_PROPERTY(bool isServiceAvailable MEMBER _isServiceAvailable NOTIFY stateChanged)

public:
    QString Text() const { return _showsStatus ? QString() : Field().Text(); }

    Q_INVOKABLE void Accept();
    Q_INVOKABLE void Cancel();
    Q_INVOKABLE void Retry();
    /// Listens in another language from now on, and says so in the field when the service cannot.
    Q_INVOKABLE void ChangeLanguage(const QString& language);

signals:
    void OnSpeech(const QString& text);
    void stateChanged();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;

private:
    /// Made on first use, since a scene may change the language before the panel is first shown.
    SpeechToTextController& Controller();
    void StartRecognition();
    void ShowText(const QString& text);
    void ShowStatus(const QString& message);
    void ShowButtons(bool retry, bool accept);
    void SetState(bool& flag, bool value);
    /// The field's placeholder gives hints; a field without one shows none.
    void SetHint(const QString& hint);
    Engine::TextField& Field() const { return Engine::Required(*this, searchField, "searchField"); }

    SearchManager* searchManager = nullptr;
    Engine::TextField* searchField = nullptr;
    Engine::UiObject* retryButton = nullptr;
    Engine::UiObject* acceptButton = nullptr;

    Engine::Injected<Device::ISpeechService> _service{this};
    Engine::Injected<Device::IPermissions> _permissions{this};
    std::unique_ptr<SpeechToTextController> _speechToTextController;
    Engine::Ref<Engine::TextWidget> _searchFieldPlaceholderText;
    bool _showsStatus = false;
    bool _isListening = false;
    bool _isServiceAvailable = true;
};

} // namespace Search
