/*
 * Drives a whole search page through its own controls and checks what it shows, logs and stores.
 * Page wraps one created page, finding controls by object name, firing their signals and reading
 * rows back as text, while the fixture opens pages and moves frame time. The permissions, speech
 * service and presenter behind the page are the scripted ones of SearchScene, which a test steers
 * between steps. A search follows its text only after a pause, so a test types, taps or speaks,
 * lets frames pass with Wait and then checks.
 */
#include "Search/Page/SearchManager.h"
#include "SearchScene.h"

using namespace Search;
using Device::PermissionAnswer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The shipped page, as a test sees it.
struct Page {
    template <class T = Engine::UiObject>
    T& Item(const char* name) const
    {
        return *Engine::Ref<T>(root.Object()->findChild<T*>(name));
    }

    bool Shows(const char* name) const { return Item(name).isVisible(); }
    // Emits the signal itself, without a hit test, so it fires on a hidden button too; a test that
    // cares whether the button can be pressed asks Shows first.
    void Tap(const char* name) const { emit Item<Engine::Button>(name).clicked(); }
    Engine::TextField& Bar() const { return Item<Engine::TextField>("searchField"); }
    Engine::TextField& SpeechField() const { return Item<Engine::TextField>("speechField"); }

    /// The texts of each row that a list shows.
    QStringList Rows(const char* list) const
    {
        QStringList rows;
        for (const SearchResultItemUi* row : Item(list).GetComponentsInChildren<SearchResultItemUi>()) {
            QStringList texts;
            for (const Engine::TextWidget* text : row->Owner().GetComponentsInChildren<Engine::TextWidget>())
                texts << text->Text();
            // Hidden rows are left out, so an empty result means that no row is visible, not that
            // no row object exists.
            if (row->Ui().isVisible())
                rows << texts.join('|');
        }
        return rows;
    }

    void TapResult(size_t row) const
    {
        Item("searchResults").GetComponentsInChildren<SearchResultItemUi>().at(row)->Click();
    }

    Engine::SceneObject& root;
    // Initialised from root, so it must stay declared after it.
    SearchManager& manager = *root.GetComponent<SearchManager>();
};

// Title, parent title in brackets and type label, joined as Rows joins them. A hit without a
// parent leaves that place empty, hence the double bar in TyresRow.
const QString OilRow = "Oil|(Care)|دفترچه\u200cی راهنما";
const QString TyresRow = "Tyres||شبیه\u200cساز سه\u200cبعدی";

class SearchPage : public SearchScene {
protected:
    Page Open()
    {
        const Page page{Create("SearchPage { width: 360; height: 640; active: false }")};
        page.manager.Open();
        return page;
    }

    /// Lets frame time pass, with each frame's background work done before the next.
    void Wait(double seconds)
    {
        // Twenty frames make a second: Wait(1.3) is 26 frames of 0.05 s. Rounding keeps a product
        // just beside a whole number from losing a frame.
        for (int frame = 0; frame < qRound(seconds * 20); ++frame) {
            loop.WaitForWorkers();
            Step(1, 0.05);
        }
    }

    void Find(const Page& page, const QString& text)
    {
        // SetText notifies as typing does and so starts the pause before a search. 1.3 s outlast
        // that pause, 0.9 s do not.
        page.Bar().SetText(text);
        Wait(1.3);
    }
};

} // namespace

TEST_F(SearchPage, SearchesOnceAfterAPauseInTyping)
{
    const Page page = Open();
    for (const char* text : {"o", "oi", "oil", "oils", "oil x"}) {
        page.Bar().SetText(text);
        Wait(0.9);
    }
    EXPECT_EQ(log.Count("Found "), 0);
    // "o" and "oi" are shorter than the three characters that typing needs, so they start no wait.
    // "oil" starts one that "oils" cancels, and "oils" one that "oil x" cancels, which makes two.
    // The 0.4 s below then bring "oil x" from 0.9 s to 1.3 s.
    EXPECT_EQ(log.Count("Search operation was cancelled."), 2);
    Wait(0.4);
    EXPECT_THAT(page.Rows("searchResults"), ElementsAre(OilRow, TyresRow));
    EXPECT_TRUE(page.Shows("searchClear") && !page.Shows("searchBySpeech"));

    page.Bar().SetText("oil xy");
    Find(page, "oil x");
    EXPECT_EQ(log.Count("Found "), 1) << "the shown rows answer this text already";
    EXPECT_EQ(page.Rows("searchResults").size(), 2);

    Find(page, "oi");
    EXPECT_FALSE(page.Shows("searchResults") || page.Shows("noResult"));
    emit page.Bar().submitted("oi");
    Wait(1.3);
    EXPECT_TRUE(page.Shows("noResult")) << "submitting has no minimum";

    page.Tap("searchClear");
    EXPECT_TRUE(page.Shows("searchBySpeech") && !page.Shows("searchClear") && !page.Shows("noResult"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(SearchPage, AQueryThatIsRefusedLeavesTheBodyAsItWasAndCanBeTriedAgain)
{
    const Page page = Open();
    Find(page, "oil~2");
    EXPECT_EQ(log.Take("Search failed: "), 1);
    EXPECT_FALSE(page.Shows("noResult") || page.Shows("searchResults"));

    Find(page, "oil");
    emit page.Bar().submitted("oil~2");
    Wait(1.3);
    EXPECT_EQ(log.Take("Search failed: "), 1) << "a refused text is not remembered";
    EXPECT_TRUE(page.Shows("searchResults") && !page.Shows("noResult"));
    // The refused text leaves the results panel up but empties it, so "oil" has to be searched
    // again below although it was the last text to succeed.
    EXPECT_THAT(page.Rows("searchResults"), IsEmpty());

    emit page.Bar().submitted("oil");
    Wait(1.3);
    EXPECT_THAT(page.Rows("searchResults"), ElementsAre(OilRow, TyresRow));
    EXPECT_FALSE(page.Shows("noResult"));
}

TEST_F(SearchPage, ClosingCancelsTheSearchAndTheNextOpeningCanSearch)
{
    const Page page = Open();
    page.Bar().SetText("lamp");
    page.manager.Close();
    Wait(2);
    page.manager.Open();
    EXPECT_EQ(log.Count("Found "), 0);
    EXPECT_EQ(page.Bar().Text(), "");

    Find(page, "oil");
    EXPECT_EQ(page.Rows("searchResults").size(), 2);
}

TEST_F(SearchPage, StoresAnOpenedHitOnceAndShowsItOnEitherPage)
{
    const Page first = Open();
    Find(first, "oil");
    // Row 1 is opened twice. The presenter hears of three openings, but the store keeps two
    // entries, because opening "tyres" again moves it to the front instead of adding it once more.
    for (const size_t row : {1, 0, 1})
        first.TapResult(row);
    EXPECT_THAT(presenter->opened, ElementsAre("tyres#0", "fluids#3", "tyres#0"));
    EXPECT_EQ(settings->saved["RecentSearchKey"], R"({
  "Elements": [
    {
      "ParentTitle": null,
      "Name": "tyres",
      "Title": "Tyres",
      "Index": "0",
      "Type": 1
    },
    {
      "ParentTitle": "Care",
      "Name": "fluids",
      "Title": "Oil",
      "Index": "3",
      "Type": 0
    }
  ]
})");
    first.manager.Close();

    const Page second = Open();
    EXPECT_THAT(second.Rows("recentSearches"), ElementsAre(TyresRow, OilRow));
    // Both pages use the one SearchHistory of the scope, so the page that was closed meanwhile
    // must show the same order.
    second.manager.Close();
    first.manager.Open();
    EXPECT_THAT(first.Rows("recentSearches"), ElementsAre(TyresRow, OilRow));
}

TEST_F(SearchPage, KeepsTheLastEightHitsEvenWhenSavingFails)
{
    settings->isFull = true;
    const Page page = Open();
    Find(page, "lamp");
    for (size_t row = 0; row < 9; ++row)
        page.TapResult(row);
    // Rows reads visible rows, so the recent list has to come back first; a text of blanks does
    // that.
    Find(page, "   ");

    const QStringList rows = page.Rows("recentSearches");
    ASSERT_EQ(rows.size(), 8);
    // The newest opening leads. Row 8, tapped last, is lamp1; eight openings back is row 1, lamp8;
    // row 0, tapped first, has dropped out.
    EXPECT_TRUE(rows.front().startsWith("lamp1|") && rows.back().startsWith("lamp8|")) << rows;
    EXPECT_EQ(log.Count("Error saving Recent Searches: "), 9);
}

TEST_F(SearchPage, OpensWhateverIsStored)
{
    // Broken JSON or a wrong shape costs the whole list and logs one error. A bad element costs
    // just itself: "Poster" is logged, and the entry beside it still shows. An unknown number such
    // as 7 is no error.
    const struct {
        const char* stored;
        int rows;
        int errors;
    } cases[] = {
        {"", 0, 0},
        {"null", 0, 0},
        {"{}", 0, 0},
        {R"({"Elements": [)", 0, 1},
        {R"({"Elements": 5})", 0, 1},
        {"[1]", 0, 1},
        {R"({"Elements": [null, {"name": "a", "Type": 7}, {}]})", 2, 0},
        {R"({"Elements": [{"Type": "Poster"}, {"Name": "a", "Type": 2}]})", 1, 1},
        {R"({"Elements": [{"Type": 1e300}, {"Type": -1e300}, {"Type": 3.5}, {"Type": "1"}, {"Type": 1.0}]})", 1, 4},
    };
    for (const auto& [stored, rows, errors] : cases) {
        // The history outlives the page of each case, so opening has to read the key afresh for
        // these rows to appear.
        settings->values["RecentSearchKey"] = stored;
        const Page page = Open();
        EXPECT_EQ(page.Rows("recentSearches").size(), rows) << stored;
        EXPECT_EQ(page.Shows("recentSearches"), rows > 0) << stored;
        EXPECT_EQ(log.Take("Error loading Recent Searches: "), errors) << stored;
        page.manager.Close();
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(SearchPage, SpeechSearchesItsLastTextAndAcceptingStartsNoSecondSearch)
{
    const Page page = Open();
    page.Tap("searchBySpeech");
    // Permission is granted from the start, so the tap reaches the service without a frame in
    // between and the listener is already set.
    speech->listener->OnReadyForSpeech();
    Wait(0.1);
    EXPECT_EQ(page.SpeechField().Placeholder()->Text(), "در حال شنیدن...");
    EXPECT_FALSE(page.Shows("speechAccept") || page.Shows("speechRetry") || page.Shows("searchField"));

    for (const char* text : {"lamp", "tyres", "oil"}) {
        speech->listener->OnPartialResultReceived(text);
        // 0.7 s is shorter than the pause, so each partial text replaces the wait of the one
        // before it.
        Wait(0.7);
    }
    ASSERT_TRUE(page.Shows("speechAccept"));
    page.Tap("speechAccept");
    // "oil" was heard 0.7 s ago, so 0.6 s more complete its 1.3 s. Had accepting begun the pause
    // anew, no rows would show yet.
    Wait(0.6);
    EXPECT_FALSE(speech->IsBusy());
    EXPECT_EQ(page.Bar().Text(), "oil");
    EXPECT_THAT(page.Rows("searchResults"), ElementsAre(OilRow, TyresRow));
    EXPECT_EQ(log.Count("Found "), 1);
}

TEST_F(SearchPage, AStatusMessageIsNotRecognisedText)
{
    permissions->answer = PermissionAnswer::Denied;
    const Page page = Open();
    page.Tap("searchBySpeech");
    Wait(1.3);
    EXPECT_EQ(page.SpeechField().Text(), "Permission is denied!");
    EXPECT_TRUE(page.Shows("speechRetry") && !page.Shows("speechAccept"));

    // The field's text is a status that the panel put there, so submitting it unchanged must pass
    // nothing on to the search bar.
    emit page.SpeechField().submitted(page.SpeechField().Text());
    Wait(1.3);
    EXPECT_EQ(page.Bar().Text(), "");

    permissions->answer = PermissionAnswer::Granted;
    speech->isAvailable = false;
    page.Tap("searchBySpeech");
    Wait(1.3);
    EXPECT_EQ(page.SpeechField().Text(), "Couldn't start speech recognition session!");
    EXPECT_FALSE(page.Shows("speechRetry") || page.Shows("speechAccept"));
    page.Tap("speechCancel");
    EXPECT_TRUE(page.Shows("searchField"));
    EXPECT_EQ(log.Count("Found "), 0);

    // What the reader types over a status is text.
    permissions->answer = PermissionAnswer::Denied;
    page.Tap("searchBySpeech");
    Wait(1.3);
    page.SpeechField().SetText("lamp");
    emit page.SpeechField().submitted(page.SpeechField().Text());
    Wait(1.3);
    EXPECT_EQ(page.Bar().Text(), "lamp");
}

TEST_F(SearchPage, ClosingWhileListeningStopsAndReopensOnAWorkingBar)
{
    const Page page = Open();
    page.Tap("searchBySpeech");
    speech->listener->OnPartialResultReceived("lamp");
    page.manager.Close();
    EXPECT_FALSE(speech->IsBusy());

    // Without an answer the request stays pending, so the page closes in the middle of it and the
    // grant arrives when nobody listens any more.
    permissions->answer.reset();
    page.manager.Open();
    page.Tap("searchBySpeech");
    page.manager.Close();
    permissions->answer = PermissionAnswer::Granted;
    Wait(0.2);
    EXPECT_FALSE(speech->IsBusy()) << "a late permission must not switch the microphone on";

    page.manager.Open();
    EXPECT_TRUE(page.Shows("searchField"));
    // Drops the cancellations logged so far, so that the count below covers this one search.
    log.Take("cancelled");
    Find(page, "oil");
    EXPECT_EQ(page.Rows("searchResults").size(), 2);
    EXPECT_EQ(log.Count("cancelled"), 0) << "a second handler would cancel the first one's wait";
}

TEST_F(SearchPage, ASearchButtonSearchesTheBarAsSubmittingWould)
{
    const Page page = Open();
    page.Bar().SetText("oi");
    Wait(1.3);
    EXPECT_FALSE(page.Shows("noResult"));
    QMetaObject::invokeMethod(&page.manager, "Search");
    Wait(1.3);
    EXPECT_TRUE(page.Shows("noResult"));

    // The field sends no change notice here, so the rows below can come only from the call to
    // Search.
    page.Bar().SetTextWithoutNotify("oil");
    QMetaObject::invokeMethod(&page.manager, "Search");
    Wait(1.3);
    EXPECT_THAT(page.Rows("searchResults"), ElementsAre(OilRow, TyresRow));
}

TEST_F(SearchPage, AnotherLanguageThatTheServiceRefusesIsSaidInTheFieldAndSearchesNothing)
{
    const Page page = Open();
    auto& panel = *page.root.Object()->findChild<SpeechToTextManager*>();
    speech->refusedLanguage = "xx-XX";
    for (const char* language : {"en-GB", "xx-XX"})
        QMetaObject::invokeMethod(&panel, "ChangeLanguage", Q_ARG(QString, language));
    EXPECT_THAT(speech->languages, ElementsAre("fa-IR", "en-GB", "xx-XX"));
    EXPECT_EQ(page.SpeechField().Text(), "Couldn't initialize with language: xx-XX");
    // The refusal stands in the field as a status, while the panel's own Text, which is what
    // counts as recognised, stays empty.
    EXPECT_EQ(panel.Text(), "");
    Wait(1.3);
    EXPECT_EQ(log.Count("Found "), 0);
}

TEST_F(SearchPage, TheSpeechControllerTellsOfEachStepOfARun)
{
    SpeechToTextController controller(speech, permissions);
    // One list for all three signals, so their order is checked too. A failed start reports its
    // message through OnStart; a successful one reports an empty text.
    QStringList told;
    QObject::connect(&controller, &SpeechToTextController::OnStart,
                     [&](const QString& text) { told << "start " + text; });
    QObject::connect(&controller, &SpeechToTextController::OnSpeechBegin, [&] { told << "begin"; });
    QObject::connect(&controller, &SpeechToTextController::OnCompleteTextReceived,
                     [&](const QString& text, std::optional<int> error) {
                         told << "final " + text + (error ? " " + QString::number(*error) : QString());
                     });
    EXPECT_TRUE(controller.Initialize(false));
    speech->isAvailable = false;
    controller.Start([](const QString&) {}, [](const QString&) {});
    speech->isAvailable = true;
    controller.Start([](const QString&) {}, [](const QString&) {});
    Wait(0.1);
    speech->listener->OnBeginningOfSpeech();
    speech->listener->OnResultReceived("روغن", 7);
    speech->listener->OnResultReceived("روغن", std::nullopt);
    EXPECT_THAT(told, ElementsAre("start Couldn't start speech recognition session!", "start ", "begin", "final روغن 7",
                                  "final روغن"));
    EXPECT_EQ(log.Count("OnResultReceived: روغن --- Error: 7"), 1);
}
