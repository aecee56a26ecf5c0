/*
 * Creates the browser surface on first need and keeps it over its frame item.
 */
#include "Device/WebView.h"

#include "Engine/Tasks/Waits.h"

namespace Device {

Engine::Task<> BrowserWarmUp::WarmUpOnceDrawn()
{
    co_await Engine::Delay(0.1);
    _browser->WarmUp();
}

void WebView::SetFrame(QQuickItem* frame)
{
    _frame = frame;
    if (frame)
        Surface().Cover(*frame);
}

void WebView::Show()
{
    _wasShown = true;
    Surface().SetVisible(IsRunning());
}

void WebView::Hide()
{
    // Tests `_surface` directly, since `Surface()` would create one just to hide it.
    if (_surface)
        _surface->SetVisible(false);
}

void WebView::EvaluateJavaScript(const QString& script)
{
    if (_surface)
        _surface->EvaluateJavaScript(script);
}

void WebView::OnEnabled()
{
    if (_wasShown)
        Show();
}

void WebView::OnLateUpdate()
{
    // Covers again each frame because the item may have moved; a destroyed item reads as null and
    // is skipped.
    SetFrame(_frame);
}

IWebSurface& WebView::Surface()
{
    if (!_surface)
        _surface = _browser->CreateSurface(std::bind_front(&WebView::pageFinished, this));
    return *_surface;
}

} // namespace Device
