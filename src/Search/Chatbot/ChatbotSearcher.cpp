#include "Search/Chatbot/ChatbotSearcher.h"

#include "Engine/Log.h"
#include "Engine/Tasks/Waits.h"

namespace Search {

Engine::Task<> ChatbotSearcher::OpenChatbotWithQueryAsync(QString query)
{
    try {
        co_await _pageHandler->OpenAsync(Shell::PageName::MainMenu);
        _tabController->ActivateTabButton(Shell::MainMenuTabName::ChatBot, true);
        co_await Engine::NextFrame();
        _chatbotTabController->SendQueryToWebView(query);
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to open chatbot with query. Error: " + Engine::MessageOf(error));
    }
}

} // namespace Search
