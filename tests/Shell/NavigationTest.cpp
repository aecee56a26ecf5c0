/*
 * Exercises scene transitions, the splash screen, page navigation, screen orientation and the
 * object pools and factory against scripted devices. Scenes writes four small scene files and
 * loads the first; Splash and Pages build on it, registering their fakes before they create the
 * QML that uses them. Pages are observed through the shared static trace of TracedPage, which
 * shows opens and closes in the order they happened across pages. Tasks and turns advance as
 * frames are stepped, so the tests alternate between a request, some frames and a look at the
 * trace, the log or the loaded scenes.
 */
#include "Device/Desktop/DesktopPermissions.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/World/WorldObject.h"
#include "Shell/ObjectCreation/ObjectCreators.h"
#include "Shell/Orientation/SafeAreaController.h"
#include "Shell/Splash/SplashScreenHandler.h"
#include "Support/SceneTest.h"
#include "Support/ScriptedArEngine.h"
#include "Support/ScriptedPlayback.h"

using namespace Shell;
using Device::ScreenOrientation;

namespace {

// Page data that can be recognised in a trace: its text is what appears between the parentheses.
struct Note : PageData {
    explicit Note(QString text) : text(std::move(text)) {}
    QString text;
};

/// Writes "+name", "+name(data)" and "-name" to `trace`, or "~name" for a close that only swaps the variant.
class TracedPage : public PageController, public IPageDataController {
    Q_OBJECT

public:
    // The event is written before the base class opens the page, so a failure set through
    // `failsAt` strikes while the page is still closed.
    void Open() override
    {
        Trace('+' + objectName());
        PageController::Open();
    }

    void Close() override
    {
        Trace((handler && handler->IsSwitchingVariant() ? '~' : '-') + objectName());
        PageController::Close();
    }

    void Open(const std::shared_ptr<PageData>& data) override
    {
        // The data has to be a Note: the cast to a reference throws std::bad_cast for another
        // type. A request without data goes through the plain Open and leaves no parentheses in
        // the trace.
        Trace(QString("+%1(%2)").arg(objectName(), dynamic_cast<Note&>(*data).text));
        PageController::Open();
    }

    // Static because the page handler makes some pages from templates, out of a test's reach, and
    // because one list keeps the order between pages. The values outlive a fixture, so Pages
    // resets them.
    static inline QStringList trace;
    // The exact text of the event that shall throw, such as "+tall". Empty matches none, since an
    // event begins with a sign.
    static inline QString failsAt;
    static inline const PageHandler* handler = nullptr;

private:
    static void Trace(const QString& event)
    {
        // Recorded before the throw, so a failing open or close still shows in the trace.
        trace << event;
        if (event == failsAt)
            throw Engine::Error("page failure");
    }
};

struct ScriptedProcess : Device::IProcess {
    QString DataFolder() const override { return {}; }
    // Only notes the code, so the test process lives on. An empty `exitCode` means that no exit
    // was asked for.
    void Exit(int code) override { exitCode = code; }

    std::optional<int> exitCode;
};

/// Four empty scenes, of which `Init` is loaded.
struct Scenes : Testing::SceneTest {
    Scenes()
    {
        std::vector<Engine::SceneDescription> descriptions;
        // The order fixes the indices 0 to 3, which the tests use directly and which Loaded
        // converts to SceneName values.
        for (const char* name : {"Init", "MainMenu", "Content", "ContentAr"})
            descriptions.push_back(
                {WritePackFile(QString(name) + "Scene.qml",
                               QString("import Engine; UiObject { objectName: '%1' }").arg(name).toUtf8())});
        scenes = std::make_unique<Engine::Scenes>(qml, scope, descriptions);
        // Registered as a plain pointer; the fixture's unique_ptr remains the owner.
        scope->RegisterInstance<Engine::Scenes>(scenes.get());
        scope->Register<SceneHandler>(Engine::ServiceLifetime::Singleton);
        handler = scope->Resolve<SceneHandler>();
        scenes->LoadNow(0);
    }

    // Steps frames until the task is done and then hands out its result. Without the stepping a
    // pending transition would not move on.
    template <class T>
    T Finish(Engine::Task<T> task)
    {
        StepUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    // Lists names by index and not by time of loading, so "Init MainMenu Content" reads the same
    // however the scenes came in.
    QString Loaded() const
    {
        QStringList names;
        for (int index = 0; index < 4; ++index) {
            if (scenes->IsLoaded(index))
                names << NameOf(SceneName(index));
        }
        return names.join(' ');
    }

    std::unique_ptr<Engine::Scenes> scenes;
    Engine::Ref<SceneHandler> handler;
};

struct Splash : Scenes {
    // Kept apart from the constructor so that a test can first spoil a scene file, store a setting
    // or script the playback.
    void Start()
    {
        scope->RegisterInstance<Device::IProcess>(process);
        scope->RegisterInstance<Device::IPlayback>(playback);
        Create(R"(Graphic { id: root; VideoPlayer { id: player }
                            SplashScreenHandler { videoPlayer: player; videoContent: root; clip: "file:///a.webm" } })");
    }

    std::shared_ptr<ScriptedProcess> process = std::make_shared<ScriptedProcess>();
    std::shared_ptr<Testing::ScriptedPlayback> playback = std::make_shared<Testing::ScriptedPlayback>();
};

struct Pages : Scenes {
    Pages()
    {
        // Makes the traced page known to QML under the name that the scene below uses.
        RegisterType<TracedPage>("TracedPage");
        // Static, so a failure armed by an earlier test would otherwise strike while this scene
        // opens its first page.
        TracedPage::failsAt.clear();
        arEngine->state = Device::IArEngine::State::Off;
        scope->RegisterInstance<Device::IArEngine>(arEngine);
        scope->RegisterInstance<Device::IPermissions>(permissions);
        scope->Register<CameraPermissionController>(Engine::ServiceLifetime::Singleton);
        // The configurations differ in where their variants come from. Search names one object for
        // both orientations and DashboardDisplay one template; SimulationContent has a template
        // for each. ManualBookContent asks for a landscape template but has none, and Content has
        // templates beside objects without a set flag. The one without a page name is the main
        // menu, which insists on portrait.
        Create(R"(UiObject { width: 100; height: 200
            component Page: UiObject { property alias name: page.objectName; active: false; TracedPage { id: page } }
            component Config: PageConfig { sceneName: Shell.CombinedSceneName.Everything }
            Page { id: menu; name: "menu" }
            Page { id: search; name: "search" }
            Page { id: car; name: "car" }
            Page { id: ar; name: "ar" }
            Page { id: plain; name: "plain" }
            Component { id: tall; Page { name: "tall" } }
            Component { id: wide; Page { name: "wide" } }
            Component { id: chapter; Page { name: "chapter" } }
            Component { id: board; Page { name: "board" } }
            UiObject { id: loading; objectName: "loading"; active: false }
            UiObject { objectName: "rotate"; active: false; UiObject { id: a } UiObject { id: b }
                       OrientationController { id: orientation; portraitCanvas: a; landscapeCanvas: b } }
            PageHandler { loading: loading; orientationController: orientation; pageConfigs: [
                Config { portraitPageObject: menu; requiredOrientation: Device.ScreenOrientation.Portrait },
                Config { pageName: Shell.PageName.Search; portraitPageObject: search; landscapePageObject: search },
                Config { pageName: Shell.PageName.ArMain; portraitPageObject: ar },
                Config { pageName: Shell.PageName.SimulationMain; portraitPageObject: car
                         sceneName: Shell.CombinedSceneName.Content },
                Config { pageName: Shell.PageName.SimulationContent; shouldInstantiatePortrait: true
                         portraitPageTemplate: tall; shouldInstantiateLandscape: true; landscapePageTemplate: wide },
                Config { pageName: Shell.PageName.ManualBookContent; shouldInstantiatePortrait: true
                         portraitPageTemplate: chapter; shouldInstantiateLandscape: true },
                Config { pageName: Shell.PageName.DashboardDisplay; shouldInstantiatePortrait: true
                         portraitPageTemplate: board; shouldInstantiateLandscape: true; landscapePageTemplate: board },
                Config { pageName: Shell.PageName.Content; shouldInstantiatePortrait: false; portraitPageTemplate: tall
                         portraitPageObject: plain; landscapePageTemplate: wide; landscapePageObject: plain }
            ] } })");
        pages = &Named<PageHandler>();
        TracedPage::handler = pages;
        scope->RegisterInstance<PageHandler>(pages);
        scope->RegisterEntryPoint<SafeAreaController>();
        scope->StartEntryPoints();
        // The handler opens the menu by itself. Waiting for that and then dropping its events lets
        // each test start with the menu open and an empty trace.
        StepUntil([&] { return pages->CurrentPage(); });
        TracedPage::trace.clear();
    }

    // True if the page was opened, false if the request was refused. An empty note passes null,
    // not a Note with empty text.
    bool Open(PageName page, const QString& note = {})
    {
        return Finish(pages->OpenAsync(page, note.isEmpty() ? nullptr : std::make_shared<Note>(note)));
    }

    QString Trace()
    {
        // Three frames give a turn or a request just made time to take effect. The exchange
        // empties the list, so each call returns only what is new since the last; some tests call
        // it just for that.
        Step(3);
        return std::exchange(TracedPage::trace, {}).join(' ');
    }

    bool IsShown(const QString& overlay) const { return Named<Engine::UiObject>(overlay).IsActive(); }

    std::shared_ptr<Testing::ScriptedArEngine> arEngine = std::make_shared<Testing::ScriptedArEngine>();
    std::shared_ptr<Device::DesktopPermissions> permissions =
        std::make_shared<Device::DesktopPermissions>(pack.path(), qml, QUrl());
    PageHandler* pages;
};

} // namespace

TEST_F(Scenes, TheFlagsPickTheTarget)
{
    using enum CombinedSceneName;
    // Each row starts from what the one before it left loaded. The flags are the scenes that will
    // do: MainMenu | Content keeps Content while that is current (fifth row), but leads from
    // ContentAr back to MainMenu (last row). Content alone changes nothing while only Init is
    // loaded.
    const std::pair<CombinedSceneName, const char*> steps[] = {
        {Content, "Init"},
        {Everything, "Init MainMenu"},
        {Init, "Init MainMenu"},
        {Content | ContentAr, "Init MainMenu Content"},
        {MainMenu | Content, "Init MainMenu Content"},
        {ContentAr, "Init MainMenu ContentAr"},
        {MainMenu | Content, "Init MainMenu"},
    };
    for (const auto& [flags, loaded] : steps) {
        Finish(handler->ChangeScene(flags));
        EXPECT_EQ(Loaded(), loaded) << int(flags);
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Scenes, AFailureAfterTheUnloadFallsBackToTheMainScene)
{
    // Replaced before its first load, so the failure comes when ContentAr is loaded, after Content
    // has already been taken away.
    WritePackFile("ContentArScene.qml", "not a scene");
    Finish(handler->ChangeScene(CombinedSceneName::MainMenu));
    Finish(handler->ChangeScene(CombinedSceneName::Content));
    Finish(handler->ChangeScene(CombinedSceneName::ContentAr));
    EXPECT_EQ(log.Take("Error during scene transition to ContentAr: "), 1);
    EXPECT_EQ(handler->CurrentScene(), SceneName::MainMenu);

    // The failed transition must not leave the handler busy, or this change would be turned away.
    Finish(handler->ChangeScene(CombinedSceneName::Content));
    EXPECT_EQ(Loaded(), "Init MainMenu Content");
}

TEST_F(Scenes, ALoadThatTimedOutNeverActivates)
{
    const auto transition = handler->ChangeScene(CombinedSceneName::MainMenu);
    // The first transition has had no frame yet, so it is still under way; the second request is
    // not queued but ends at once with a message.
    EXPECT_TRUE(handler->ChangeScene(CombinedSceneName::MainMenu).IsDone());
    EXPECT_EQ(log.Count("Scene transition already in progress."), 1);
    // A single frame of 10 s is enough to pass the time limit.
    Step(1, 10);
    EXPECT_EQ(log.Count("Scene transition to MainMenu timed out!"), 1);

    // The load itself is not stopped by the timeout and still becomes ready. The five frames after
    // it prove that nobody activates it late; only the new request does. Index 1 is MainMenu.
    StepUntil([&] { return scenes->IsReady(1); });
    Step(5);
    EXPECT_EQ(Loaded(), "Init");
    Finish(handler->ChangeScene(CombinedSceneName::MainMenu));
    EXPECT_EQ(Loaded(), "Init MainMenu");
}

TEST_F(Scenes, AnUnloadIsAtOnceAndWhatTheSceneLeftIsCollectedAFrameAfterItsObjectsAreFreed)
{
    Finish(handler->ChangeScene(CombinedSceneName::MainMenu));
    const QPointer<QObject> root = stage.Root().findChild<QObject*>("Init");
    // An object without a parent that is passed to newQObject belongs to the JavaScript engine.
    // The returned value is dropped, so nothing refers to it and the next collection deletes it.
    const QPointer<QObject> garbage = new QObject;
    qml.newQObject(garbage);
    const auto step = [&] {
        Step(1);
        // Objects released with deleteLater go only when their deferred delete events are
        // delivered, so these are sent explicitly after the frame.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    const auto unload = handler->UnloadScene(SceneName::Init, {});
    // No frame has passed: the scene counts as unloaded at once, while its objects live until the
    // first step and the collection follows in the second. The task is done only after the
    // collection.
    EXPECT_EQ(Loaded(), "MainMenu");
    step();
    EXPECT_FALSE(root);
    EXPECT_TRUE(garbage);
    EXPECT_FALSE(unload.IsDone());
    step();
    EXPECT_FALSE(garbage);
    EXPECT_TRUE(unload.IsDone());
}

TEST_F(Scenes, ASceneLoadedWithoutActivationWaitsForIt)
{
    Finish(handler->ChangeScene(CombinedSceneName::MainMenu));
    Finish(handler->ChangeScene(CombinedSceneName::Content, false));
    // Content is ready but not active, so it does not count as loaded, although the handler
    // already names it as the current scene.
    EXPECT_EQ(Loaded(), "Init MainMenu");
    EXPECT_EQ(handler->CurrentScene(), SceneName::Content);
    // The second round has nothing waiting to be activated and must change nothing.
    for (int round = 0; round < 2; ++round) {
        Finish(handler->ActiveLoadedScene({}));
        EXPECT_EQ(Loaded(), "Init MainMenu Content");
    }

    Create("UiObject { CustomSceneLoader { sceneName: Shell.SceneName.ContentAr; isAdditive: true } }");
    QMetaObject::invokeMethod(&Named<CustomSceneLoader>(), "LoadScene");
    Step(3);
    EXPECT_EQ(Loaded(), "Init MainMenu Content");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Splash, WithoutTheMenuTheAppExits)
{
    // Has to happen before Start, which sets the loading of the menu going.
    WritePackFile("MainMenuScene.qml", "not a scene");
    Start();
    StepUntil([&] { return process->exitCode.has_value(); });
    EXPECT_NE(process->exitCode, 0);
    EXPECT_EQ(log.Count("The main menu did not load"), 1);
}

TEST_F(Splash, AFirstRunCannotSkipButAClipThatFailsLetsItGoOn)
{
    Start();
    StepUntil([&] { return playback->isPlaying; });
    EXPECT_FALSE(Named<SplashScreenHandler>().CanSkip());
    // Without the stored setting this is a first run, and the skip is ignored: Init, which holds
    // the splash, is still loaded three frames later.
    Named<SplashScreenHandler>().Skip();
    Step(3);
    EXPECT_EQ(Loaded(), "Init MainMenu");

    emit playback->failed("no decoder");
    Step(3);
    EXPECT_EQ(Loaded(), "MainMenu");
    // A clip that failed has not been shown, so the key stays unset and the next start still
    // counts as a first run.
    EXPECT_FALSE(settings->HasKey("IsSplashScreenShown"));
}

TEST_F(Splash, ASkipWaitsForTheMenuAndAStalledClipIsLeft)
{
    settings->SetInt("IsSplashScreenShown", 1);
    Start();
    EXPECT_FALSE(Named<SplashScreenHandler>().CanSkip());
    // The setting allows skipping, but the menu is not loaded yet. This early skip is dropped, not
    // remembered: once the clip plays, Init is still there.
    Named<SplashScreenHandler>().Skip();
    StepUntil([&] { return playback->isPlaying; });
    EXPECT_TRUE(Named<SplashScreenHandler>().CanSkip());
    EXPECT_EQ(Loaded(), "Init MainMenu");
    // The scripted time stands still, so eight seconds of frames count as a stall.
    Step(8, 1);
    EXPECT_EQ(Loaded(), "MainMenu");
    EXPECT_EQ(log.Count("does not advance"), 1);
}

TEST_F(Splash, AClipThatIsSlowToOpenHasNotStalled)
{
    // A length of 0 stands for a clip that is not open yet. Twelve seconds of that are tolerated,
    // though eight without progress are too many once the length is known.
    playback->length = 0;
    Start();
    StepUntil([&] { return playback->isPlaying; });
    Step(12, 1);
    EXPECT_EQ(Loaded(), "Init MainMenu");
    playback->length = 3;
    Step(8, 1);
    EXPECT_EQ(Loaded(), "MainMenu");
}

TEST_F(Splash, AClipThatNeverOpensIsLeftAfterHalfAMinute)
{
    playback->length = 0;
    Start();
    StepUntil([&] { return playback->isPlaying; });
    // The limit lies between these two checks: after 25 s the splash still waits, after 40 s it
    // has gone on.
    Step(25, 1);
    EXPECT_EQ(Loaded(), "Init MainMenu");
    Step(15, 1);
    EXPECT_EQ(Loaded(), "MainMenu");
    EXPECT_EQ(log.Count("Cannot play '/a.webm': it does not advance."), 1);
}

TEST_F(Splash, AClipThatHasEndedHasNotStalledWhileAFingerRestsOnIt)
{
    Start();
    StepUntil([&] { return playback->isPlaying; });
    for (const double time : {1, 2, 3}) {
        // Set before each frame, so that the clip is seen to advance and does not count as
        // stalled.
        playback->time = time;
        Step(1, 1);
    }
    Engine::InputAction& finger = scope->Resolve<Engine::InputActions>()->Find("Touch", "PrimaryContact");
    finger.SetPressed(true);
    emit playback->ended();
    // Longer than a stall may last. The clip has ended, so its standing time no longer matters;
    // only the finger holds the splash back.
    Step(12, 1);
    EXPECT_EQ(Loaded(), "Init MainMenu") << "until the finger lifts";
    finger.SetPressed(false);
    Step(3);
    EXPECT_EQ(Loaded(), "MainMenu");
    EXPECT_EQ(settings->GetInt("IsSplashScreenShown"), 1);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Pages, BackRetracesTheHistoryWithoutData)
{
    EXPECT_TRUE(Open(PageName::Search, "query"));
    // Asking for the page that is already open is refused, as is a page without a configuration.
    // Neither enters the history, as the way back below shows.
    EXPECT_FALSE(Open(PageName::Search, "ignored"));
    EXPECT_FALSE(Open(PageName::Bookmark));
    EXPECT_EQ(log.Count("Configuration for page 'Bookmark' not found!"), 1);
    EXPECT_TRUE(Open(PageName::SimulationMain));
    EXPECT_EQ(Trace(), "-menu +search(query) -search +car");
    EXPECT_EQ(handler->CurrentScene(), SceneName::Content);

    // Search comes back as "+search" and not "+search(query)": the history keeps pages but not
    // their data. The third back finds the menu with nothing behind it and does nothing.
    for (const char* trace : {"-car +search", "-search +menu", ""}) {
        pages->Back();
        EXPECT_EQ(Trace(), trace);
    }
}

TEST_F(Pages, OverlappingRequestsTakeTurnsAndEachPageHasItsScenes)
{
    // All three requests are made before a frame passes. They run one after another, so the car
    // page opens and closes before the search page, and the repeated request for Search adds no
    // second opening.
    const auto slow = pages->OpenAsync(PageName::SimulationMain);
    const auto next = pages->OpenAsync(PageName::Search);
    pages->Open(PageName::Search);
    Finish(slow);
    Finish(next);
    EXPECT_EQ(Trace(), "-menu +car -car +search");
    EXPECT_FALSE(IsShown("loading"));
    EXPECT_EQ(log.Count("Scene transition already in progress."), 0);

    // The car page was passed through, yet it is in the history, and going back to it brings its
    // scene along.
    pages->Back();
    EXPECT_EQ(Trace(), "-search +car");
    EXPECT_EQ(handler->CurrentScene(), SceneName::Content);
}

TEST_F(Pages, TwoBacksInOneFrameEndWhereTheSecondLeadsEvenPastTheCameraPage)
{
    // With the permission granted and the engine running, the camera page opens without waiting
    // for an answer; only its check takes time.
    permissions->SetGranted(Device::Permission::Camera, true);
    arEngine->state = Device::IArEngine::State::Initialized;
    // The camera page is checked for a frame or more before it opens; a second back meanwhile goes past it.
    struct Case {
        std::vector<PageName> path;
        const char* trace;
    };
    // In the first row the first back aims at the camera page and the second, made during its
    // check, goes on to the menu, so "+ar" never appears. In the last row the first back leads to
    // Search, which opens in full before the second goes to the camera page.
    const Case cases[] = {
        {{PageName::ArMain, PageName::Search}, "-search +menu"},
        {{PageName::Search, PageName::ArMain, PageName::SimulationMain}, "-car +search"},
        {{PageName::ArMain, PageName::Search, PageName::SimulationMain}, "-car +search -search +ar"},
    };
    for (const auto& [path, trace] : cases) {
        for (const PageName page : path)
            ASSERT_TRUE(Open(page));
        Trace();
        pages->Back();
        pages->Back();
        Step(6);
        EXPECT_EQ(Trace(), trace);
        // And backs from there lead home.
        for (int i = 0; i < 3 && pages->CurrentPageName() != PageName::MainMenu; ++i) {
            pages->Back();
            Step(6);
        }
        EXPECT_EQ(pages->CurrentPageName(), PageName::MainMenu) << trace;
        Trace();
    }
    EXPECT_FALSE(IsShown("loading"));
}

TEST_F(Pages, TurningSwitchesVariantsAndRedeliversTheData)
{
    Open(PageName::SimulationContent, "x");
    const IPageController* tall = pages->CurrentPage();
    EXPECT_EQ(Trace(), "-menu +tall(x)");
    // The canvas is 100 by 200; while upright, the safe area takes 15 off the top.
    EXPECT_EQ(tall->GetRootTransform()->boundingRect().translated(tall->GetRootTransform()->position()),
              QRectF(0, 15, 100, 185));

    // Going from one landscape to the other keeps the variant and so leaves no trace. Turning back
    // shows the same tall page as before, not a new instance, and upside down it has the full
    // height of 200.
    const std::pair<ScreenOrientation, const char*> turns[] = {
        {ScreenOrientation::LandscapeLeft, "~tall +wide(x)"},
        {ScreenOrientation::LandscapeRight, ""},
        {ScreenOrientation::PortraitUpsideDown, "~wide +tall(x)"}};
    for (const auto& [orientation, trace] : turns) {
        screen->orientation = orientation;
        EXPECT_EQ(Trace(), trace);
    }
    EXPECT_EQ(pages->CurrentPage(), tall);
    EXPECT_EQ(tall->GetRootTransform()->height(), 200);

    Open(PageName::ManualBookContent);
    EXPECT_NE(pages->CurrentPage(), tall);
}

TEST_F(Pages, OneTemplateOrObjectForBothOrientationsIsOnePageThatOnlyTheFirstTurnReopens)
{
    for (const auto& [page, name] : {std::pair(PageName::DashboardDisplay, "board"), {PageName::Search, "search"}}) {
        Open(page, "x");
        Trace();
        const IPageController* shown = pages->CurrentPage();
        // The first turn closes and reopens the one page to deliver its data again. After that
        // both orientations are known to share it, and turns leave it open.
        const std::pair<ScreenOrientation, QString> turns[] = {
            {ScreenOrientation::LandscapeLeft, QString("~%1 +%1(x)").arg(name)},
            {ScreenOrientation::Portrait, ""},
            {ScreenOrientation::LandscapeRight, ""}};
        for (const auto& [orientation, trace] : turns) {
            screen->orientation = orientation;
            EXPECT_EQ(Trace(), trace) << name;
            EXPECT_EQ(pages->CurrentPage(), shown);
        }
        // The menu accepts portrait only, so the screen is turned back before it is opened.
        screen->orientation = ScreenOrientation::Portrait;
        Open(PageName::MainMenu);
    }
}

TEST_F(Pages, TheInstantiateFlagChoosesBetweenTemplateAndObject)
{
    Open(PageName::Content);
    EXPECT_EQ(Trace(), "-menu +plain");
    screen->orientation = ScreenOrientation::LandscapeLeft;
    EXPECT_EQ(Trace(), "~plain +plain") << "an unset flag means the object, even beside a template";

    Open(PageName::ManualBookContent);
    // Nothing opens in place of the plain page, but the request is not lost: turning to portrait
    // opens the chapter from its template.
    EXPECT_EQ(Trace(), "-plain") << "a variant to be made from a template that it lacks stays closed";
    screen->orientation = ScreenOrientation::Portrait;
    EXPECT_EQ(Trace(), "+chapter");
    screen->orientation = ScreenOrientation::LandscapeLeft;
    // A "-" and not a "~": with no variant to change to, this is an ordinary close.
    EXPECT_EQ(Trace(), "-chapter") << "a turn that has no variant to open closes the page for good";
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Pages, WithoutAutoRotationTheScreenIsNotAskedAndACancelledWatchAnswersNoMore)
{
    auto& orientation = Named<OrientationController>();
    QMetaObject::invokeMethod(&orientation, "SetAutoRotate", Q_ARG(bool, false));
    Open(PageName::Search);
    // Drops what was asked before, so the list shows whether opening the menu, which needs
    // portrait, makes a request of its own.
    screen->requests.clear();
    Open(PageName::MainMenu);
    screen->orientation = ScreenOrientation::LandscapeLeft;
    // The last "-menu" comes from the turn to landscape, which the menu does not fit.
    EXPECT_EQ(Trace(), "-menu +search -search +menu -menu");
    EXPECT_TRUE(screen->requests.empty());

    // Clears earlier messages of the same text, so that the count at the end is for the cancel
    // below alone.
    log.Take("Orientation check was cancelled.");
    orientation.CancelOrientationChecking();
    screen->orientation = ScreenOrientation::Portrait;
    // The menu would reopen here if the orientation were still being watched.
    EXPECT_EQ(Trace(), "");
    EXPECT_EQ(log.Take("Orientation check was cancelled."), 1);
}

TEST_F(Pages, APageThatStaysOpenThroughATurnIsFittedAnew)
{
    const QRectF upright(0, 15, 100, 185), full(0, 0, 100, 200);
    for (const PageName page : {PageName::DashboardDisplay, PageName::Search}) {
        Open(page);
        // Fetched once per page: the pointer remains good through the turns because one instance
        // serves both orientations.
        const Engine::UiObject* root = pages->CurrentPage()->GetRootTransform();
        const std::pair<ScreenOrientation, QRectF> turns[] = {{ScreenOrientation::Portrait, upright},
                                                              {ScreenOrientation::LandscapeLeft, full},
                                                              {ScreenOrientation::Portrait, upright},
                                                              {ScreenOrientation::PortraitUpsideDown, full},
                                                              {ScreenOrientation::Portrait, upright}};
        // Upside down takes the portrait variant but has no inset, so a page has to be fitted by
        // the actual orientation and not by its variant. The last turn returns to portrait, which
        // the menu opened next needs.
        for (const auto& [orientation, place] : turns) {
            screen->orientation = orientation;
            Trace();
            EXPECT_EQ(root->boundingRect().translated(root->position()), place) << NameOf(page) << int(orientation);
        }
        Open(PageName::MainMenu);
    }
}

TEST_F(Pages, APageWaitsBehindTheOverlayUntilTheDeviceFits)
{
    screen->requests.clear();
    screen->orientation = ScreenOrientation::LandscapeLeft;
    // The menu fits portrait only: it closes, the overlay appears and portrait is requested
    // exactly once.
    EXPECT_EQ(Trace(), "-menu");
    EXPECT_TRUE(IsShown("rotate"));
    EXPECT_THAT(screen->requests, testing::ElementsAre(ScreenOrientation::Portrait));

    screen->orientation = ScreenOrientation::Portrait;
    EXPECT_EQ(Trace(), "+menu");
    EXPECT_FALSE(IsShown("rotate"));
}

TEST_F(Pages, TurningInMidTransitionDoesNotBringTheOldPageBack)
{
    Open(PageName::Search);
    Trace();
    pages->Open(PageName::SimulationContent);
    // No frame lies between the request and the turn. Search must not be reopened in its landscape
    // form, and the new page opens directly as "wide" without passing through "tall".
    screen->orientation = ScreenOrientation::LandscapeLeft;
    EXPECT_EQ(Trace(), "-search +wide");
}

TEST_F(Pages, APageThatThrowsLeavesNoOverlayAndCanBeLeft)
{
    TracedPage::failsAt = "-menu";
    // A failure while closing the old page does not stop the new one from opening.
    EXPECT_TRUE(Open(PageName::Search));
    TracedPage::failsAt = "+tall";
    // The failed page still becomes the current one, so Back closes it and returns to Search.
    Open(PageName::SimulationContent);
    EXPECT_EQ(log.Count("page failure"), 2);
    EXPECT_FALSE(IsShown("loading"));
    pages->Back();
    EXPECT_EQ(Trace(), "-menu +search -search +tall -tall +search");
}

TEST_F(Pages, ARefusedCameraLeavesEverythingAsItWas)
{
    const auto request = pages->OpenAsync(PageName::ArMain);
    Step(3);
    // While the permission is being asked for, the request stays pending and the loading overlay
    // is not shown.
    EXPECT_FALSE(request.IsDone() || IsShown("loading"));
    scope->Resolve<CameraPermissionController>()->CompletePermissionRequest(false);
    EXPECT_FALSE(Finish(request));
    // The engine is not started before the permission is given, and the refused page leaves no
    // history entry: Back has no effect on the open menu.
    EXPECT_EQ(arEngine->state, Device::IArEngine::State::Off);
    pages->Back();
    EXPECT_EQ(Trace(), "");
}

TEST_F(Pages, AnArEngineThatFailsOrHangsRefusesThePage)
{
    using enum Device::IArEngine::State;
    permissions->SetGranted(Device::Permission::Camera, true);
    // Initialized comes last because it opens the page. Initializing stands for an engine that
    // hangs and is given up within the twelve seconds.
    for (const auto outcome : {Failed, Initializing, Initialized}) {
        const auto request = pages->OpenAsync(PageName::ArMain);
        // These frames let the request get as far as waiting for the engine before the outcome is
        // set.
        Step(3);
        arEngine->state = outcome;
        Step(12, 1);
        ASSERT_TRUE(request.IsDone());
        EXPECT_EQ(request.Result(), outcome == Initialized);
        EXPECT_EQ(log.Take("The AR engine"), outcome != Initialized);
    }
    EXPECT_EQ(Trace(), "-menu +ar");
}

/// A screen that takes at once whichever fixed orientation it is asked for.
struct ObligingScreen : Testing::ScriptedScreen {
    void RequestOrientation(ScreenOrientation request) override
    {
        // AutoRotation is a mode and not a direction the device can be in, so it leaves the
        // orientation alone.
        if (request != ScreenOrientation::AutoRotation)
            orientation = request;
    }
};

using Orientation = Testing::SceneTest;

TEST_F(Orientation, ATurnThatTheScreenUndoesAtOnceIsAnsweredForAgainWhenSeenUndone)
{
    const auto obliging = std::make_shared<ObligingScreen>();
    // Registered before the controller is created, so that the controller works with this screen.
    scope->RegisterInstance<Device::IScreen>(obliging);
    auto& controller = *Create("UiObject { OrientationController {} }").GetComponent<OrientationController>();
    std::vector<bool> answers;
    QObject::connect(&controller, &OrientationController::orientationChanged,
                     [&](bool isCompatible) { answers.push_back(isCompatible); });
    controller.SetOrientation(ScreenOrientation::Portrait);
    Step(2);
    obliging->orientation = ScreenOrientation::LandscapeLeft;
    Step(1);
    EXPECT_EQ(obliging->orientation, ScreenOrientation::Portrait);
    Step(2);
    // No answer is false: the renewed request has the screen upright again within the frame in
    // which it was found turned. Seeing it back in portrait then brings a further answer.
    EXPECT_THAT(answers, testing::ElementsAre(true, true, true));
}

using Pools = Testing::SceneTest;

TEST_F(Pools, ADeactivatedInstanceIsReusedUnderItsNewParent)
{
    const auto creator = scope->Resolve<ISceneObjectCreator>();
    QQmlComponent* row = Template("UiObject {}");
    Engine::SceneObject& list = Create("UiObject {}");
    Engine::SceneObject& first = creator->GetObject(row, list.Object());
    // Passing false leaves the new instance inactive and so free for the next request for the same
    // template.
    Engine::SceneObject& spare = creator->GetObject(row, &stage.Root(), false);
    Engine::SceneObject& other = creator->GetObject(Template("UiObject {}"), list.Object());

    EXPECT_EQ(&creator->GetObject(row, list.Object()), &spare);
    first.SetActive(false);
    EXPECT_EQ(&creator->GetObject(row, list.Object()), &first);
    // Reuse moves an instance to the end of its new parent's children, so `first` now comes last.
    // `other` is from a separate template, though of equal text, and is not handed out for `row`.
    EXPECT_THAT(list.Children(), testing::ElementsAre(&other, &spare, &first));
    EXPECT_TRUE(first.IsActive() && spare.IsActive());
}

TEST_F(Pools, RowsPassedBetweenTwoListsShowInTheOrderTheyWereAskedFor)
{
    const auto creator = scope->Resolve<ISceneObjectCreator>();
    QQmlComponent* row = Template("UiObject {}");
    Engine::SceneObject& results = Create("UiObject {}");
    Engine::SceneObject& recent = Create("UiObject {}");
    // As a list is refilled: its rows are let go, and as many asked for again.
    const auto fill = [&](Engine::SceneObject& list, int count) {
        for (Engine::SceneObject* child : list.Children())
            child->SetActive(false);
        std::vector<Engine::SceneObject*> asked;
        while (std::ssize(asked) < count)
            asked.push_back(&creator->GetObject(row, list.Object()));
        // Children also holds rows that were let go and not taken up again, so only the active
        // ones count as shown.
        std::vector<Engine::SceneObject*> shown;
        std::ranges::copy_if(list.Children(), std::back_inserter(shown), &Engine::SceneObject::IsActive);
        EXPECT_EQ(shown, asked) << count;
    };
    // Emptying `results` in the third step leaves three free rows there, which the following fills
    // of `recent` may take in addition to its own.
    const std::pair<Engine::SceneObject*, int> fills[] = {
        {&results, 3}, {&recent, 2}, {&results, 0}, {&recent, 2}, {&recent, 4}};
    for (const auto& [list, count] : fills)
        fill(*list, count);
}

TEST_F(Pools, AnInstanceMovedUnderANewParentStaysWhereItWasInTheWorld)
{
    Create(R"(UiObject { width: 360; height: 640
        UiObject { objectName: "left"; x: 10; y: 20; width: 100; height: 100 }
        UiObject { objectName: "right"; x: 200; y: 300; width: 50; height: 50 } })");
    Create(R"(WorldObject { WorldObject { objectName: "near"; position: Qt.vector3d(1, 0, 0) }
        WorldObject { objectName: "far"; position: Qt.vector3d(5, 2, 0); eulerRotation.y: 90 } })");
    const auto creator = scope->Resolve<ISceneObjectCreator>();
    QQmlComponent* row = Template("UiObject { width: 10; height: 10; anchoredPosition: Qt.point(5, -5) }");
    auto& item = dynamic_cast<Engine::UiObject&>(creator->GetObject(row, &Named<Engine::UiObject>("left"), false));
    const QPointF corner = item.mapToScene({0, 0});
    // Anchored positions count upwards, so -5 lies 5 below the parent's corner at (10, 20).
    EXPECT_EQ(corner, QPointF(15, 25));
    // The item was left inactive above, so this call takes the same instance and moves it to the
    // other parent.
    creator->GetObject(row, &Named<Engine::UiObject>("right"));
    EXPECT_EQ(item.mapToScene({0, 0}), corner);

    const auto maps = scope->Resolve<ILimitedSceneObjectCreator>();
    QQmlComponent* map = Template("WorldObject { position: Qt.vector3d(0, 1, 0) }");
    auto& node = dynamic_cast<Engine::WorldObject&>(maps->GetObject(map, &Named<Engine::WorldObject>("near")));
    // The limited creator hands out the one instance of a template again even while it is active,
    // so this moves the node.
    maps->GetObject(map, &Named<Engine::WorldObject>("far"));
    EXPECT_EQ(node.parentNode(), &Named<Engine::WorldObject>("far"));
    // The start was (1, 0, 0) plus (0, 1, 0). The new parent is turned by 90 degrees, so the
    // conversion may leave a small rounding error.
    EXPECT_LT((node.scenePosition() - QVector3D(1, 1, 0)).length(), 1e-5F);
}

TEST_F(Pools, TheLimitedOneEvictsItsOldestInstanceUnlessThatIsInUse)
{
    const auto creator = scope->Resolve<ILimitedSceneObjectCreator>();
    creator->Initialize(2);
    QQmlComponent* source = Template("UiObject {}");
    const auto another = [&] { return &creator->GetObject(Template("UiObject { active: false }"), &stage.Root()); };
    const Engine::Ref<Engine::SceneObject> oldest = &creator->GetObject(source, &stage.Root());
    const Engine::Ref<Engine::SceneObject> second = another();

    // This third instance exceeds the limit of 2, but the oldest is active and therefore stays,
    // and the second is not evicted in its place.
    another();
    EXPECT_EQ(&creator->GetObject(source, &stage.Root()), oldest);
    oldest->SetActive(false);
    // Being handed out again just now did not make the oldest any younger: once inactive, it is
    // the one to go. Its Ref turns false when the object is destroyed.
    another();
    EXPECT_FALSE(oldest);
    EXPECT_TRUE(second);
}

TEST_F(Pools, TheFactoryInjectsWhatItIsGivenAndPlacesWhatItMakesWhereAsked)
{
    const auto factory = scope->Resolve<ObjectFactory>();
    struct Needy : Engine::Injectable {
        Engine::Injected<Device::ISettings> settings{this};
    } needy;
    EXPECT_EQ(&factory->Create(needy), &needy);
    EXPECT_EQ(needy.settings, settings.get());

    Create(R"(WorldObject { objectName: "turned"; position: Qt.vector3d(5, 0, 0); eulerRotation.y: 90 })");
    const QQuaternion turn = QQuaternion::fromAxisAndAngle(0, 0, 1, 30);
    auto& node = dynamic_cast<Engine::WorldObject&>(
        factory->Create(Template("WorldObject { x: 7 }"), {1, 2, 3}, turn, &Named<Engine::WorldObject>("turned")));
    EXPECT_LT((node.scenePosition() - QVector3D(1, 2, 3)).length(), 1e-5F);
    // A quaternion and its negative describe the same rotation, hence the absolute value.
    EXPECT_TRUE(qFuzzyCompare(std::abs(QQuaternion::dotProduct(node.sceneRotation(), turn)), 1.0F));

    auto& item = dynamic_cast<Engine::UiObject&>(
        factory->Create(Template("UiObject { width: 10; height: 10 }"), {20, 600, 0}, turn));
    EXPECT_EQ(item.parentItem(), &stage.Root());
    // Heights are given upwards from the bottom but stored downwards from the top, so 600 becomes
    // 40. The sign of the rotation flips likewise, since a positive angle is clockwise in Qt
    // Quick.
    EXPECT_EQ(item.position(), QPointF(20, 40));
    EXPECT_NEAR(item.rotation(), -30, 1e-4);
}

TEST_F(Pools, TheFactoryReturnsToTheMainScopeWithItsContentScene)
{
    const auto factory = scope->Resolve<ObjectFactory>();
    // Stands for the container of a content scene, as a child of the main scope. Starting its
    // entry points directs the factory to it, and disposing of them gives the factory back to the
    // main scope.
    Engine::Container content(scope);
    content.RegisterEntryPoint<ObjectFactoryConnector, ObjectFactory, Engine::Container>();
    content.StartEntryPoints();
    EXPECT_EQ(factory->Resolve<Engine::Container>(), &content);
    content.DisposeEntryPoints();
    EXPECT_EQ(factory->Resolve<Engine::Container>(), scope.get());
}

#include "NavigationTest.moc"
