#pragma once

#include "Search/Chatbot/ChatbotTabController.h"
#include "Shell/MainMenu/MainMenuTabButtonController.h"
#include "Shell/Pages/PageHandler.h"

namespace Search {

/// An error's type and message. A C++ exception keeps no trace of the stack that threw it.
QString DescriptionOf(const std::exception& error);

/// Hands a search query over to the chatbot tab of the main menu.
class ChatbotSearcher : public Engine::Injectable {
public:
    /// Done once the sending has been started; the page may still be loading then.
    Engine::Task<> OpenChatbotWithQueryAsync(QString query);

private:
    Engine::Injected<Shell::PageHandler> _pageHandler{this};
    Engine::Injected<ChatbotTabController> _chatbotTabController{this};
    Engine::Injected<Shell::MainMenuTabButtonController> _tabController{this};
};

} // namespace Search
