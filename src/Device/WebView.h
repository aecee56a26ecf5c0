#pragma once

#include "Engine/Scene/Component.h"

#include <QColor>
#include <QQuickItem>

namespace Device {

/// The address of the pack's root in a web view.
inline const QString PackAddress = QStringLiteral("file:///android_asset/");

constexpr int PageFound = 200;
constexpr int PageNotFound = 404;

/// The platform's view of one web page. It never closes itself, and leaves the back key to the app.
class IWebSurface {
public:
    virtual ~IWebSurface() = default;
    virtual void SetBackgroundColor(const QColor& color) = 0;

    /// Lays the surface over `frame`, as that is on the screen now.
    virtual void Cover(QQuickItem& frame) = 0;
    virtual void SetVisible(bool isVisible) = 0;
    virtual void Load(const QString& address) = 0;
    virtual void EvaluateJavaScript(const QString& script) = 0;
};

/// The platform's browser. It loads nothing but the pack's files.
class IBrowser {
public:
    /// Told of every load that ends, also of one that failed.
    using FinishedCallback = std::function<void(int statusCode, const QString& address)>;

    virtual ~IBrowser() = default;
    virtual std::unique_ptr<IWebSurface> CreateSurface(FinishedCallback onFinished) = 0;

    /// Does now whatever would make the first surface slow.
    virtual void WarmUp() {}
};

/// For a screen that leads to a web page: starts the browser while the user reads that screen.
class BrowserWarmUp : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnStarted() override { WarmUpOnceDrawn(); }

private:
    Engine::Task<> WarmUpOnceDrawn();

    Engine::Injected<IBrowser> _browser{this};
};

/// An embedded web page. Once shown, it hides with its object and shows again with it.
class WebView : public Engine::Component {
    Q_OBJECT

public:
    void SetBackgroundColor(const QColor& color) { Surface().SetBackgroundColor(color); }

    /// The view covers this item and follows it.
    void SetFrame(QQuickItem* frame);
    void Load(const QString& address) { Surface().Load(address); }
    void Show();
    void Hide();
    void EvaluateJavaScript(const QString& script);

signals:
    void pageFinished(int statusCode, const QString& address);

protected:
    void OnEnabled() override;
    void OnLateUpdate() override;
    void OnDisabled() override { Hide(); }

private:
    IWebSurface& Surface();

    Engine::Injected<IBrowser> _browser{this};
    std::unique_ptr<IWebSurface> _surface;
    QPointer<QQuickItem> _frame;
    bool _wasShown = false;
};

} // namespace Device
