/*
 * Works through the app's content pages by taps, drags and turns of the device, and checks what is
 * shown, what plays and what is logged. Documents are reached through the menus or handed straight
 * to the presenter, and the tests then wait for the page before they read its items. Scrolling
 * tests share one measure, the focus line: a list is dragged until an item's edge lies there, and
 * the item with full opacity counts as the one in focus. Items belong to the page that is open, so
 * they are looked up again after each launch or opening.
 */
#include "Content/Collection/ContentUi.h"
#include "Content/Document/DocumentPresenter.h"
#include "Content/Player/TimeBasedPlayerUi.h"
#include "Device/WebView.h"
#include "Engine/Ui/Graphics.h"
#include "Support/Journey.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>

#include <signal.h>

#include <filesystem>

using Content::DocumentType;
using Shell::PageName;

namespace {

// Does not wait for a page, because some tests open documents that must not get one. Callers that
// expect a page wait for it themselves.
void Open(Journey& app, const Content::DocumentModel& document)
{
    app.Resolve<Content::IDocumentPresenter>()->OpenDocument(document);
}

// An item without this property would read as off, since an invalid variant converts to false.
bool IsOn(Journey& app, const QString& toggle)
{
    return app.Find(toggle).property("isOn").toBool();
}

QQuickItem& WaitForChapter(Journey& app)
{
    app.WaitForPage(PageName::ManualBookContent);
    app.WaitFor("the chapter", [&] { return app.IsShown("chapter") && !app.IsShown("chapterLoading"); });
    return app.Find("chapter");
}

/// Waits until the chapter has drawn something in the accent colour, and gives the browser's view.
QQuickItem& WaitForDrawnChapter(Journey& app)
{
    QQuickItem& frame = WaitForChapter(app);
    app.WaitFor("the chapter to be drawn", [&] {
        const QRect area = frame.mapRectToScene(frame.boundingRect()).toRect();
        // With four bytes to a pixel, the rows of the cropped image follow each other without
        // padding, so the whole page can be counted as one array.
        const QImage page = app.Grab().copy(area).convertToFormat(QImage::Format_RGB32);
        const auto* pixels = reinterpret_cast<const QRgb*>(page.constBits());
        // The colour must match exactly. Both sides have full alpha: qRgb sets it, and the RGB32
        // format stores it. Asking for more than 20 pixels keeps a few stray ones from passing for
        // a drawn chapter.
        return std::count(pixels, pixels + page.width() * page.height(), qRgb(0x35, 0xD0, 0xBA)) > 20;
    });
    return *frame.childItems().first();
}

qreal ScrolledBy(const QQuickItem& browserView)
{
    return browserView.property("scrollPosition").toPointF().y();
}

// Goes from the player's component to the media source beside it. Call it only while such a player
// exists, as the component is used without a check; once its page is closed, there is none to
// find.
template <class Player>
Device::IPlayback& Medium()
{
    const Engine::Ref<Engine::Component> player = Engine::FindComponent<Player>();
    return player->GetComponent<Device::MediaSource>()->Playback();
}

/// Plays, seeks and mutes through the controls of one player.
void WorkControls(Journey& app, const QString& kind, Device::IPlayback& medium)
{
    // A clip may have started by itself when its section came into focus, and a tap would then
    // pause it.
    if (!medium.IsPlaying())
        app.Tap(kind + "Play");
    app.WaitFor("the clip to move", [&] { return medium.Time() > 0.3; });
    app.Tap(kind + "Play");
    EXPECT_FALSE(medium.IsPlaying());

    // A tap by name lands on the slider's centre, hence the seek to the middle. The clip is
    // paused, so its time does not run on between the checks. In a clip of 20 seconds, the seek
    // has to reach 10, the step back 5 and the step on 10 again, each to within a second.
    app.Tap(kind + "Position");
    const double middle = medium.Length() / 2;
    app.WaitFor("the seek", [&] { return std::abs(medium.Time() - middle) < 1; });
    app.Tap(kind + "Rewind");
    app.WaitFor("the step back", [&] { return std::abs(medium.Time() - (middle - 5)) < 1; });
    app.Tap(kind + "Forward");
    app.WaitFor("the step on", [&] { return std::abs(medium.Time() - middle) < 1; });

    app.Tap(kind + "Mute");
    EXPECT_TRUE(medium.IsMuted());
    app.Screenshot("media-" + kind);
    app.Tap(kind + "Mute");
    EXPECT_FALSE(medium.IsMuted());

    const QQuickItem& slider = app.Find(kind + "Position");
    // Starting near the end keeps the wait short: of 20 seconds, 0.8 are left to play. At its end
    // the clip has to switch its button off and return to its start.
    app.Tap(slider.mapToScene({slider.width() * 0.96, slider.height() / 2}).toPoint());
    app.Tap(kind + "Play");
    app.WaitFor("the end of the clip", [&] { return !IsOn(app, kind + "Play") && medium.Time() < 1; });
}

QRectF SceneRect(const QQuickItem& item)
{
    return item.mapRectToScene(item.boundingRect());
}

/// The line a seventh of a content page's list below its top, where opening at an item puts it.
qreal FocusLine(Journey& app)
{
    // A list that reaches from 100 to 800 has its line at 200.
    const QRectF list = SceneRect(app.Find("items"));
    return list.top() + list.height() / 7;
}

/// Drags a content page's list in slow drags of at most about half its height, clear of the sound's controls at its
/// foot, until `edge`, a height on the screen that moves with the list, lies at `line`, or the list can go no further.
void DragListUntil(Journey& app, const std::function<qreal()>& edge, qreal line)
{
    const QQuickItem& list = app.Find("items");
    // How much less than the finger the list moves: it keeps still until the finger has gone some way. Taken afresh
    // from every drag.
    qreal slack = QGuiApplication::styleHints()->startDragDistance();
    // The limit on drags makes a list that never arrives fail the test instead of holding it up
    // for good.
    for (int drags = 0; drags < 12; ++drags) {
        const qreal distance = line - edge();
        const qreal position = list.property("normalizedPosition").toReal();
        // A negative distance moves the content up, towards the list's foot at position 0, and a
        // positive one moves it down, towards the top at position 1. At either end nothing more
        // can be gained, so that counts as arrived, as does being within 6 of the line.
        if (std::abs(distance) <= 6 || (distance < 0 && position <= 0) || (distance > 0 && position >= 1))
            return;
        const QRectF area = SceneRect(list);
        qreal step = std::clamp(distance, -area.height() * 0.45, area.height() * 0.45);
        // A short drag may not take hold of the list at all, so the list goes the other way first.
        constexpr qreal Short = 48;
        // With 20 left to go, the list first moves 48 away, and the next round covers the 68 back
        // in one drag. Without room the other way, the short drag is tried as it is.
        if (std::abs(step) < Short && (step < 0 ? position < 1 : position > 0))
            step = std::copysign(Short, -step);
        // The finger goes further than the list should, by the slack: for a step of -100 with a
        // slack of 10, it moves by -110. A negative slack, from a list that outran the finger,
        // counts as none.
        const int finger = int(std::round(step + std::copysign(std::max(0.0, slack), step)));
        // The longest step up runs from 70 percent of the list's height to 25, and the longest
        // step down the other way, the slack aside.
        const QPoint from(int(area.center().x()), int(area.top() + area.height() * (step < 0 ? 0.7 : 0.25)));
        const qreal before = edge();
        app.Drag(from, from + QPoint(0, finger), 20);
        app.WaitFrames(3);
        // A drag that did not move the list says nothing about the slack. Counting its whole way
        // as slack would make the next drag overshoot.
        if (const qreal moved = std::abs(edge() - before); moved > 0)
            slack = std::abs(finger) - moved;
    }
    ADD_FAILURE() << "The list did not come to " << line << " but stopped at " << edge();
}

// Looks the item up anew on every call; the index must be in range.
QQuickItem& Item(Journey& app, int index)
{
    return *app.FindAll("item").at(index);
}

/// Drags the list until the heading of the item at `index` lies on the focus line, or as near as the list goes.
void ScrollTo(Journey& app, int index)
{
    DragListUntil(app, [&] { return SceneRect(Item(app, index)).top(); }, FocusLine(app));
    // Full opacity marks the item in focus. Where the list ends before the heading reaches the
    // line, this still tells whether the right item has it.
    ASSERT_EQ(Item(app, index).opacity(), 1);
}

} // namespace

TEST_F(Journey, Manual)
{
    const QString chapter = "کمربند ایمنی";
    LaunchToMenu();
    EXPECT_FALSE(IsShown("نشان‌شده‌ها"));
    Tap("menuBookmarks");
    WaitForPage(PageName::Bookmark);
    Screenshot("bookmarks-empty");
    Tap("back");
    Tap("manualTab");
    Screenshot("manual-tab");
    Tap("صندلی و کمربند");
    WaitForPage(PageName::ManualBookMain);
    Screenshot("manual-section");
    Tap(chapter);
    const QQuickItem& view = WaitForDrawnChapter(*this);
    Tap("bookmark");
    Screenshot("manual-chapter");
    Drag(CenterOf(view), CenterOf(view) - QPoint(0, 200));
    WaitFor("the chapter to scroll", [&] { return ScrolledBy(view) > 0; });

    // The browser has the keyboard by now.
    Back();
    WaitForPage(PageName::ManualBookMain);
    EXPECT_TRUE(IsShown(chapter));

    // Starts the app again on the same data, so the bookmark can only come from the stored
    // settings.
    LaunchToMenu();
    Tap(chapter);
    WaitForDrawnChapter(*this);
    EXPECT_TRUE(IsOn(*this, "bookmark"));
    Tap("back");
    WaitForPage(PageName::MainMenu);
    EXPECT_TRUE(IsShown("دفترچه\u200cی راهنما"));
    Screenshot("manual-strip");

    Tap("menuBookmarks");
    WaitForPage(PageName::Bookmark);
    Screenshot("bookmarks");
    // Here the button takes the bookmark away again, so the chapter must be gone from the menu.
    Tap("keep");
    Back();
    WaitForPage(PageName::MainMenu);
    EXPECT_FALSE(IsShown(chapter));

    // The third value names a place within the chapter, so the page has to scroll there without
    // any drag.
    Open(*this, {"seat-belts", chapter, "2", DocumentType::ManualBook});
    const QQuickItem& anchored = WaitForDrawnChapter(*this);
    WaitFor("the anchor", [&] { return ScrolledBy(anchored) > 0; });
    Screenshot("manual-anchor");
    TurnDevice();
    WaitFor("the turn", [&] { return Window().width() > Window().height(); });
    WaitFrames(5);
    WaitForDrawnChapter(*this);
    Screenshot("manual-landscape");
}

TEST_F(Journey, ABookmarkThatCannotBeStoredIsSaidToLastUntilTheAppCloses)
{
    LaunchToMenu();
    // The settings are written to a draft first, which a folder of that name keeps from being written.
    ASSERT_TRUE(QDir(options.desktop.dataFolder).mkpath("settings.ini.new/blocked"));
    Open(*this, {"seat-belts", "کمربند ایمنی", "", DocumentType::ManualBook});
    WaitForDrawnChapter(*this);
    Tap("bookmark");
    Find("bookmarkSavingNotice");
    EXPECT_TRUE(IsOn(*this, "bookmark"));
    Screenshot("bookmark-not-stored");
    Tap("bookmarkSavingNoticeClose");
    // Off and on again: both of these saves fail as well, which makes three lines in the log with
    // the first, but the notice stays away once it has been closed.
    Tap("bookmark");
    Tap("bookmark");
    WaitFrames(5);
    EXPECT_FALSE(IsShown("bookmarkSavingNotice"));
    EXPECT_EQ(log.Take("Error saving bookmarks: "), 3);

    Back();
    WaitForPage(PageName::MainMenu);
    EXPECT_TRUE(IsShown("کمربند ایمنی"));
    // The bookmark was held only in memory, so a new start must not show it.
    LaunchToMenu();
    EXPECT_FALSE(IsShown("کمربند ایمنی"));
}

/// A phone's system ends a page's renderer when memory runs short, shown or hidden. The chapter comes back.
TEST_F(Journey, AChapterWhoseRendererIsEndedIsShownAgain)
{
    LaunchToMenu();
    Open(*this, {"gauges", "صفحه‌ی نشانگرها", "0", DocumentType::ManualBook});
    for (const bool isHidden : {true, false, true}) {
        const qint64 renderer = WaitForDrawnChapter(*this).property("renderProcessPid").toLongLong();
        ASSERT_GT(renderer, 0);
        const Engine::Ref<Device::WebView> webView = Engine::FindComponent<Device::WebView>();
        if (isHidden)
            webView->Hide();
        // SIGKILL cannot be caught, so the renderer gets no chance to say goodbye, just as when
        // the system ends it.
        ASSERT_EQ(::kill(pid_t(renderer), SIGKILL), 0);
        Wait(0.5);
        webView->Show();
        WaitFor("the chapter from another renderer", [&] {
            const QQuickItem& view = *Find("chapter").childItems().first();
            const qint64 now = view.property("renderProcessPid").toLongLong();
            // The old process number may still be read for a while, and none is there until a new
            // renderer runs, so both are ruled out before the page counts as loaded.
            return now > 0 && now != renderer && !view.property("loading").toBool();
        });
        EXPECT_EQ(log.Take("The renderer of 'file:///android_asset/Catalogue/gauges.html#0' ended, so the page is "
                           "loaded again."),
                  1);
    }
    WaitForDrawnChapter(*this);
    Screenshot("manual-renderer-ended");
}

TEST_F(Journey, StepByStepAtPhoneSizes)
{
    for (const QSize size : {QSize(360, 640), QSize(412, 915)}) {
        options.desktop.size = size;
        LaunchToMenu();
        Open(*this, {"headlights", "", DocumentType::ContentList});
        WaitForPage(PageName::SimulationContent);
        Find("picture");
        Wait(0.5);
        const QString name = QString("steps-%1-").arg(size.width());
        Screenshot(name + "first");

        const QQuickItem& list = Find("items");
        const QList<QQuickItem*> items = FindAll("item");
        ASSERT_GE(items.size(), 3);
        EXPECT_LE(SceneRect(*items[0]).top() - SceneRect(list).top(), 16) << "a band above the first step";

        ScrollTo(*this, 1);
        Tap("video");
        const QQuickItem& picture = Find("videoPicture");
        // The rectangle stays empty until a first frame gives the picture its size.
        WaitFor("the video's picture", [&] { return picture.property("contentRect").toRectF().width() > 0; });
        Wait(0.5);
        Screenshot(name + "video");
        const QRectF shown = picture.mapRectToScene(picture.property("contentRect").toRectF());
        EXPECT_NEAR(shown.width(), Window().width(), 2);
        // The caption runs along the video's foot.
        EXPECT_LE(shown.bottom(), SceneRect(Find("videoPlay")).top()) << "controls over the picture";

        // A page that opens at a later step shows nothing of the one before.
        Back();
        WaitForPage(PageName::MainMenu);
        Open(*this, {"headlights", "", "2", DocumentType::ContentList});
        WaitForPage(PageName::SimulationContent);
        // Asking with value gives null while there are fewer than three items, so the wait goes on
        // instead of reading past the end.
        WaitFor("the third step's focus",
                [&] { return FindAll("item").value(2) && FindAll("item")[2]->opacity() == 1; });
        Wait(0.5);
        Screenshot(name + "third");
        const QList<QQuickItem*> reopened = FindAll("item");
        // Whatever is left of the second step inside the list must lie under the solid part of the
        // fade. With a fade from 100, 80 high and solid for half of that, it has to end by 140.
        const QRectF leftOver = SceneRect(*reopened[1]).intersected(SceneRect(Find("items")));
        if (!leftOver.isEmpty()) {
            const QQuickItem& fade = Find("topFade");
            EXPECT_LE(leftOver.bottom(),
                      SceneRect(fade).top() + fade.height() * Find("items").property("fadeSolid").toReal())
                << "a cut line of the step before";
        }
    }
}

TEST_F(Journey, Media)
{
    LaunchToMenu();
    // Two documents are opened without a wait between them, and the page must show the second.
    Open(*this, {"tyres", "", DocumentType::ContentList});
    Open(*this, {"headlights", "", DocumentType::ContentList});
    WaitForPage(PageName::SimulationContent);
    EXPECT_TRUE(IsShown("نور بالا و نور پایین"));
    Find("picture");
    Find("audioPlay");
    WaitFor("the voice-over", [] { return Medium<Content::AudioPlayerUi>().Time() > 0.3; });
    Screenshot("media-image");

    ScrollTo(*this, 1);
    EXPECT_FALSE(IsShown("picture") || IsShown("audioPlay"));
    WorkControls(*this, "video", Medium<Content::VideoPlayerUi>());
    ScrollTo(*this, 2);
    Find("audioPlay");
    EXPECT_FALSE(IsShown("video"));
    WorkControls(*this, "audio", Medium<Content::AudioPlayerUi>());

    TurnDevice();
    const QQuickItem& sheet = Find("sheet");
    Find("picture");
    Wait(0.5);
    Screenshot("media-sheet-image");
    const qreal halfOpen = sheet.height();
    Drag(CenterOf(Find("handle")), CenterOf(Find("handle")) - QPoint(0, Window().height() / 4));
    WaitFor("the sheet to open", [&] { return sheet.height() > halfOpen * 1.4; });

    Tap("next");
    Wait(0.5);
    Tap("video");
    WaitFor("the video", [] { return Medium<Content::VideoPlayerUi>().Time() > 1; });
    Screenshot("media-sheet-video");
    Tap("next");
    Wait(0.5);
    EXPECT_LT(sheet.height(), halfOpen);
    Screenshot("media-sheet-audio");

    Back();
    WaitForPage(PageName::MainMenu);
    // Leaving the page must take its player along, or the sound could play on over the menu.
    EXPECT_FALSE(Engine::FindComponent<Content::AudioPlayerUi>());
}

TEST_F(Journey, BrokenContent)
{
    const QTemporaryDir pack;
    std::filesystem::copy(options.pack.toStdString(), pack.path().toStdString(),
                          std::filesystem::copy_options::recursive);
    for (const char* file : {"Holders/tyres.json", "Video/high-beam.webm"})
        QFile::resize(pack.filePath(file), 20);
    options.pack = pack.path();
    LaunchToMenu();
    WaitFor("the check of the pack", [&] { return log.Count("is damaged") == 2; });
    // These lines are taken out now, because they would otherwise be counted again by the checks
    // for a single line below.
    log.Take("is damaged");

    const auto expectOneLine = [&](const QString& name) {
        WaitFor("a line about " + name, [&] { return log.Count(name) > 0; });
        // The extra frames give a repeated message time to arrive; without them, a second line
        // could slip past the count.
        WaitFrames(10);
        EXPECT_EQ(log.Take(name), 1) << name;
    };
    // None of these may open a page: one holder does not exist, one is cut short, and one is asked
    // for an item that is not a number.
    for (const auto& [name, index] : {std::pair{"no-holder", "0"}, {"tyres", "0"}, {"doors", "first"}}) {
        Open(*this, {name, "", index, DocumentType(7)});
        expectOneLine(name);
        EXPECT_EQ(OpenPage(), PageName::MainMenu);
    }

    const std::pair<Content::DocumentModel, QString> cases[] = {
        {{"no-chapter", "", DocumentType::ManualBook}, "no-chapter.html"},
        {{"../Chatbot/index", "", DocumentType::ManualBook}, "Chatbot/index"},
        {{"headlights", "", "1", DocumentType::ContentList}, "high-beam.webm"},
    };
    // Unlike the documents above, these do open their page, which must stop loading and still lead
    // back to the menu.
    for (const auto& [document, name] : cases) {
        Open(*this, document);
        expectOneLine(name);
        EXPECT_FALSE(IsShown("chapterLoading"));
        Tap("back");
        WaitForPage(PageName::MainMenu);
    }
    // The app is closed while the copied pack is still there, as its folder is deleted at the end
    // of this scope.
    Quit();
}

/// The pages that the labels of the 3D and AR views open, with the longest sections: each section can be brought to
/// the focus line, takes the focus there with its heading in full view, and keeps it while it is read to its end.
TEST_F(Journey, EverySectionOfAContentPageIsReachedAndShownWithItsHeading)
{
    for (const QSize size : {QSize(412, 915), QSize(360, 640), QSize(800, 1280)}) {
        options.desktop.size = size;
        for (const char* holder : {"headlights", "battery"}) {
            LaunchToMenu();
            Open(*this, {holder, "", DocumentType::ContentList});
            WaitForPage(PageName::SimulationContent);
            const QQuickItem& list = Find("items");
            const int count = int(FindAll("item").size());
            ASSERT_GE(count, 3);
            const auto focused = [&] {
                const QList<QQuickItem*> items = FindAll("item");
                // If no item has full opacity, this gives the number of items, which matches no
                // index and so fails the comparison.
                return int(std::ranges::find(items, 1.0, &QQuickItem::opacity) - items.begin());
            };
            const auto expectShown = [&](int index, const QString& when) {
                EXPECT_EQ(focused(), index) << when;
                const auto* heading =
                    Item(*this, index).findChild<Content::TextContentUi*>()->property("titleText").value<QQuickItem*>();
                ASSERT_TRUE(heading);
                qreal clear = SceneRect(list).top();
                if (IsShown("topFade")) {
                    const QQuickItem& fade = Find("topFade");
                    clear = SceneRect(fade).top() + fade.height() * list.property("fadeSolid").toReal();
                }
                EXPECT_GE(SceneRect(*heading).top(), clear - 1) << when;
                EXPECT_LE(SceneRect(*heading).bottom(), SceneRect(list).bottom()) << when;
            };
            // The returned function outlives this call, so it keeps its own copy of the index. It
            // measures the item afresh each time, as the list moves between calls.
            const auto top = [&](int index) { return [&, index] { return SceneRect(Item(*this, index)).top(); }; };
            const auto bottom = [&](int index) {
                return [&, index] { return SceneRect(Item(*this, index)).bottom(); };
            };
            const auto name = [&](const char* way, int index) {
                return QString("%1 at %2x%3, %4 %5")
                    .arg(holder)
                    .arg(size.width())
                    .arg(size.height())
                    .arg(way)
                    .arg(index);
            };

            WaitFor("the first section", [&] { return focused() == 0; });
            expectShown(0, name("opened at", 0));
            for (int index = 0; index < count; ++index) {
                DragListUntil(*this, top(index), FocusLine(*this));
                expectShown(index, name("on to", index));
                Screenshot(QString("sections-%1-%2-%3").arg(holder).arg(size.width()).arg(index));
                // Its end comes up to the line, or into view at the end of the list.
                DragListUntil(*this, bottom(index), FocusLine(*this));
                EXPECT_EQ(focused(), index) << name("read to the end of", index);
                EXPECT_LE(SceneRect(Item(*this, index)).bottom(), SceneRect(list).bottom()) << name("end of", index);
            }
            // The way back reaches each section from the one after it, so the focus has to change
            // correctly in this direction too.
            for (int index = count - 1; index >= 0; --index) {
                DragListUntil(*this, top(index), FocusLine(*this));
                expectShown(index, name("back to", index));
            }
            Back();
            WaitForPage(PageName::MainMenu);
        }
    }
}
