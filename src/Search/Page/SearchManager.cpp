/*
 * Runs the search page: text from the bar or from speech leads to a delayed search, and its hits
 * become rows. Either the bar or speech is connected as input, not both, and one token source
 * covers the searches, so a newer text cancels the older one. The body shows the history until a
 * result replaces it, and returns to it when the text is emptied. Hits go into the history, and
 * the bar's text can also be sent to the chatbot.
 */
#include "Search/Page/SearchManager.h"

#include "Engine/Log.h"
#include "Search/Searcher/FullTextSearcher.h"

namespace Search {
namespace {

using Engine::Log;

constexpr double SearchDelay = 1;
// Applies to typing only; submitted and spoken text goes to `Search` at any length.
constexpr int MinSearchCharCount = 3;

} // namespace

void SearchManager::OnCreated()
{
    _searcher = std::make_unique<FullTextSearcher>(*_assets, _process->DataFolder());
    // The task is kept so that `Open` can tell whether the set-up ended without success.
    _setUp = _searcher->Initialize(*this);
    _history->Initialize(_itemController, historyItemParent);
}

void SearchManager::OnEnabled()
{
    ListenToBar();
    WhileEnabled(searchOnChatbotButton, &Engine::Button::clicked, &SearchManager::SearchOnChatbot);
}

void SearchManager::OnDisabled()
{
    // The input is cut before the search is cancelled, so no late text can start another one.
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
    Engine::Required(*this, resultItemTemplate, "resultItemTemplate");
    Engine::Required(*this, resultItemParent, "resultItemParent");
    Engine::Required(*this, historyItemParent, "historyItemParent");
    Engine::Required(*this, noResultPanel, "noResultPanel");
    SearchBarUi& bar = Bar();
    PageController::Open();
    // The searcher sets itself up while this page shows; a set-up that a close cut short starts over.
    if (_setUp && _setUp->IsDone() && !_setUp->Result())
        _setUp = _searcher->Initialize(*this);
    // Both services are shared, and another search page may have used them since.
    _itemController->Initialize(resultItemTemplate, _documentPresenter);
    _history->SetItemParent(historyItemParent);
    // Comes after the two services are set, because it builds the history rows with them.
    ResetBody();
    bar.ActivateInputField();
}

void SearchManager::Close()
{
    // The page always reopens on its bar, and the microphone must not stay on behind another page. An open that found
    // a part missing has said so.
    if (speechToText && speechToTextPanel && speechToTextPanel->IsActive())
        speechToText->Cancel();
    _lastSearchText.clear();
    if (searchBarUi) {
        searchBarUi->ClearText();
        searchBarUi->DeactivateInputField();
    }
    PageController::Close();
}

void SearchManager::Back()
{
    Engine::Guarded([this] { _pageHandler->Back(); });
}

void SearchManager::ChangeTextSearch(const QString& text)
{
    // A short text counts as empty, which removes the rows and brings the history back: "ab"
    // resets the body, "abc" searches.
    Search(text.size() < MinSearchCharCount ? QString() : text);
}

Engine::Task<> SearchManager::Search(QString text)
{
    // Restarted before any test, so an emptied or unchanged text also stops the search under way.
    // Going from a shown "abc" to "abcd" and back within the delay ends the wait and keeps the
    // rows of "abc".
    const std::stop_token stop = _tokenSource.Restart();
    try {
        if (text.trimmed().isEmpty()) {
            ClearRows();
            ResetBody();
        } else if (text != _lastSearchText) {
            // Each change starts this wait again, so a word typed quickly leads to one search. The
            // old rows stay until the wait is over.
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
    Engine::Guarded([this] {
        // The parts are all fetched before the first change, so a missing one cannot leave the
        // panels half switched.
        SpeechToTextManager& speech = Engine::Required(*this, speechToText, "speechToText");
        Engine::UiObject& speechPanel = Engine::Required(*this, speechToTextPanel, "speechToTextPanel");
        Engine::UiObject& barPanel = Engine::Required(*this, searchBarPanel, "searchBarPanel");
        SearchBarUi& bar = Bar();
        _input.Clear();
        bar.DeactivateInputField();
        barPanel.SetActive(false);
        speechPanel.SetActive(true);
        _input.Add(&speech, &SpeechToTextManager::OnSpeech, this, qOverload<QString>(&SearchManager::Search));
    });
}

void SearchManager::CloseSpeechToText()
{
    SpeechToTextManager& speech = Engine::Required(*this, speechToText, "speechToText");
    Engine::UiObject& speechPanel = Engine::Required(*this, speechToTextPanel, "speechToTextPanel");
    Engine::UiObject& barPanel = Engine::Required(*this, searchBarPanel, "searchBarPanel");
    SearchBarUi& bar = Bar();
    _input.Clear();
    barPanel.SetActive(true);
    speechPanel.SetActive(false);
    // Written while the bar is still disconnected, so that the spoken text does not count as
    // typing and start a search.
    bar.SetText(speech.Text());
    ListenToBar();
}

void SearchManager::ListenToBar()
{
    // Ends the speech input, and keeps a repeated call from connecting the bar twice.
    _input.Clear();
    _input.Add(searchBarUi, &SearchBarUi::OnChangeText, this, &SearchManager::ChangeTextSearch);
    _input.Add(searchBarUi, &SearchBarUi::OnSubmit, this, qOverload<QString>(&SearchManager::Search));
}

void SearchManager::SearchOnChatbot()
{
    const QString text = Bar().Text();
    // Trimming serves this test only; the text is sent as it was typed.
    if (text.trimmed().isEmpty())
        Log::Info("Search query is empty, cannot send to chatbot.");
    else
        _chatbotSearcher->OpenChatbotWithQueryAsync(text);
}

void SearchManager::ClearRows()
{
    // The remembered text stands for the rows on show, so both go together. Otherwise the same
    // text would be skipped as already searched, with no rows to show for it.
    _lastSearchText.clear();
    _resultItems.Clear();
}

void SearchManager::ResetBody()
{
    Engine::Required(*this, noResultPanel, "noResultPanel").SetActive(false);
    Engine::Required(*this, resultItemParent, "resultItemParent").SetActive(false);
    _history->TryToShow();
}

void SearchManager::ShowResult(const SearchResult& result)
{
    Engine::UiObject& panel = Engine::Required(*this, noResultPanel, "noResultPanel");
    Engine::UiObject& rows = Engine::Required(*this, resultItemParent, "resultItemParent");
    _history->Hide();
    // With no hits the panel shows and the rows' container is hidden; with one or more it is the
    // other way round.
    panel.SetActive(result.Elements.empty());
    rows.SetActive(!result.Elements.empty());
    // Handed to each row as its click action, so a hit enters the history when it is chosen and
    // not when it is found.
    const ClickAction remember = std::bind_front(&SearchHistory::AddItem, Engine::Ref<SearchHistory>(_history));
    for (const SearchModel& element : result.Elements)
        _resultItems.Add(_itemController->Create(element, resultItemParent, remember));
}

} // namespace Search
