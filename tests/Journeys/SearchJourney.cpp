/*
 * Follows a query from the search field to where its answer lives: a section of the manual, an
 * item of the simulation, a warning lamp or the assistant. Native items are found and tapped
 * through the journey, while the web pages are asked by running JavaScript in them and comparing
 * the text that comes back. The tests keep state between steps: recent searches outlive a new
 * launch, and the assistant's conversation grows until its page starts over. The counts of answers
 * therefore hold only in the order in which the steps stand.
 */
#include "Device/WebView.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/TextField.h"
#include "Search/Chatbot/ChatbotTabController.h"
#include "Support/Journey.h"

#include <QDrag>
#include <QQuickWindow>
#include <QTimer>

#include <signal.h>

using Shell::PageName;

namespace {

// The escape is a zero-width non-joiner, invisible when typed as it is. The title must match the
// shown text to the character.
const QString CableSection = "ترتیب وصل کردن کابل\u200cها";
const QString BonnetItem = "اهرم آزادکننده";

QString AskPage(Journey& app, const QString& expression)
{
    return app.AskShownPage(expression);
}

void WaitUntilPageHas(Journey& app, const QString& condition)
{
    // The condition is a JavaScript expression and its result comes back as text. Anything but
    // "true", such as an undefined value while the page is still loading, keeps the wait going.
    app.WaitFor(condition, [&] { return AskPage(app, condition) == "true"; });
}

/// The renderer of the web page on the screen.
qint64 ShownRenderer(Journey& app)
{
    for (const QQuickItem* frame : app.Window().contentItem()->findChildren<QQuickItem*>()) {
        for (const QQuickItem* view : frame->childItems()) {
            // An item without this property yields 0 and is passed over, so 0 is also the answer
            // when no web page is found.
            if (const qint64 renderer = view->property("renderProcessPid").toLongLong(); renderer > 0)
                return renderer;
        }
    }
    return 0;
}

void OpenSearch(Journey& app)
{
    app.Tap("menuSearch");
    app.WaitForPage(PageName::Search);
}

void TapHit(Journey& app, const QString& title)
{
    app.Find("searchResults");
    app.Tap(title);
}

void ExpectCableSection(Journey& app)
{
    app.WaitForPage(PageName::ManualBookContent);
    // The address alone would not show that the page has moved to the section, so the scroll
    // position is checked too.
    WaitUntilPageHas(app, "location.href.endsWith('jump-start.html#1') && scrollY > 0");
}

void ExpectBonnetItem(Journey& app)
{
    app.WaitForPage(PageName::SimulationContent);
    app.WaitFor("the focus on the item that was found", [&] {
        const QList<QQuickItem*> items = app.FindAll("item");
        // The focused item is the one with full opacity. It must not be the first, or a page that
        // merely opened at its start would pass.
        const auto focused = std::ranges::find(items, 1.0, &QQuickItem::opacity);
        return focused != items.end() && focused != items.begin() && (*focused)->isAncestorOf(&app.Find(BonnetItem));
    });
}

QRectF SceneRect(const QQuickItem& item)
{
    return item.mapRectToScene(item.boundingRect());
}

/// The rows of the results that the list shows under the button to the assistant.
int RowsUnderTheAssistantButton(Journey& app)
{
    const QQuickItem& results = app.Find("searchResults");
    const QQuickItem* view = results.parentItem();
    // Climbs from the results to the scroll view around them, whose bounds decide what can be
    // seen.
    while (view && !qobject_cast<const Engine::ScrollView*>(view))
        view = view->parentItem();
    const QRectF button = SceneRect(app.Find("searchOnChatbot"));
    return int(std::ranges::count_if(results.childItems(), [&](const QQuickItem* row) {
        // Each row is cut to the view before it is compared with the button. A row from 500 to 560
        // in a view that ends at 520 does not touch a button that begins at 530, though the whole
        // row would.
        return row->isVisible() && SceneRect(*row).intersected(SceneRect(*view)).intersects(button);
    }));
}

void GoBackTo(Journey& app, PageName page)
{
    app.Back();
    app.WaitForPage(page);
}

} // namespace

TEST_F(Journey, Search)
{
    LaunchToMenu();
    OpenSearch(*this);
    Screenshot("search-empty");
    Type("زرافه");
    Find("noResult");
    Screenshot("search-nothing");

    Tap("searchClear");
    Tap("searchField");
    Type("وصل کردن کابل باتری");
    Find("searchResults");
    Screenshot("search-results");
    EXPECT_EQ(RowsUnderTheAssistantButton(*this), 0);
    TapHit(*this, CableSection);
    ExpectCableSection(*this);
    GoBackTo(*this, PageName::Search);

    Type("اهرم آزاد");
    TapHit(*this, BonnetItem);
    ExpectBonnetItem(*this);

    // The command prints two lines and then stays alive, so the words must be accepted while it
    // still runs. The second line replaces the first in the search field.
    options.desktop.speechCommand = R"(sh -c "echo کابل; echo ترتیب کابل; sleep 600")";
    LaunchToMenu();
    OpenSearch(*this);
    Find("recentSearches");
    Screenshot("search-recent");
    // A recent entry opens its target directly, with no query typed.
    Tap(BonnetItem);
    ExpectBonnetItem(*this);
    GoBackTo(*this, PageName::Search);
    EXPECT_TRUE(IsShown(CableSection));

    Tap("searchBySpeech");
    Tap("permissionDeny");
    // The refusal is shown as the text of the speech field itself.
    WaitFor("the refusal", [&] { return Find("speechField").property("text") == "Permission is denied!"; });
    Screenshot("search-speech-denied");
    Tap("speechRetry");
    Tap("permissionAllow");
    Find("searchResults");
    Screenshot("search-speech");
    Tap("speechAccept");
    EXPECT_EQ(Find("searchField").property("text"), "ترتیب کابل");
    TapHit(*this, CableSection);
    ExpectCableSection(*this);
    GoBackTo(*this, PageName::Search);
    GoBackTo(*this, PageName::MainMenu);

    Tap("simulationTab");
    WaitForPage(PageName::SimulationMain);
    Tap("search");
    WaitForPage(PageName::SimulationSearch);
    // The menu's search and the simulation's share their recent entries.
    EXPECT_TRUE(IsShown(CableSection));
    TurnDevice();
    WaitFor("the turned screen", [&] { return Window().width() > Window().height(); });
    WaitFrames(5);
    Tap("searchField");
    Type("چراغ فشار روغن");
    Find("searchResults");
    Screenshot("search-simulation");
    TapHit(*this, "فشار روغن موتور");
    WaitForPage(PageName::DashboardDisplay);
    Find("چراغ\u200cهای هشدار");
    // The lamp's page was opened from the simulation's search, so going back leads there and not
    // to the menu's search.
    GoBackTo(*this, PageName::SimulationSearch);
    Tap("searchBySpeech");
    Find("speechAccept");
    Screenshot("search-simulation-speech");
    Tap("speechCancel");
    Tap(BonnetItem);
    WaitForPage(PageName::SimulationContent);
    GoBackTo(*this, PageName::SimulationSearch);
    GoBackTo(*this, PageName::SimulationMain);
    // Back on the simulation page the content scene stays loaded, although its page has been left.
    EXPECT_TRUE(IsLoaded(Shell::SceneName::Content));
}

TEST_F(Journey, AQueryHandedOverWhileTheMenuWaitsForTheDeviceToTurnReachesTheAssistant)
{
    LaunchToMenu();
    Tap("simulationTab");
    WaitForPage(PageName::SimulationMain);
    Tap("search");
    WaitForPage(PageName::SimulationSearch);
    TurnDevice();
    WaitFor("the turned screen", [&] { return Window().width() > Window().height(); });
    WaitFrames(5);
    dynamic_cast<Engine::TextField&>(Find("searchField")).SetText("فشار باد لاستیک");
    // A screen that the app cannot turn keeps the menu closed behind the rotate overlay, and the assistant's tab is
    // chosen meanwhile; then the owner turns the device.
    Window().setWindowStates(Qt::WindowFullScreen);
    Tap("searchOnChatbot");
    Find("چرخاندن صفحه");
    Screenshot("chatbot-handed-over-sideways");
    // The full-screen state is dropped first, so that the window can take its new size. Swapping
    // width and height stands for the owner's turn of the device.
    Window().setWindowStates(Qt::WindowNoState);
    Window().resize(Window().size().transposed());
    WaitForPage(PageName::MainMenu);
    WaitUntilPageHas(*this, "[...document.querySelectorAll('.asked')].at(-1)?.textContent == 'فشار باد لاستیک'");
    EXPECT_FALSE(IsShown("chatbotLoading"));
    Wait(0.5);
    Screenshot("chatbot-handed-over-after-the-turn");
}

TEST_F(Journey, Chatbot)
{
    // The question mark lets this be asked before anything was asked: the result is then undefined
    // and not an error. The expression for the last answer has no such guard, so it is used after
    // an answer has been waited for.
    const QString lastAsked = "[...document.querySelectorAll('.asked')].at(-1)?.textContent";
    const QString lastAnswer = "[...document.querySelectorAll('.answered')].at(-1).textContent";
    // A new page already holds one answer before any question, so the first question brings the
    // count to two.
    const auto waitForAnswers = [&](int count) {
        WaitUntilPageHas(*this, QString("document.querySelectorAll('.answered').length == %1").arg(count));
    };
    const auto handOver = [&](const QString& query) {
        OpenSearch(*this);
        dynamic_cast<Engine::TextField&>(Find("searchField")).SetText(query);
        Tap("searchOnChatbot");
        WaitForPage(PageName::MainMenu);
    };

    LaunchToMenu();
    // Quotes, backslashes, line ends, a closing script tag and a "%1" would each break a query
    // pasted carelessly into a script or a format string. The text must come back unchanged, and
    // no image may arise from it.
    const QString awkward = "it's \"a\" \\n\\\nline\r\u2028</script><img src=x onerror=alert(1)> 🚗 %1";
    handOver(awkward);
    waitForAnswers(2);
    EXPECT_EQ(AskPage(*this, lastAsked), awkward);
    EXPECT_EQ(AskPage(*this, "document.images.length + ' ' + document.querySelectorAll('.unknown').length"), "0 1");
    EXPECT_TRUE(AskPage(*this, lastAnswer).contains("در دفترچه\u200cی راهنما جست\u200cوجو کنید"));

    handOver("فشار باد لاستیک");
    // The second query joins the same conversation: one opening answer and two replies.
    waitForAnswers(3);
    EXPECT_TRUE(AskPage(*this, lastAnswer).contains("جلو ۳۲"));
    EXPECT_EQ(AskPage(*this, "[...document.querySelectorAll('.chapter')].at(-1).textContent"),
              "بیشتر در فصل «لاستیک و ترمز» دفترچه\u200cی راهنما");
    Wait(0.5);
    Screenshot("chatbot-handed-over");

    // The first opening after the menu was hidden keeps the conversation; the next starts over.
    Tap("chatbotTab");
    EXPECT_FALSE(IsShown("chatbotLoading"));
    Tap("chatbotTab");
    waitForAnswers(1);
    Wait(0.5);
    Screenshot("chatbot-start");
    const QQuickItem& panel = Find("chatbotPanel");
    // The field is part of the web page and not an item that can be found, so it is reached by its
    // place, 36 above the panel's lower edge.
    const QPoint field = panel.mapToScene({panel.width() / 2, panel.height() - 36}).toPoint();
    Tap(field);
    Type("پنچر شدم");
    Press(Qt::Key_Return);
    waitForAnswers(2);
    EXPECT_TRUE(AskPage(*this, lastAnswer).contains("زاپاس"));
    Wait(0.5);
    Screenshot("chatbot");

    // Dragging words chosen in the field starts no drag and drop, which would wait for a pointer to be let go.
    Type("ترمز دستی");
    AskPage(*this, "document.getElementById('question').select() ?? true");
    // Declared before the timer whose callback sets it, so that it outlives the timer.
    bool isHeld = false;
    QTimer letGo;
    letGo.setSingleShot(true);
    letGo.callOnTimeout([&] {
        isHeld = true;
        QDrag::cancel();
    });
    // A drag and drop would hold the test in an event loop of its own. The timer fires inside that
    // loop after five seconds, notes it and cancels the drag, so that the test fails instead of
    // hanging.
    letGo.start(std::chrono::seconds(5));
    Drag(field, field - QPoint(0, 200), 30);
    WaitFrames(10);
    EXPECT_FALSE(isHeld);

    // A query handed over while the page is still starting over waits for the new page.
    auto& tab = *Resolve<Search::ChatbotTabController>();
    // Nothing is awaited between these calls, so the query arrives before the new page is ready. A
    // count of two afterwards shows that it reached a fresh conversation, with nothing left of the
    // old one.
    tab.Open();
    tab.Close();
    tab.Open();
    tab.SendQueryToWebView("باتری");
    WaitUntilPageHas(*this, lastAsked + " == 'باتری' && document.querySelectorAll('.answered').length == 2");

    // So does one handed over while the page is loaded again, after the system ended its renderer.
    ASSERT_EQ(::kill(pid_t(ShownRenderer(*this)), SIGKILL), 0);
    WaitFor("the page to be loaded again", [&] {
        return log.Take("The renderer of 'file:///android_asset/Chatbot/index.html' ended, so the page is loaded "
                        "again.") == 1;
    });
    // Sent as soon as the reload is reported, without waiting for the page to finish loading.
    tab.SendQueryToWebView("ترمز");
    WaitUntilPageHas(*this, lastAsked + " == 'ترمز' && document.querySelectorAll('.answered').length == 2");

    // Every entry's own question must lead back to that entry, so the list of those that fail is
    // empty.
    EXPECT_EQ(AskPage(*this, "ANSWERS.filter(entry => Matcher.find(entry.question).answer != entry).length"), "0");
    // The rarest words that a question shares with an entry weigh most, and an answer's text counts, less than its
    // question.
    const std::pair<QString, QString> questions[] = {
        {"باد لاستیک زاپاس", "باد لاستیک\u200cها چقدر باید باشد؟"},
        {"زاپاس", "چرخ پنچر را چطور عوض کنم؟"},
        {"ضدیخ", "مایع خنک\u200cکننده را چطور بررسی کنم؟"},
        {"چراغ ترمز روشن", "چراغ ترمز روشن مانده؛ یعنی چه؟"},
        {"زرافه", ""},
    };
    // No match gives an empty text, as for the last question. The question is set between single
    // quotes in the script, so it must not contain one.
    for (const auto& [question, answer] : questions)
        EXPECT_EQ(AskPage(*this, "Matcher.find('" + question + "').answer?.question ?? ''"), answer) << question;
}

TEST_F(Journey, OnTheSmallestScreenTheLastRowShowsAboveTheButtonToTheAssistant)
{
    options.desktop.size = {360, 640};
    LaunchToMenu();
    OpenSearch(*this);
    Type("وصل کردن کابل باتری");
    Find("searchResults");
    Screenshot("search-results-small");
    EXPECT_EQ(RowsUnderTheAssistantButton(*this), 0);
}
