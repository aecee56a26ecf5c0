#pragma once

#include "Device/IProcess.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Ui/Controls.h"
#include "Search/Chatbot/ChatbotSearcher.h"
#include "Search/Page/SearchBarUi.h"
#include "Search/Page/SearchHistory.h"
#include "Search/Searcher/ISearcher.h"
#include "Search/SpeechToText/SpeechToTextManager.h"
#include "Shell/Pages/PageHandler.h"

namespace Search {

/// A search page: waits for a pause in typing or speaking, then shows the hits, or else the recent searches.
class SearchManager : public Shell::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* resultItemTemplate MEMBER resultItemTemplate)
    Q_PROPERTY(Engine::UiObject* resultItemParent MEMBER resultItemParent)
    Q_PROPERTY(Engine::UiObject* historyItemParent MEMBER historyItemParent)
    Q_PROPERTY(Engine::UiObject* noResultPanel MEMBER noResultPanel)
    Q_PROPERTY(Search::SpeechToTextManager* speechToText MEMBER speechToText)
    Q_PROPERTY(Engine::UiObject* speechToTextPanel MEMBER speechToTextPanel)
    Q_PROPERTY(Search::SearchBarUi* searchBarUi MEMBER searchBarUi)
    Q_PROPERTY(Engine::UiObject* searchBarPanel MEMBER searchBarPanel)
    Q_PROPERTY(Engine::Button* searchOnChatbotButton MEMBER searchOnChatbotButton)

public:
    void Open() override;
    void Close() override;

    /// Searches only once the text is long enough to find something.
    void ChangeTextSearch(const QString& text);
    Engine::Task<> Search(QString text);
    /// Searches what the bar holds, as submitting it would.
    Q_INVOKABLE void Search()
    {
        Engine::Guarded([this] { Search(Bar().Text()); });
    }

    Q_INVOKABLE void OpenSpeechToText();
    void CloseSpeechToText();
    Q_INVOKABLE void Back();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void ListenToBar();
    void SearchOnChatbot();
    void ClearRows();
    void ResetBody();
    void ShowResult(const SearchResult& result);
    SearchBarUi& Bar() const { return Engine::Required(*this, searchBarUi, "searchBarUi"); }

    QQmlComponent* resultItemTemplate = nullptr;
    Engine::UiObject* resultItemParent = nullptr;
    Engine::UiObject* historyItemParent = nullptr;
    Engine::UiObject* noResultPanel = nullptr;
    SpeechToTextManager* speechToText = nullptr;
    Engine::UiObject* speechToTextPanel = nullptr;
    SearchBarUi* searchBarUi = nullptr;
    Engine::UiObject* searchBarPanel = nullptr;
    Engine::Button* searchOnChatbotButton = nullptr;

    Engine::Injected<Content::IDocumentPresenter> _documentPresenter{this};
    Engine::Injected<Shell::PageHandler> _pageHandler{this};
    Engine::Injected<SearchHistory> _history{this};
    Engine::Injected<SearchResultItemController> _itemController{this};
    Engine::Injected<ChatbotSearcher> _chatbotSearcher{this};
    Engine::Injected<Engine::Assets> _assets{this};
    Engine::Injected<Device::IProcess> _process{this};

    std::unique_ptr<ISearcher> _searcher;
    /// Whether the searcher's set-up ran to its end.
    std::optional<Engine::Task<bool>> _setUp;
    Engine::Cancellation _tokenSource;
    /// To the bar or to the speech panel, never to both.
    Engine::Subscriptions _input;
    Rows _resultItems;
    /// What the shown rows answer; empty when they answer nothing.
    QString _lastSearchText;
};

} // namespace Search
