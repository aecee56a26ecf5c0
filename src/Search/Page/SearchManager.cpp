#include "Search/Page/SearchManager.h"

#include "Engine/Log.h"
#include "Search/Searcher/FullTextSearcher.h"

namespace Search {
namespace {

using Engine::Log;

constexpr double SearchDelay = 1;
constexpr int MinSearchCharCount = 3;

} // namespace

void SearchManager::OnCreated()
{
    _searcher = std::make_unique<FullTextSearcher>(*_assets, _process->DataFolder());
    _searcher->Initialize();
    _history->Initialize(_itemController, historyItemParent);
}

void SearchManager::OnEnabled()
{
    ListenToBar();
    WhileEnabled(searchOnChatbotButton, &Engine::Button::clicked, &SearchManager::SearchOnChatbot);
}

void SearchManager::OnDisabled()
{
    _input.Clear();
    _tokenSource.Cancel();
    _documentPresenter->Cancel();
}

void SearchManager::OnDestroyed()
{
    if (_searcher)
        _searcher->Dispose();
}

void SearchManager::Open()
{
    PageController::Open();
    // Both services are shared, and another search page may have used them since.
    _itemController->Initialize(resultItemTemplate, _documentPresenter);
    _history->SetItemParent(historyItemParent);
    ResetBody();
    searchBarUi->ActivateInputField();
}

void SearchManager::Close()
{
    // The page always reopens on its bar, and the microphone must not stay on behind another page.
    if (speechToTextPanel->IsActive())
        speechToText->Cancel();
    _lastSearchText.clear();
    searchBarUi->ClearText();
    searchBarUi->DeactivateInputField();
    PageController::Close();
}

void SearchManager::Back()
{
    Engine::Guarded([this] { _pageHandler->Back(); });
}

void SearchManager::ChangeTextSearch(const QString& text)
{
    Search(text.size() < MinSearchCharCount ? QString() : text);
}

Engine::Task<> SearchManager::Search(QString text)
{
    const std::stop_token stop = _tokenSource.Restart();
    try {
        if (text.trimmed().isEmpty()) {
            ClearRows();
            ResetBody();
        } else if (text != _lastSearchText) {
            co_await Engine::Delay(SearchDelay, stop);
            ClearRows();
            // Without a result (not ready, refused, cancelled or failed, which the searcher has logged) the body
            // stays as it is, and the text is not remembered.
            if (const std::optional<SearchResult> result = co_await _searcher->SearchAsync(text, stop)) {
                ShowResult(*result);
                _lastSearchText = text;
            }
        }
    } catch (const Engine::Cancelled&) {
        Log::Info("Search operation was cancelled.");
    } catch (const std::exception& error) {
        Log::Error("Search failed: " + Engine::MessageOf(error));
    }
}

void SearchManager::OpenSpeechToText()
{
    _input.Clear();
    searchBarUi->DeactivateInputField();
    searchBarPanel->SetActive(false);
    speechToTextPanel->SetActive(true);
    _input.Add(speechToText, &SpeechToTextManager::OnSpeech, this, qOverload<QString>(&SearchManager::Search));
}

void SearchManager::CloseSpeechToText()
{
    _input.Clear();
    searchBarPanel->SetActive(true);
    speechToTextPanel->SetActive(false);
    searchBarUi->SetText(speechToText->Text());
    ListenToBar();
}

void SearchManager::ListenToBar()
{
    _input.Clear();
    _input.Add(searchBarUi, &SearchBarUi::OnChangeText, this, &SearchManager::ChangeTextSearch);
    _input.Add(searchBarUi, &SearchBarUi::OnSubmit, this, qOverload<QString>(&SearchManager::Search));
}

void SearchManager::SearchOnChatbot()
{
    const QString text = searchBarUi->Text();
    if (text.trimmed().isEmpty())
        Log::Info("Search query is empty, cannot send to chatbot.");
    else
        _chatbotSearcher->OpenChatbotWithQueryAsync(text);
}

void SearchManager::ClearRows()
{
    _lastSearchText.clear();
    _resultItems.Clear();
}

void SearchManager::ResetBody()
{
    noResultPanel->SetActive(false);
    resultItemParent->SetActive(false);
    _history->TryToShow();
}

void SearchManager::ShowResult(const SearchResult& result)
{
    _history->Hide();
    noResultPanel->SetActive(result.Elements.empty());
    resultItemParent->SetActive(!result.Elements.empty());
    const ClickAction remember = std::bind_front(&SearchHistory::AddItem, Engine::Ref<SearchHistory>(_history));
    for (const SearchModel& element : result.Elements)
        _resultItems.Add(_itemController->Create(element, resultItemParent, remember));
}

} // namespace Search
