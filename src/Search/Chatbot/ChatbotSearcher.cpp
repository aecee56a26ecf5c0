/*
 * Brings up the chatbot tab and gives it a query: first the main menu page, then its tab, and one
 * frame later the text. An error in these steps is logged and does not reach the caller.
 */
#include "Search/Chatbot/ChatbotSearcher.h"

#include "Engine/Log.h"
#include "Engine/Tasks/Waits.h"

#include <cxxabi.h>

#include <memory>
#include <typeinfo>

namespace Search {

QString DescriptionOf(const std::exception& error)
{
    const char* const mangled = typeid(error).name();
    int status = 0;
    // The demangled name comes from malloc, so it is released with free. When demangling fails,
    // the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> type(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           &std::free);
    return QString::fromUtf8(status == 0 ? type.get() : mangled) + ": " + Engine::MessageOf(error);
}

Engine::Task<> ChatbotSearcher::OpenChatbotWithQueryAsync(QString query)
{
    try {
        co_await _pageHandler->OpenAsync(Shell::PageName::MainMenu);
        _tabController->ActivateTabButton(Shell::MainMenuTabName::ChatBot, true);
        co_await Engine::NextFrame();
        _chatbotTabController->SendQueryToWebView(query);
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to open chatbot with query. Error: " + DescriptionOf(error));
    }
}

} // namespace Search
