/*
 * Shows a page of the pack in a web view that is created on first need. Creation takes a frame,
 * and meanwhile `Show` only replaces the address and the callback, which `Create` and
 * `OnPageFinished` read later, so the latest call wins.
 */
#include "Content/Webview/WebviewController.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Log.h"

#include <QRegularExpression>

namespace Content {
namespace {

const QColor BackgroundColor = QColor::fromRgbF(0.07f, 0.08f, 0.12f);

} // namespace

void WebviewController::Show(const QString& path, LoadedCallback onLoaded)
{
    _onLoaded = std::move(onLoaded);
    _address = Device::PackAddress + path;
    // The part before the first `#` or `?` is decoded before the check, so `a/%2e%2e/b.html#top`
    // is judged as `a/../b.html`.
    if (!Engine::Assets::StaysInside(
            QUrl::fromPercentEncoding(path.section(QRegularExpression("[#?]"), 0, 0).toUtf8()))) {
        Engine::Log::Error(QString("'%1' is not a page inside the pack.").arg(path));
        Hide();
        // The callback runs here before `Show` returns, not later as with a loaded page.
        OnPageFinished(Device::PageNotFound, _address);
    } else if (!_webView) {
        Create(_creation.Restart());
    } else if (!_isCreating) {
        _webView->Load(_address);
        _webView->Show();
    }
}

void WebviewController::Hide()
{
    // A view in creation has to be closed, since `Create` would otherwise end by showing it.
    if (_isCreating)
        Close();
    else if (_webView)
        _webView->Hide();
}

void WebviewController::Close()
{
    _creation.Cancel();
    _isCreating = false;
    _subscriptions.Clear();
    if (_webView)
        _webView->Destroy();
}

void WebviewController::EvaluateJavaScript(const QString& script)
{
    if (_webView)
        _webView->EvaluateJavaScript(script);
}

Engine::Task<> WebviewController::Create(std::stop_token stop)
{
    _webView = _parent->AddComponent<Device::WebView>();
    _isCreating = true;
    co_await Engine::NextFrame(stop);
    _isCreating = false;
    // The view may have been destroyed during the frame that was waited for.
    if (!_webView)
        co_return;
    _webView->SetBackgroundColor(BackgroundColor);
    _webView->SetFrame(_frameRect);
    _subscriptions.Add(_webView.get(), &Device::WebView::pageFinished, _webView.get(),
                       std::bind_front(&WebviewController::OnPageFinished, this));
    _webView->Load(_address);
    _webView->Show();
}

void WebviewController::OnPageFinished(int statusCode, const QString& url)
{
    // A copy, since the callback may call `Show`.
    if (const LoadedCallback onLoaded = _onLoaded)
        onLoaded(statusCode, url);
}

} // namespace Content
