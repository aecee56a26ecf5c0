#include "Device/Desktop/DesktopBrowser.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Log.h"
#include "Engine/Ui/UiObject.h"

#include <QDir>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQuickWebEngineProfile>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>
#include <QWebEngineUrlRequestInterceptor>
#include <QtWebEngineQuick>

#include <unistd.h>

namespace Device {

/// Maps pack addresses to files, and refuses every other request of the browser.
class PackOnly : public QWebEngineUrlRequestInterceptor {
public:
    explicit PackOnly(const Engine::Assets& assets) : _root(QDir(assets.Url(".").toLocalFile()).canonicalPath() + '/')
    {
        QQuickWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(this);
    }

    QUrl ToFile(const QUrl& address) const { return Moved(address, AddressRoot(), _root); }
    QUrl ToAddress(const QUrl& file) const { return Moved(file, _root, AddressRoot()); }

    bool Allows(const QUrl& file) const
    {
        const QFileInfo target(file.toLocalFile());
        return file.isLocalFile() && target.isFile() && target.canonicalFilePath().startsWith(_root);
    }

    void interceptRequest(QWebEngineUrlRequestInfo& request) override
    {
        const QUrl file = ToFile(request.requestUrl());
        if (!Allows(file))
            request.block(file.scheme() != "data");
        else if (file != request.requestUrl())
            request.redirect(file);
    }

private:
    static QString AddressRoot() { return QUrl(PackAddress).path(); }

    static QUrl Moved(QUrl url, const QString& from, const QString& to)
    {
        if (url.isLocalFile() && url.path().startsWith(from))
            url.setPath(to + url.path().mid(from.size()));
        return url;
    }

    const QString _root;
};

namespace {

constexpr auto BrowserFlags = "--disable-gpu --disable-background-networking --disable-component-update --no-pings "
                              "--no-proxy-server --host-resolver-rules=\"MAP * ~NOTFOUND\" "
                              "--force-webrtc-ip-handling-policy=disable_non_proxied_udp --log-level=3";

// Qt offers the view's class to QML only.
constexpr auto ViewSource = R"(
import QtQuick
import QtWebEngine

WebEngineView {
    id: view
    required property QtObject surface

    function evaluate(script: string) { runJavaScript(script) }

    transformOrigin: Item.TopLeft
    settings.errorPageEnabled: false
    settings.javascriptCanOpenWindows: false
    settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes
    onContextMenuRequested: request => request.accepted = true
    onNavigationRequested: request => surface.Decide(request)
    onLoadingChanged: load => surface.Report(view, load.status, load.url, load.errorString)
    onRenderProcessTerminated: surface.Renew(view)
})";

// The mouse stands for a finger, so dragging scrolls instead of selecting, and carries nothing away: a drag and drop
// would hold the app in its own loop until a pointer is let go.
constexpr auto DragToScroll = R"(
if (!window.dragsToScroll) {
    window.dragsToScroll = true;
    let scroller = null, lastY = 0;
    const scrolls = e => e.scrollHeight > e.clientHeight && /auto|scroll/.test(getComputedStyle(e).overflowY);
    addEventListener('mousedown', event => {
        scroller = null;
        if (event.target.closest('input, textarea'))
            return;
        event.preventDefault();
        for (scroller = event.target; scroller && !scrolls(scroller);)
            scroller = scroller.parentElement;
        scroller ??= document.scrollingElement;
        lastY = event.clientY;
    });
    addEventListener('mousemove', event => {
        if (scroller && event.buttons)
            scroller.scrollBy({top: lastY - event.clientY, behavior: 'instant'});
        lastY = event.clientY;
    });
    addEventListener('dragstart', event => event.preventDefault());
})";

class DesktopWebSurface : public QObject, public IWebSurface {
    Q_OBJECT

public:
    DesktopWebSurface(QQmlEngine& engine, std::shared_ptr<PackOnly> pack, IBrowser::FinishedCallback onFinished)
        : _engine(engine), _pack(std::move(pack)), _onFinished(std::move(onFinished)), _view(MakeView())
    {}

    ~DesktopWebSurface() override
    {
        for (QQuickItem* view : _ended)
            delete view;
    }

    void SetBackgroundColor(const QColor& color) override
    {
        _background = color;
        _view->setProperty("backgroundColor", color);
    }

    void SetVisible(bool isVisible) override
    {
        _isVisible = isVisible;
        Place();
    }

    void Cover(QQuickItem& frame) override
    {
        _frame = &frame;
        Place();
    }

    void Load(const QString& address) override
    {
        _isReloading = false;
        _waitingScripts.clear();
        const QUrl file = _pack->ToFile(QUrl(address));
        if (_pack->Allows(file))
            _view->setProperty("url", file);
        else
            Fail(address, "the pack has no such page");
    }

    /// A script given while the page is loaded again, after its renderer ended, runs once the page is there.
    void EvaluateJavaScript(const QString& script) override
    {
        if (_isReloading)
            return _waitingScripts.push_back(script);
        QMetaObject::invokeMethod(_view.get(), "evaluate", Q_ARG(QString, script));
    }

    /// A link that leads nowhere leaves the page as it is.
    Q_INVOKABLE void Decide(QWebEngineNavigationRequest* request)
    {
        const QUrl file = _pack->ToFile(request->url());
        if (_pack->Allows(file))
            return;
        request->reject();
        Engine::Log::Warning(QString("'%1' is not a page of the pack.").arg(_pack->ToAddress(file).toString()));
    }

    Q_INVOKABLE void Report(QQuickItem* view, int status, const QUrl& file, const QString& error)
    {
        if (view != _view.get())
            return;
        const QString address = _pack->ToAddress(file).toString();
        if (status == QWebEngineLoadingInfo::LoadSucceededStatus) {
            _renewals = 0;
            _isReloading = false;
            ApplyZoom();
            EvaluateJavaScript(DragToScroll);
            for (const QString& script : std::exchange(_waitingScripts, {}))
                EvaluateJavaScript(script);
            _onFinished(PageFound, address);
        } else if (status == QWebEngineLoadingInfo::LoadFailedStatus && _pack->Allows(file)) {
            Fail(address, error);
        }
    }

    /// Told by the view whose renderer has ended, once the engine knows. The old view goes once its signal returns.
    Q_INVOKABLE void Renew(QQuickItem* ended)
    {
        if (ended != _view.get())
            return;
        const QUrl file = ended->property("url").toUrl();
        const QString address = _pack->ToAddress(file).toString();
        _ended.push_back(_view.release());
        ended->setParentItem(nullptr);
        QTimer::singleShot(0, this, [this, ended] {
            std::erase(_ended, ended);
            delete ended;
        });

        _view.reset(MakeView());
        _view->setProperty("backgroundColor", _background);
        ApplyZoom();
        _isReloading = ++_renewals <= MaxRenewals && _pack->Allows(file);
        if (_isReloading) {
            Engine::Log::Warning(QString("The renderer of '%1' ended, so the page is loaded again.").arg(address));
            _view->setProperty("url", file);
        } else {
            _waitingScripts.clear();
            if (_renewals > MaxRenewals)
                Fail(address, "its renderer ends each time it is loaded");
        }
        Place();
    }

private:
    /// Times in a row that a page may lose its renderer before it loads.
    static constexpr int MaxRenewals = 3;

    QQuickItem* MakeView()
    {
        QQmlComponent source(&_engine);
        source.setData(ViewSource, {});
        auto* view =
            qobject_cast<QQuickItem*>(source.createWithInitialProperties({{"surface", QVariant::fromValue(this)}}));
        if (!view)
            throw Engine::Error("Cannot make a web view: " + source.errorString().trimmed());
        return view;
    }

    /// Scaling the rendered page would blur it, so the view has the screen's pixels and zooms the page itself.
    void Place()
    {
        if (!_isVisible || !_frame || !_frame->isVisible()) {
            _view->setParentItem(nullptr);
            return;
        }
        const qreal scale = Engine::ScreenScale(*_frame);
        const QRect pixels = _frame->mapRectToScene({{0, 0}, _frame->size()}).toRect();
        _view->setParentItem(_frame);
        _view->setScale(1 / scale);
        _view->setPosition(_frame->mapFromScene(pixels.topLeft()));
        _view->setSize(pixels.size());
        if (!qFuzzyCompare(std::exchange(_zoom, scale), scale))
            ApplyZoom();
    }

    void ApplyZoom() { _view->setProperty("zoomFactor", _zoom); }

    void Fail(const QString& address, const QString& reason)
    {
        _isReloading = false;
        _waitingScripts.clear();
        Engine::Log::Error(QString("Cannot show '%1': %2").arg(address, reason));
        _onFinished(PageNotFound, address);
    }

    QQmlEngine& _engine;
    std::shared_ptr<PackOnly> _pack;
    IBrowser::FinishedCallback _onFinished;
    QColor _background;
    bool _isVisible = false;
    qreal _zoom = 1;
    int _renewals = 0;
    bool _isReloading = false;
    std::vector<QString> _waitingScripts;
    QPointer<QQuickItem> _frame;
    std::vector<QQuickItem*> _ended;
    std::unique_ptr<QQuickItem> _view;
};

} // namespace

void DesktopBrowser::Prepare()
{
    // The sandbox refuses to run as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + ' ' + BrowserFlags);
    // The engine would list its settings when it starts.
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    QtWebEngineQuick::initialize();
}

DesktopBrowser::DesktopBrowser() = default;
DesktopBrowser::~DesktopBrowser() = default;

std::unique_ptr<IWebSurface> DesktopBrowser::CreateSurface(FinishedCallback onFinished)
{
    WarmUp();
    return std::make_unique<DesktopWebSurface>(_assets->Qml(), _guard, std::move(onFinished));
}

void DesktopBrowser::WarmUp()
{
    if (!_guard)
        _guard = std::make_shared<PackOnly>(*_assets);
}

} // namespace Device

#include "DesktopBrowser.moc"
