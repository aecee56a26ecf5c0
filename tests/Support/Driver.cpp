/*
 * Runs the application inside the test process and feeds it synthetic Qt events. Waiting goes
 * through WaitFor, which lets frames pass until a condition holds or patience runs out; input
 * methods send their events and then wait for a frame, so the app has reacted when they return.
 * Items are found by walking the visible tree, and services come from the topmost loaded scene.
 * The application exists only between Launch and Quit, and nearly everything here needs it.
 */
#include "Support/Driver.h"

#include "App/Application.h"
#include "Device/ISettings.h"
#include "Device/WebView.h"
#include "Engine/Ui/Graphics.h"
#include "Engine/Ui/ScrollView.h"
#include "Shell/Pages/PageHandler.h"

#include <QDir>
#include <QTest>

#include <ranges>

namespace Testing {
namespace {

using Shell::SceneName;

/// Generous, for a sanitized build that draws in software on a busy machine.
constexpr int PatienceMs = 90'000;

// Goes depth first and adds a parent before its children, so the last item found is the frontmost.
// An item with opacity 0 ends the walk for its whole subtree, since its children keep their own
// opacity values.
void CollectShown(QQuickItem& item, const QString& nameOrText, QList<QQuickItem*>& found)
{
    if (!item.isVisible() || item.opacity() == 0)
        return;
    const auto* text = qobject_cast<Engine::TextWidget*>(&item);
    if (item.objectName() == nameOrText || (text && text->Text() == nameOrText))
        found << &item;
    // QMap iterates in ascending key order, and children of equal z keep their order: z values 0,
    // 1, 0 give the first, the third, then the second.
    QMap<qreal, QList<QQuickItem*>> layers;
    for (QQuickItem* child : item.childItems())
        layers[child->z()] << child;
    for (QQuickItem* child : std::views::join(layers))
        CollectShown(*child, nameOrText, found);
}

void ScrollIntoView(const QQuickItem& item)
{
    for (QQuickItem* around = item.parentItem(); around; around = around->parentItem()) {
        auto* view = qobject_cast<Engine::ScrollView*>(around);
        // A range of 0 means there is nothing to scroll, and it would be a divisor below.
        if (!view || view->Range() == 0)
            continue;
        const qreal y = item.mapToItem(view, item.boundingRect().center()).y();
        // Brings the item's centre to the middle of the view; position falls as the content moves
        // on. With height 100, range 400 and a centre at y 300, the position drops by (300 - 50) /
        // 400 = 0.625.
        if (y < 0 || y > view->height())
            view->SetNormalizedPosition(view->NormalizedPosition() - (y - view->height() / 2) / view->Range());
    }
}

} // namespace

Driver::Driver()
{
    options.desktop.dataFolder = _data.path();
}

// Defined here because the header only declares App::Application, and the unique_ptr needs the
// full type to delete it.
Driver::~Driver() = default;

void Driver::Launch(const std::function<void(Engine::Container&)>& replaceFacilities)
{
    // The old application must be gone before a new one opens the same data folder.
    Quit();
    _application = std::make_unique<App::Application>(options);
    // Replacements go in after construction and before Start, so that the starting app already
    // finds them.
    if (replaceFacilities)
        replaceFacilities(_application->DeviceScope());
    _application->Start();
    if (!isSteppedByHand)
        _application->Loop().Run();
    // No window manager is there to give the window the keyboard.
    WaitFor("the window", [this] { return Window().isExposed(); });
    Window().requestActivate();
}

void Driver::LaunchToMenu(const std::function<void(Engine::Container&)>& replaceFacilities)
{
    Launch([&](Engine::Container& scope) {
        if (replaceFacilities)
            replaceFacilities(scope);
        // Comes after the caller's replacements, so the value goes into the settings the app will
        // really use.
        scope.Resolve<Device::ISettings>()->SetInt("IsSplashScreenShown", 1);
    });
    // The splash may end by itself before the button shows, so either outcome ends the wait and
    // the next line checks which it was.
    WaitFor("the splash to let go", [this] { return IsShown("skip") || !IsLoaded(SceneName::Init); });
    if (IsLoaded(SceneName::Init))
        Tap(CenterOf(Find("skip")));
    WaitFor("the splash to end", [this] { return !IsLoaded(SceneName::Init); });
    WaitForPage(Shell::PageName::MainMenu);
}

void Driver::Quit()
{
    _application.reset();
}

QQuickWindow& Driver::Window() const
{
    return _application->Window();
}

bool Driver::IsLoaded(SceneName scene) const
{
    return _application->Scenes().IsLoaded(int(scene));
}

// Gives nothing when the scope has no page handler, when there is no current page, or when that
// page is not open.
std::optional<Shell::PageName> Driver::OpenPage() const
{
    const auto pages = TopScope().TryResolve<Shell::PageHandler>();
    const bool isOpen = pages && pages->CurrentPage() && pages->CurrentPage()->IsOpen();
    return isOpen ? std::optional(pages->CurrentPageName()) : std::nullopt;
}

void Driver::WaitFor(const QString& what, const std::function<bool()>& condition)
{
    // The condition is tested first, so one that already holds costs no frame.
    for (const QDeadlineTimer patience(PatienceMs); !condition();) {
        if (patience.hasExpired()) {
            Screenshot("timed-out");
            throw Engine::Error("Timed out waiting for " + what);
        }
        if (isSteppedByHand)
            StepByHand();
        else
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Outside a running event loop, processEvents leaves deleteLater requests waiting, so they
        // are delivered here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Driver::WaitForPage(Shell::PageName page)
{
    WaitFor("the page " + Shell::NameOf(page), [&] { return OpenPage() == page; });
    WaitFrames(2);
}

void Driver::WaitFrames(int count)
{
    const auto last = _application->Loop().Frame() + count;
    WaitFor("frames", [&] { return _application->Loop().Frame() >= last; });
}

void Driver::Wait(double seconds)
{
    const double end = Engine::Now() + seconds;
    WaitFor("time to pass", [&] { return Engine::Now() >= end; });
}

QList<QQuickItem*> Driver::FindAll(const QString& nameOrText) const
{
    QList<QQuickItem*> found;
    CollectShown(*Window().contentItem(), nameOrText, found);
    return found;
}

QQuickItem& Driver::Find(const QString& nameOrText)
{
    WaitFor("'" + nameOrText + "'", [&] { return IsShown(nameOrText); });
    // Searches again after the wait and takes the frontmost match. The reference is good only as
    // long as the item lives.
    return *FindAll(nameOrText).last();
}

QPoint Driver::CenterOf(const QQuickItem& item)
{
    return item.mapToScene(item.boundingRect().center()).toPoint();
}

void Driver::Tap(QQuickItem& item)
{
    // Positions must be up to date before they are mapped, and the centre is taken only after
    // scrolling has moved the item.
    _application->Loop().LayOut();
    ScrollIntoView(item);
    Tap(CenterOf(item));
}

void Driver::Tap(QPoint point)
{
    QTest::mouseClick(&Window(), Qt::LeftButton, {}, point);
    WaitFrames(1);
}

void Driver::Drag(QPoint from, QPoint to, int frames)
{
    constexpr int FrameMs = 16;
    QTest::mousePress(&Window(), Qt::LeftButton, {}, from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Qt takes a flick's speed from the events' own clock.
        QTest::lastMouseTimestamp += FrameMs;
        // Multiplying before dividing makes the last move land exactly on the target. A drag of
        // 100 pixels in 10 frames moves 10 pixels every 16 ms of event time, however long the
        // frames really take.
        QTest::mouseMove(&Window(), from + (to - from) * frame / frames);
        WaitFrames(1);
    }
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, to);
    WaitFrames(1);
}

void Driver::Wheel(QPoint point, int notches)
{
    QWheelEvent event(point, Window().mapToGlobal(point), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Window(), &event);
    WaitFrames(1);
}

void Driver::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&Window(), key, modifiers);
    WaitFrames(1);
}

void Driver::Type(const QString& text)
{
    // Each letter travels as text with no key code, so letters of any script can be typed.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, &Window(), Qt::Key_unknown, QString(letter), {});
    WaitFrames(1);
}

QString Driver::AskShownPage(const QString& expression)
{
    static int asked = 0;
    // The counter gives each question its own mark, so a title left by an earlier answer is not
    // taken for this one.
    const QString mark = QString("answer%1:").arg(++asked);
    QString title;
    WaitFor("the page to tell " + expression, [&] {
        // The script is sent again on each round until the title shows the mark, so the expression
        // may run several times and should change nothing. One that throws never sets the title,
        // and the wait times out.
        if (auto* view = Engine::FindComponent<Device::WebView>())
            view->EvaluateJavaScript("document.title = '" + mark + "' + encodeURIComponent(" + expression + ")");
        return std::ranges::any_of(Window().contentItem()->findChildren<QQuickItem*>(), [&](QQuickItem* frame) {
            return std::ranges::any_of(frame->childItems(), [&](QQuickItem* view) {
                title = view->property("title").toString();
                return title.startsWith(mark);
            });
        });
    });
    // For "1 + 1" the title may read "answer1:2", which gives "2". The percent encoding carries
    // spaces and other special characters through the title unchanged.
    return QUrl::fromPercentEncoding(title.sliced(mark.size()).toUtf8());
}

QImage Driver::Grab()
{
    return Window().grabWindow();
}

QImage Driver::Screenshot(const QString& name)
{
    const QDir screens(App::Options::DefaultPack() + "/../screens");
    screens.mkpath(".");
    const QImage picture = Grab();
    picture.save(screens.filePath(name + ".png"));
    return picture;
}

void Driver::StepByHand()
{
    QCoreApplication::processEvents();
    // Compiling a scene and opening the camera take real time, and their limits are counted in frame time.
    const bool isLoading =
        !OpenPage() || Resolve<Device::IArEngine>()->CurrentState() == Device::IArEngine::State::Initializing;
    if (isLoading)
        QTest::qSleep(1);
    // While loading, 1 ms of sleep goes with 1 ms of frame time, so limits do not run out early.
    // Otherwise twenty steps make a second.
    _application->Loop().Step(isLoading ? 0.001 : 0.05);
}

Engine::Container& Driver::TopScope() const
{
    // Several scenes can be loaded at once, and the first match in this order wins. While only the
    // splash is loaded, the device scope answers.
    for (const SceneName scene : {SceneName::ContentAr, SceneName::Content, SceneName::MainMenu}) {
        if (IsLoaded(scene))
            return *_application->Scenes().ScopeOf(int(scene));
    }
    return _application->DeviceScope();
}

} // namespace Testing
