/*
 * Checks that a search component with an unset field reports that field by name in one line. Each
 * case pairs the expected "Type.field" with a scene that lacks it and, where creating the scene is
 * not enough, an action that makes the component use the field. The parameterised fixture runs the
 * cases on the services of SearchScene plus a scripted browser. One more test shows that a missing
 * placeholder is no such error.
 */
#include "Search/Chatbot/ChatbotTabController.h"
#include "Search/Page/SearchManager.h"
#include "SearchScene.h"
#include "Support/ScriptedBrowser.h"
#include "Support/UnsetFields.h"

using namespace Search;

namespace {

struct Services : SearchScene {
    Services() { scope->RegisterInstance<Device::IBrowser>(std::make_shared<Testing::ScriptedBrowser>()); }
};

using Fixture = Testing::UnsetFieldTest<Services>;

/// A search page with every part but `left` set.
QString PageWithout(const QString& left)
{
    // Built on the first call, which comes while Cases is being initialised, and shared by all
    // later ones.
    static const QStringList fields = {
        "resultItemTemplate: UiObject {}",
        "resultItemParent: results",
        "historyItemParent: history",
        "noResultPanel: none",
        "speechToText: speech",
        "speechToTextPanel: speechPanel",
        "searchBarUi: barUi",
        "searchBarPanel: bar",
    };
    QStringList set = fields;
    // The colon makes the match exact: without it, leaving out "speechToText" would also remove
    // "speechToTextPanel", and the case would no longer be about one field.
    set.removeIf([&](const QString& field) { return field.startsWith(left + ':'); });
    // Inactive at first, so the page's parts stay unused until the case's action opens it or calls
    // a method on it.
    return R"(UiObject {
        active: false
        UiObject { id: results }
        UiObject { id: history }
        UiObject { id: none }
        UiObject {
            id: bar
            TextField { id: field }
            UiObject { id: clear }
            UiObject { id: speak }
            SearchBarUi { id: barUi; inputField: field; clearButton: clear; sttButton: speak }
        }
        UiObject {
            id: speechPanel
            active: false
            TextField { id: heard; placeholder: hint; TextWidget { id: hint } }
            UiObject { id: retry }
            UiObject { id: accept }
            SpeechToTextManager { id: speech; searchField: heard; retryButton: retry; acceptButton: accept; searchManager: manager }
        }
        SearchManager {
            id: manager
            )" +
           set.join("\n") + "\n} }";
}

// Calls by name through the meta-object, as a scene's button would, so the method must be known to
// Qt's meta-object system.
void Invoke(QObject& target, const char* method)
{
    QMetaObject::invokeMethod(&target, method);
}

void Open(Fixture& test)
{
    test.Find<SearchManager>().Open();
}

void OpenSpeech(Fixture& test)
{
    // The speech panel belongs to an open page, so the page opens first; these cases therefore
    // need every field that opening uses to be set.
    Open(test);
    Invoke(test.Find<SearchManager>(), "OpenSpeechToText");
}

// Lacks both the search manager and a placeholder, so it serves the case for the one and the last
// test for the other.
const char* const SpeechWithoutManager = R"(UiObject {
    TextField { id: heard }
    UiObject { id: retry }
    UiObject { id: accept }
    SpeechToTextManager { searchField: heard; retryButton: retry; acceptButton: accept }
})";

// Components look at their fields in a certain order, so a scene sets those that come before the
// missing one: the case for retryButton has a searchField, and the case for acceptButton has both.
// Cases without an action expect the report from the scene's creation alone.
const Testing::Unset<Fixture> Cases[] = {
    {"SearchManager.resultItemTemplate", PageWithout("resultItemTemplate"), Open},
    {"SearchManager.resultItemParent", PageWithout("resultItemParent"), Open},
    {"SearchManager.historyItemParent", PageWithout("historyItemParent"), Open},
    {"SearchManager.noResultPanel", PageWithout("noResultPanel"), Open},
    {"SearchManager.searchBarUi", PageWithout("searchBarUi"), Open},
    // The search button of a scene, on a page that was never opened.
    {"SearchManager.searchBarUi", PageWithout("searchBarUi"),
     [](Fixture& test) { Invoke(test.Find<SearchManager>(), "Search"); }},
    {"SearchManager.speechToText", PageWithout("speechToText"), OpenSpeech},
    {"SearchManager.speechToTextPanel", PageWithout("speechToTextPanel"), OpenSpeech},
    {"SearchManager.searchBarPanel", PageWithout("searchBarPanel"), OpenSpeech},
    {"SearchBarUi.inputField",
     "UiObject { UiObject { id: clear } UiObject { id: speak } SearchBarUi { clearButton: clear; sttButton: speak } }",
     [](Fixture& test) { Invoke(test.Find<SearchBarUi>(), "ClearText"); }},
    {"SearchBarUi.clearButton",
     "UiObject { TextField { id: field } UiObject { id: speak } SearchBarUi { inputField: field; sttButton: speak } }",
     [](Fixture& test) { test.Named<Engine::TextField>().SetText("oil"); }},
    {"SearchBarUi.sttButton",
     "UiObject { TextField { id: field } UiObject { id: clear } SearchBarUi { inputField: field; clearButton: clear } "
     "}",
     [](Fixture& test) { test.Named<Engine::TextField>().SetText("oil"); }},
    {"SearchResultItemUi.title", "UiObject { SearchResultItemUi {} }",
     [](Fixture& test) {
         // The data is complete, so the unset title is the first thing that can stop the row.
         test.Find<SearchResultItemUi>().SetData({"a", "A", "", "0", Content::DocumentType::ManualBook}, {});
     }},
    {"SpeechToTextManager.searchField", "UiObject { SpeechToTextManager {} }"},
    {"SpeechToTextManager.retryButton",
     "UiObject { TextField { id: heard } SpeechToTextManager { searchField: heard } }"},
    {"SpeechToTextManager.acceptButton",
     "UiObject { TextField { id: heard } UiObject { id: retry } SpeechToTextManager { searchField: heard; "
     "retryButton: retry } }"},
    {"SpeechToTextManager.searchManager", SpeechWithoutManager,
     [](Fixture& test) { Invoke(test.Find<SpeechToTextManager>(), "Accept"); }},
    {"ChatbotTabController.uiRectTransform", "UiObject { active: false; ChatbotTabController {} }",
     [](Fixture& test) { test.Find<ChatbotTabController>().Open(); }},
};

TEST_P(Fixture, IsNamedInOneLine)
{
    Run();
}

// Two cases name SearchManager.searchBarUi, and GoogleTest refuses duplicate test names, so the
// generator has to tell them apart.
INSTANTIATE_TEST_SUITE_P(SearchComponents, Fixture, testing::ValuesIn(Cases), Fixture::Name);

} // namespace

// A field without a placeholder shows no hints, and the panel works on.
TEST_F(SearchScene, TheSpeechPanelDoesWithoutAPlaceholder)
{
    // A denial puts a status into the field without a speech run. The panel starts by itself once
    // created, so a few frames are enough.
    permissions->answer = Device::PermissionAnswer::Denied;
    Create(SpeechWithoutManager);
    Step(3);
    EXPECT_EQ(Named<Engine::TextField>().Text(), "Permission is denied!");
    EXPECT_THAT(log.Errors() + log.Warnings(), testing::IsEmpty());
}
