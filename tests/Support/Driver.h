#pragma once

#include "App/Options.h"
#include "Engine/FrameLoop.h"
#include "Engine/Injection/Container.h"
#include "Shell/ShellEnums.h"

#include <QImage>
#include <QQuickItem>
#include <QTemporaryDir>

namespace App {
class Application;
}

namespace Testing {

/// Runs the shipped scenes and pack in this process and works them with pointer and key events, as a user would. What
/// does not come about in time throws. Points are Qt's: window pixels, y downwards.
class Driver {
public:
    Driver();
    virtual ~Driver();

    /// Starts the app, or starts it anew on the same data folder, and leaves it at the splash.
    void Launch(const std::function<void(Engine::Container& deviceScope)>& replaceFacilities = {});

    /// Launches as on a second run, skips the splash and waits for the menu.
    void LaunchToMenu(const std::function<void(Engine::Container& deviceScope)>& replaceFacilities = {});
    void Quit();

    App::Application& Running() const { return *_application; }
    QQuickWindow& Window() const;
    bool IsLoaded(Shell::SceneName scene) const;

    /// A service of the topmost loaded scene's scope.
    template <class T>
    Engine::Ref<T> Resolve() const
    {
        return TopScope().Resolve<T>();
    }

    /// The page that is open, if one is.
    std::optional<Shell::PageName> OpenPage() const;

    void WaitFor(const QString& what, const std::function<bool()>& condition);
    void WaitForPage(Shell::PageName page);
    void WaitFrames(int count);

    /// Lets frame time pass.
    void Wait(double seconds);

    /// The shown items, back to front, with this `objectName` or with exactly this text.
    QList<QQuickItem*> FindAll(const QString& nameOrText) const;
    bool IsShown(const QString& nameOrText) const { return !FindAll(nameOrText).isEmpty(); }

    /// Waits until such an item is shown, and gives the frontmost.
    QQuickItem& Find(const QString& nameOrText);
    static QPoint CenterOf(const QQuickItem& item);

    /// Scrolls the item into view first, where a scroll view hides it.
    void Tap(QQuickItem& item);
    void Tap(const QString& nameOrText) { Tap(Find(nameOrText)); }
    void Tap(QPoint point);
    void Drag(QPoint from, QPoint to, int frames = 10);
    void Wheel(QPoint point, int notches);
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void Type(const QString& text);
    void Back() { Press(Qt::Key_Escape); }
    void TurnDevice() { Press(Qt::Key_R, Qt::ControlModifier); }

    QImage Grab();

    /// The value of a JavaScript expression in the web page that is shown, passed out through the page's title.
    QString AskShownPage(const QString& expression);

    /// Saves what is on the screen as build/screens/`name`.png.
    QImage Screenshot(const QString& name);

    /// For the next launch. The data folder is a fresh one.
    App::Options options;

    /// For the next launch: frames follow each other without a pause, and each counts as a twentieth of a second.
    bool isSteppedByHand = false;

private:
    void StepByHand();
    Engine::Container& TopScope() const;

    QTemporaryDir _data;
    std::unique_ptr<App::Application> _application;
};

} // namespace Testing
