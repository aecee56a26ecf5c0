#pragma once

#include "Content/Webview/WebviewController.h"
#include "Shell/Pages/Page.h"

namespace Search {

/// `text` as a JavaScript string literal in single quotes.
QString JavaScriptLiteral(const QString& text);

/// The main menu's chatbot tab: a page of the pack that keeps its conversation while other tabs show, and starts over
/// when the tab is chosen while it shows.
class ChatbotTabController : public Shell::Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString chatbotAddress MEMBER chatbotAddress)
    Q_PROPERTY(Engine::UiObject* uiRectTransform MEMBER uiRectTransform)
    Q_PROPERTY(bool hasLoadingPanel MEMBER hasLoadingPanel)
    Q_PROPERTY(Engine::UiObject* loadingPanel MEMBER loadingPanel)

public:
    void Open() override;

    /// Waits, without a limit, until the page has loaded.
    Engine::Task<> SendQueryToWebView(QString query);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Load();
    void OnPageFinished();

    QString chatbotAddress;
    Engine::UiObject* uiRectTransform = nullptr;
    bool hasLoadingPanel = false;
    Engine::UiObject* loadingPanel = nullptr;

    bool _isInitialized = false;
    bool _isLoading = false;
    bool _shouldLoad = true;
    bool _isPageReady = false;
    bool _loadWhenShown = false;
    std::optional<Content::WebviewController> _webview;
};

} // namespace Search
