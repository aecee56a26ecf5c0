#pragma once

#include "Device/WebView.h"
#include "Engine/Tasks/Task.h"

namespace Content {

/// Shows pages of the pack in a web view that lives on `parent` and covers `frameRect`.
class WebviewController : public Engine::Lifetime {
public:
    using LoadedCallback = std::function<void(int statusCode, const QString& url)>;

    WebviewController(Engine::SceneObject& parent, QQuickItem* frameRect) : _parent(&parent), _frameRect(frameRect) {}

    /// `path` is relative to the pack and may end in an anchor; one that leaves the pack is logged and finishes as not
    /// found. Only the callback of the latest call is told of finished pages.
    void Show(const QString& path, LoadedCallback onLoaded = {});

    /// Keeps the page. The view shows again when its host is next activated.
    void Hide();

    /// Destroys the view.
    void Close();

    /// Does not wait for the page to load.
    void EvaluateJavaScript(const QString& script);

    Device::WebView* WebView() const { return _webView; }

private:
    Engine::Task<> Create(std::stop_token stop);
    void OnPageFinished(int statusCode, const QString& url);

    Engine::Ref<Engine::SceneObject> _parent;
    QPointer<QQuickItem> _frameRect;
    Engine::Cancellation _creation;
    bool _isCreating = false;
    QString _address;
    LoadedCallback _onLoaded;
    Engine::Ref<Device::WebView> _webView;
    Engine::Subscriptions _subscriptions;
};

} // namespace Content
