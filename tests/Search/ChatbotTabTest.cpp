/*
 * Drives the chatbot tab against a scripted browser, which records every request and ends a load
 * when finish() is called. The tests count page loads to tell a reload from a page that was kept,
 * and read the last request to see when a query reaches the page. A query sent too early has to
 * wait for the load, and a load has to wait until the tab is really shown.
 */
#include "Search/Chatbot/ChatbotSearcher.h"
#include "Search/Chatbot/ChatbotTabController.h"
#include "Support/SceneTest.h"
#include "Support/ScriptedBrowser.h"

namespace {

class ChatbotTab : public Testing::SceneTest {
protected:
    // This body runs after the member initialisers, so the panel already exists, still inactive,
    // when the browser is registered.
    ChatbotTab() { scope->RegisterInstance<Device::IBrowser>(browser); }

    // Scripts sent to the page are recorded in the same list, so only requests that contain
    // "index.html" count as loads.
    int Loads() const { return int(browser->requests.filter("index.html").size()); }

    std::shared_ptr<Testing::ScriptedBrowser> browser = std::make_shared<Testing::ScriptedBrowser>();
    Engine::SceneObject& panel = Create(R"(UiObject {
        active: false
        ChatbotTabController { chatbotAddress: "Chatbot/index"; uiRectTransform: frame }
        UiObject { id: frame; width: 300; height: 300 }
    })");
    // Has to be declared after `panel`, whose initialiser creates the controller that is looked up
    // here.
    Search::ChatbotTabController& tab = Named<Search::ChatbotTabController>();
};

} // namespace

TEST_F(ChatbotTab, ReloadsWhenChosenWhileShownAndAQueryWaitsForTheLoad)
{
    tab.Open();
    Step(2);
    browser->finish(200, "");
    ASSERT_EQ(Loads(), 1);

    // Chosen while it shows, the tab starts over. Shown again after it was hidden, it keeps its page, and chosen once
    // more, starts over again.
    tab.Open();
    tab.Close();
    tab.Open();
    // The opening before the Close and the one after it add a single load between them: 1 becomes
    // 2.
    EXPECT_EQ(Loads(), 2);
    tab.Open();
    EXPECT_EQ(Loads(), 3);
    tab.SendQueryToWebView("it's");
    Step(2);
    // The third load hasn't finished, so even after two steps the query must not have gone out.
    EXPECT_FALSE(browser->requests.last().startsWith("SendMessageToChatbot"));

    browser->finish(200, "");
    Step(2);
    // The apostrophe is escaped because the query travels inside a single-quoted script string.
    EXPECT_EQ(browser->requests.last(), R"(SendMessageToChatbot('it\'s');)");
    EXPECT_EQ(Loads(), 3);
}

TEST_F(ChatbotTab, ALoadThatIsHiddenBeforeItEndsIsStartedAgainAtTheNextOpening)
{
    tab.Open();
    Step(2);
    tab.Close();
    tab.Open();
    EXPECT_EQ(Loads(), 2);
    tab.SendQueryToWebView("jack");
    browser->finish(200, "");
    Step(2);
    EXPECT_EQ(browser->requests.last(), "SendMessageToChatbot('jack');");
}

TEST_F(ChatbotTab, ShowsItsLoadingPanelOnlyWhenItHasOne)
{
    for (const bool hasLoadingPanel : {false, true}) {
        const Engine::SceneObject& other = Create(QString(R"(UiObject {
            active: false
            ChatbotTabController {
                chatbotAddress: "Chatbot/index"; uiRectTransform: frame; hasLoadingPanel: %1; loadingPanel: loading
            }
            UiObject { id: frame }
            UiObject { id: loading; objectName: "loading"; active: false }
        })")
                                                      .arg(hasLoadingPanel ? "true" : "false"));
        const auto* loading = other.Object()->findChild<Engine::UiObject*>("loading");
        other.GetComponent<Search::ChatbotTabController>()->Open();
        Step(2);
        // Both rounds set loadingPanel, so the flag alone decides whether it appears.
        EXPECT_EQ(loading->IsActive(), hasLoadingPanel);
        browser->finish(200, "");
        EXPECT_FALSE(loading->IsActive());
    }
}

TEST_F(ChatbotTab, OpenedInAMenuThatIsNotShownYetItLoadsAndTakesTheQueryOnceShown)
{
    Engine::SceneObject& menu = Create(R"(UiObject {
        active: false
        UiObject {
            active: false
            ChatbotTabController { chatbotAddress: "Chatbot/index"; uiRectTransform: menuFrame }
        }
        UiObject { id: menuFrame; width: 300; height: 300 }
    })");
    // Searched for under `menu`, since the fixture has a tab controller of its own.
    auto& inMenu = *menu.Object()->findChild<Search::ChatbotTabController*>();
    inMenu.Open();
    inMenu.SendQueryToWebView("where's the jack?");
    Step(2);
    EXPECT_EQ(Loads(), 0);

    menu.SetActive(true);
    Step(2);
    EXPECT_EQ(Loads(), 1);
    browser->finish(200, "");
    Step(2);
    EXPECT_EQ(browser->requests.last(), R"(SendMessageToChatbot('where\'s the jack?');)");
}

TEST_F(ChatbotTab, AHandOffThatFailsSaysWhatFailedWithItsType)
{
    scope->Register<Search::ChatbotSearcher>(Engine::ServiceLifetime::Singleton);
    scope->Resolve<Search::ChatbotSearcher>()->OpenChatbotWithQueryAsync("oil");
    // The scope has no page handler, which makes the call fail; the line must give the exception's
    // type before its message.
    EXPECT_EQ(log.Take("Failed to open chatbot with query. Error: Engine::Error: No Shell::PageHandler is available."),
              1);
}
