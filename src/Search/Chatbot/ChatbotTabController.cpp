#include "Search/Chatbot/ChatbotTabController.h"

#include "Engine/Tasks/Waits.h"

namespace Search {

QString JavaScriptLiteral(const QString& text)
{
    QString literal = "'";
    for (const QChar unit : text) {
        const bool endsLine = unit == QChar::LineSeparator || unit == QChar::ParagraphSeparator;
        if (unit == '\\' || unit == '\'' || unit == '"')
            literal.append('\\').append(unit);
        else if (endsLine || unit.isSurrogate() || unit.category() == QChar::Other_Control)
            literal += QString("\\u%1").arg(int(unit.unicode()), 4, 16, QChar('0'));
        else
            literal += unit;
    }
    return literal + '\'';
}

void ChatbotTabController::OnCreated()
{
    _webview.emplace(Owner(), &Engine::Required(*this, uiRectTransform, "uiRectTransform"));
}

void ChatbotTabController::OnEnabled()
{
    if (std::exchange(_loadWhenShown, false))
        Load();
}

void ChatbotTabController::OnDisabled()
{
    _webview->Hide();
    // A load that never reports must not block every later opening. One that a newer load supersedes reports nothing,
    // so a query still waits for the page that is shown.
    _isLoading = false;
    _shouldLoad = false;
}

void ChatbotTabController::Open()
{
    Panel::Open();
    if ((!_isInitialized || _shouldLoad) && !_isLoading) {
        // In a menu that is not shown yet (the page handler may hold it behind the rotate overlay), the tab may have
        // no view yet; it loads once it shows.
        if (IsRunning())
            Load();
        else
            _loadWhenShown = true;
    }
    _shouldLoad = true;
}

Engine::Task<> ChatbotTabController::SendQueryToWebView(QString query)
{
    if (query.isEmpty())
        co_return;
    co_await Engine::WaitUntil([this] { return _isPageReady; });
    _webview->EvaluateJavaScript("SendMessageToChatbot(" + JavaScriptLiteral(query) + ");");
}

void ChatbotTabController::Load()
{
    _isLoading = true;
    _isPageReady = false;
    if (hasLoadingPanel && loadingPanel)
        loadingPanel->SetActive(true);
    const QString path = chatbotAddress.trimmed().isEmpty() ? QString() : chatbotAddress + ".html";
    _webview.value().Show(path, [this](auto&&...) { OnPageFinished(); });
}

void ChatbotTabController::OnPageFinished()
{
    _isInitialized = _isPageReady = true;
    _isLoading = false;
    if (hasLoadingPanel && loadingPanel)
        loadingPanel->SetActive(false);
}

} // namespace Search
