/*
 * Checks bookmarks from the stored text up to the screen. Some tests drive a BookmarkModel over
 * the fixture's settings and compare the exact text, the entries kept and the errors logged;
 * others create QML items, flip their toggles and read the rows shown. StoredNames and RowTitles
 * reduce the store and the screen to short strings, so one comparison covers both content and
 * order. Setting isFull makes saves fail.
 */
#include "Content/Bookmark/BookmarkLists.h"
#include "Content/Bookmark/ContentBookmark.h"
#include "ContentFixture.h"

using namespace Content;

namespace {

class Bookmarking : public ContentFixture {
protected:
    QString StoredNames() const
    {
        QString names;
        // A new model loads from the settings, so this shows what was stored and not what a
        // controller holds in memory.
        const BookmarkModel stored(settings);
        for (const DocumentModel& bookmark : stored.Bookmarks())
            names += bookmark.Name;
        return names;
    }

    QString RowTitles() const
    {
        QString titles;
        for (const QQuickItem* row : Shown("bookmarkRow"))
            titles += row->property("title").toString();
        return titles;
    }
};

} // namespace

TEST_F(Bookmarking, TheStoredFormIsExact)
{
    BookmarkModel model(settings);
    model.AddBookmark({"doors", "درها \"1\"", DocumentType::ContentList});
    // A null title is stored as null but an empty index as an empty string, and the type as its
    // number.
    model.AddBookmark({"lamps", QString(), "", DocumentType(7)});
    const QString expected = R"([
  {
    "Name": "doors",
    "Title": "درها \"1\"",
    "Index": "0",
    "Type": 1
  },
  {
    "Name": "lamps",
    "Title": null,
    "Index": "",
    "Type": 7
  }
])";
    EXPECT_EQ(settings->saved["BookmarkData"], expected);

    // Adding and removing x forces a save of what was loaded, so the same text shows that loading
    // kept the null, the empty string and the 7.
    BookmarkModel reread(settings);
    reread.AddBookmark({"x", "", DocumentType::ManualBook});
    reread.RemoveBookmark("x");
    EXPECT_EQ(settings->saved["BookmarkData"], expected);

    model.RemoveBookmark("doors");
    model.RemoveBookmark("lamps");
    EXPECT_EQ(settings->saved["BookmarkData"], "[]");
}

TEST_F(Bookmarking, WhatIsReadableOfTheStoredTextIsKept)
{
    const std::tuple<QString, QString, int> cases[] = {
        {" \n", "", 0},
        {"null", "", 0},
        {R"([null, {"name": "a"}, null, {"NAME": "b", "Type": 2, "Other": 1}])", "ab", 0},
        {"[{", "", 1},
        {R"({"Name": "a"})", "", 1},
        {R"([{"Name": ["a"]}, {"Name": "b"}, {"Name": "c", "Type": "two"}])", "b", 2},
        // Only whole numbers that fit are types; converting the others would be undefined.
        {R"([{"Name": "a", "Type": 1e300}, {"Name": "b", "Type": -1e300}, {"Name": "c", "Type": 3.5},
             {"Name": "d", "Type": "1"}, {"Name": "e", "Type": 4294967296}, {"Name": "f", "Type": 2.0},
             {"Name": "g", "Type": -2147483648}])",
         "fg", 5},
    };
    // Blank text and null count as an empty list. Text that is no list costs one error; a bad
    // entry costs one of its own and its neighbours stay. The expected 1, 1, 2 and 5 are not
    // running totals, as Take starts anew for each case.
    for (const auto& [text, names, errors] : cases) {
        settings->values["BookmarkData"] = text;
        EXPECT_EQ(StoredNames(), names) << text;
        EXPECT_EQ(log.Take("Error loading bookmarks: "), errors) << text;
        // Loading must not write its shortened list back over the text.
        EXPECT_EQ(settings->values["BookmarkData"], text);
    }
    // The settings still hold the last case, of which f and g remain.
    const BookmarkModel stored(settings);
    EXPECT_EQ(stored.Bookmarks()[0].Type, DocumentType::DashboardDisplay);
    EXPECT_EQ(int(stored.Bookmarks()[1].Type), std::numeric_limits<int>::min());
}

TEST_F(Bookmarking, AFailedSaveIsLoggedAsAFailureAndTheChangeStays)
{
    settings->isFull = true;
    BookmarkModel model(settings);
    model.AddBookmark({"doors", "", DocumentType::ManualBook});
    EXPECT_TRUE(model.GetBookmark("doors"));
    EXPECT_EQ(log.Count("Error saving bookmarks: The disk is full."), 1);
    EXPECT_EQ(log.Count("Bookmarks saved"), 0);
}

TEST_F(Bookmarking, TheOwnerIsToldOnceThatBookmarksCannotBeKept)
{
    Create(R"(UiObject {
        BookmarkToggle {}
        BookmarkSavingDialog {}
    })");
    EXPECT_TRUE(Shown("bookmarkSavingNotice").isEmpty());
    settings->isFull = true;
    Named<ContentBookmark>().InitializeBookmarkSystem(ContentData("doors", "", "", ""));
    Flip("bookmark");
    EXPECT_TRUE(Named<Engine::Toggle>("bookmark").IsOn());
    EXPECT_TRUE(scope->Resolve<IBookmarkController>()->GetBookmark("doors"));
    ASSERT_EQ(Shown("bookmarkSavingNotice").size(), 1);
    EXPECT_EQ(log.Take("Error saving bookmarks: The disk is full."), 1);

    emit Named<Engine::Button>("bookmarkSavingNoticeClose").clicked();
    EXPECT_TRUE(Shown("bookmarkSavingNotice").isEmpty());
    // The first flip removes the bookmark and the second adds it; both saves fail and are logged,
    // but the closed notice stays away.
    Flip("bookmark");
    Flip("bookmark");
    EXPECT_EQ(log.Take("Error saving bookmarks: The disk is full."), 2);
    EXPECT_TRUE(Shown("bookmarkSavingNotice").isEmpty());
}

TEST_F(Bookmarking, ATypeIsNamedExactly)
{
    EXPECT_EQ(DocumentModel("", "", "", "DashboardDisplay").Type, DocumentType::DashboardDisplay);
    // Type names must match in case, unlike member names in the stored text, where NAME works too.
    EXPECT_THROW(DocumentModel("", "", "", "manualbook"), Engine::Error);
}

TEST_F(Bookmarking, TheStripShowsTheNewestThreeAndThePageAll)
{
    auto& strip = dynamic_cast<Engine::UiObject&>(Create("BookmarkStrip { width: 300 }"));
    EXPECT_EQ(strip.height(), 0);
    strip.SetActive(false);
    for (const char* name : {"A", "B", "C", "D", "E"})
        scope->Resolve<IBookmarkController>()->AddBookmark({name, name, DocumentType::ManualBook});
    strip.SetActive(true);
    EXPECT_EQ(RowTitles(), "EDC");
    strip.SetActive(false);

    Engine::SceneObject& page = Create("BookmarkPage { active: true }");
    Flip("keep", 1);
    EXPECT_EQ(StoredNames(), "ACDE");
    // Row 1 is still B although it was removed: the open page keeps its rows. This flip puts B
    // back, now at the end of the store, and only reopening the page shows that order.
    Flip("keep", 1);
    EXPECT_EQ(RowTitles(), "ABCDE");
    page.SetActive(false);
    page.SetActive(true);
    EXPECT_EQ(RowTitles(), "ACDEB");
}

TEST_F(Bookmarking, TheToggleActsOnceOnTheContentLastShown)
{
    Create("BookmarkToggle {}");
    for (const char* name : {"a", "b", "c"})
        Named<ContentBookmark>().InitializeBookmarkSystem(ContentData(name, "", "", ""));
    // Only c may come and go; if the contents shown earlier still reacted, a or b would be stored
    // as well.
    for (const char* stored : {"c", "", "c"}) {
        Flip("bookmark");
        EXPECT_EQ(StoredNames(), stored);
    }
    // There is no bookmark for a, so the toggle goes off by itself, and that must not remove c.
    Named<ContentBookmark>().InitializeBookmarkSystem(ContentData("a", "", "", ""));
    EXPECT_FALSE(Named<Engine::Toggle>("bookmark").IsOn());
    EXPECT_EQ(StoredNames(), "c");
}

TEST_F(Bookmarking, EveryChangeAndEveryRefreshIsAnnounced)
{
    const auto controller = scope->Resolve<IBookmarkController>();
    int announced = 0;
    QObject::connect(&*controller, &IBookmarkController::bookmarksUpdated, [&] { ++announced; });
    controller->AddBookmark({"a", "", DocumentType::ManualBook});
    // There is no such bookmark, so this announces nothing; the other three calls make up the 3.
    controller->RemoveBookmark("gone");
    controller->RemoveBookmark("a");
    controller->RefreshBookmarks();
    EXPECT_EQ(announced, 3);
}
