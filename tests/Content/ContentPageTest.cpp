/*
 * Opens list and sheet pages on small holders and checks the outcome in the scene itself, not in
 * the controllers. Items and Progress turn the shown titles and segments into short texts, so that
 * one comparison covers order, focus and progress. Most tests open a page with a model, step the
 * scene until it settles, compare, and close the page again. Later tests cover the manual's lists,
 * a clip that cannot play and a progress bar without a page.
 */
#include "Content/Collection/ContentUi.h"
#include "Content/Collection/SingleContentCollectionView.h"
#include "Content/ContentPage/ContentPageController.h"
#include "ContentFixture.h"

#include <QTest>

using namespace Content;

namespace {

class ContentPages : public ContentFixture {
protected:
    // The window takes the size of the page, so the page fills it and mouse positions mapped from
    // the list fall inside the window.
    ContentPageController& Page(const QString& type, QSize size)
    {
        window.resize(size);
        const QString text = QString("%1 { width: %2; height: %3 }").arg(type).arg(size.width()).arg(size.height());
        return *Create(text).GetComponent<ContentPageController>();
    }

    ContentPageController& List() { return Page("ContentListPage", {360, 640}); }
    ContentPageController& Sheet() { return Page("ContentSheetPage", {640, 360}); }
    Engine::ScrollView& Scroll() const { return Named<Engine::ScrollView>("items"); }

    /// The titles of the shown items in order, the focused one in capitals.
    QString Items() const
    {
        QString titles;
        for (const QQuickItem* item : Shown("item")) {
            const auto* heading = item->findChild<TextContentUi*>()->property("titleText").value<Engine::TextWidget*>();
            // An item view without a heading of its own belongs to the single view, whose panel
            // carries the title.
            if (!heading)
                heading = Named<SingleContentCollectionView>().property("panelTitle").value<Engine::TextWidget*>();
            // The focus is read from the opacity, which is exactly 1 for the focused item only:
            // "aBcd" means that the second of four items has the focus.
            titles += item->opacity() == 1 ? heading->Text().toUpper() : heading->Text();
        }
        return titles;
    }

    /// A # for each segment that is lit, a dash for the others.
    QString Progress() const
    {
        QString segments;
        for (const QQuickItem* segment : Shown("segment")) {
            // Comparing with the segment's own active colour keeps the result independent of the
            // actual colours; progress 2 of 4 reads "##--".
            const QVariant lit = segment->findChild<ContentProgressItemUi*>()->property("activeColor");
            segments += segment->property("color") == lit ? '#' : '-';
        }
        return segments;
    }

    /// Drags the list by `dy` with the mouse, slowly enough that nothing flings, and lets go.
    void DragList(int dy)
    {
        // An upward drag starts low in the list and a downward one high, which leaves the pointer
        // most of the height to move in.
        const QPoint from =
            Scroll().mapToScene({Scroll().width() / 2, Scroll().height() * (dy < 0 ? 0.8 : 0.2)}).toPoint();
        QTest::mousePress(&window, Qt::LeftButton, {}, from);
        constexpr int Moves = 20;
        for (int move = 1; move <= Moves; ++move) {
            // Multiplying before dividing makes the last move land exactly on dy. For 50 the
            // offsets run 2, 5, 7 and so on up to 50, whereas twenty moves of 50 / 20 would stop
            // at 40.
            QTest::mouseMove(&window, from + QPoint(0, dy * move / Moves));
            Step();
        }
        QTest::mouseRelease(&window, Qt::LeftButton, {}, from + QPoint(0, dy));
    }

    void Click(const QString& button)
    {
        // The signal is emitted directly, so even a button that is not shown can be clicked; the
        // sheet test relies on this at the last item. The steps afterwards let the sheet come to
        // rest.
        emit Named<Engine::Button>(button).clicked();
        Step(30);
    }

    // Six slots of which four show: x is unpublished and the third slot is empty, so indexes 0 to
    // 3 mean a, b, c and d. The 1500 characters of b make it a long item to scroll through, and a
    // and c name the side that the sheet should take.
    const std::shared_ptr<ContentHolderAsset> four =
        Holder("{'content': {'title': 'a', 'kind': 'image', 'imageAsset': 'p.svg', 'position': 'Right'}},"
               "{'content': {'title': 'x'}, 'hasPublished': false}, {},"
               "{'content': {'title': 'b', 'description': '" +
               QByteArray("long text ").repeated(150) +
               "'}},"
               "{'content': {'title': 'c', 'kind': 'audio', 'audio': 'a.ogg', 'position': 'Center'}},"
               "{'content': {'title': 'd'}}");
};

} // namespace

TEST_F(ContentPages, TheListOpensAtEveryItem)
{
    auto& page = List();
    const std::pair<QString, QString> expected[] = {
        {"Abcd", "#---"}, {"aBcd", "##--"}, {"abCd", "###-"}, {"abcD", "####"}};
    for (int index = 0; const auto& [items, progress] : expected) {
        page.Open(std::make_shared<ContentModel>(four, index));
        Step(2);
        EXPECT_EQ(Items(), items);
        EXPECT_EQ(Progress(), progress);
        // Every later item comes to the focus line; the first stays at the top, with no band above it.
        const qreal top = Shown("item")[index]->mapToItem(&Scroll(), {0, 0}).y();
        if (index == 0)
            EXPECT_LE(top, 16);
        else
            EXPECT_NEAR(top, Scroll().height() / 7, 1);
        // Only a has a picture, and it shows only while a has the focus. The index advances inside
        // this check, so any use of it in the loop must come before.
        EXPECT_EQ(Shown("picture").size(), index++ == 0 ? 1 : 0);
        page.Close();
    }
    // Four openings of four items leave four views in all, so each opening reuses the views of the
    // one before.
    EXPECT_EQ(page.Ui().findChildren<NormalContentUi*>().size(), 4);
}

TEST_F(ContentPages, TheFocusFollowsTheUsersScrollingWhichBeatsAPendingMove)
{
    auto& page = List();
    // Index 9 lies past the last item, so nothing has the focus until the list is scrolled.
    page.Open(std::make_shared<ContentModel>(four, 9));
    Step(2);
    EXPECT_EQ(Items(), "abcd");
    Scroll().SetNormalizedPosition(0.5);
    EXPECT_EQ(Items(), "aBcd");

    // The move to the first item is still pending when the list is scrolled to its end. If it were
    // carried out in the steps that follow, the focus would be on a and not on d.
    Named<MultiContentCollectionView>().ChangeIndex(0);
    Scroll().SetNormalizedPosition(0);
    Step(2);
    EXPECT_EQ(Items(), "abcD");
    EXPECT_EQ(Progress(), "####");
}

TEST_F(ContentPages, TheListRestsWhereADragLetsItGoAndTheFocusFollows)
{
    auto& page = List();
    window.show();
    const auto six = Holder("{'content': {'title': 'a'}}, {'content': {'title': 'b'}}, {'content': {'title': 'c'}},"
                            "{'content': {'title': 'd'}}, {'content': {'title': 'e'}}, {'content': {'title': 'f'}}");
    const struct {
        // The start is an index among the shown items. Negative drags pull the contents up,
        // towards later items; each one begins where the drag before it left the list.
        std::shared_ptr<ContentHolderAsset> holder;
        int start;
        std::vector<int> drags;
        QString items;
    } cases[] = {
        // To the end, where the last item takes the focus.
        {six, 0, {-200, -200, -200}, "abcdeF"},
        {six, 0, {-150}, "aBcdef"},
        // Back a little from the item after a long one, to read again the long one's end.
        {four, 2, {50}, "aBcd"},
        {four, 1, {-300, 50}, "aBcd"},
    };
    for (const auto& [holder, start, drags, items] : cases) {
        page.Open(std::make_shared<ContentModel>(holder, start));
        Step(2);
        for (const int dy : drags) {
            const qreal before = Scroll().NormalizedPosition();
            DragList(dy);
            const qreal released = Scroll().NormalizedPosition();
            // The first check makes sure that the drag scrolled at all. The second, 30 steps
            // later, wants exactly the same position, so the list may neither glide on nor snap to
            // an item.
            EXPECT_NE(released, before) << items.toStdString();
            Step(30);
            EXPECT_EQ(Scroll().NormalizedPosition(), released) << items.toStdString();
        }
        EXPECT_EQ(Items(), items);
        page.Close();
    }
}

TEST_F(ContentPages, TheFocusLineLiesAtASeventhOfAViewportThatEndsAboveTheScreensFoot)
{
    // The page is 40 shorter than the window. A focus line worked out from a height 40 too large
    // would lie 40 / 7, almost 6, too low, which is well beyond the tolerance of 1.
    Create("UiObject { width: 360; height: 640; ContentListPage { width: 360; height: 600 } }");
    auto& page = Named<ContentPageController>();
    page.Open(std::make_shared<ContentModel>(four, 2));
    Step(2);
    EXPECT_NEAR(Shown("item")[2]->mapToItem(&Scroll(), {0, 0}).y(), Scroll().height() / 7, 1);
    EXPECT_EQ(Items(), "abCd");
    EXPECT_EQ(Progress(), "###-");
}

TEST_F(ContentPages, AHolderPutTogetherAtRunTimeOpensAtItsStart)
{
    auto& page = List();
    std::vector<ContentReference> parts = four->Contents();
    // The vector is a copy, so `four` stays whole. Without a, the slots are x, the empty one, b, c
    // and d. Index 1 skips the two that do not show and therefore means c.
    parts.erase(parts.begin());
    int closings = 0;
    const auto holder = std::make_shared<ContentHolder>("", "Made", parts, ContentHolderType::Description);
    page.Open(std::make_shared<HotspotContentModel>(holder, 1, [&] { ++closings; }));
    Step(2);
    EXPECT_EQ(Items(), "bCd");
    EXPECT_EQ(Progress(), "##-");
    EXPECT_EQ(Named<ContentPageView>().property("title").value<Engine::TextWidget*>()->Text(), "Made");
    page.Close();
    EXPECT_EQ(closings, 1);
}

TEST_F(ContentPages, ReusedItemsAndSegmentsFollowTheNextCollection)
{
    auto& page = List();
    // The two empty slots come first, so index 0 has to mean y. With two items between holders of
    // four, the second opening must hide reused items and segments, and the third must bring them
    // back.
    const auto two = Holder("{}, {}, {'content': {'title': 'y'}}, {'content': {'title': 'z'}}");
    for (const auto& [holder, items] : {std::pair{four, "Abcd"}, {two, "Yz"}, {four, "Abcd"}}) {
        page.Open(std::make_shared<ContentModel>(holder, 0));
        Step(2);
        EXPECT_EQ(Items(), items);
        EXPECT_EQ(Progress().size(), Items().size());
        page.Close();
    }
}

TEST_F(ContentPages, TheSheetStepsThroughTheItemsAndTakesTheirSideAndHeight)
{
    Sheet().Open(std::make_shared<ContentModel>(four, 0));
    Step(30);
    const auto& sheet = Named<QQuickItem>("sheet");
    // The height with the picture of a, kept to compare with the lower sheet that the sound item c
    // gets.
    const qreal halfOpen = sheet.height();
    EXPECT_EQ(Items(), "A");
    EXPECT_EQ(sheet.x() + sheet.width(), 640 - 12);
    EXPECT_TRUE(Shown("previous").isEmpty());

    Click("next");
    // Item b names no position, and the sheet then stands at the left, with the same margin of 12
    // that a had at the right.
    EXPECT_EQ(sheet.x(), 12);
    Click("next");
    EXPECT_EQ(sheet.x() + sheet.width() / 2, 320);
    EXPECT_LT(sheet.height(), halfOpen);
    Click("next");
    EXPECT_TRUE(Shown("next").isEmpty());
    // This click at the last item must not count: if it did, the step back would end at d instead
    // of c.
    Click("next");
    Click("previous");
    EXPECT_EQ(Items(), "C");
    EXPECT_EQ(Progress(), "###-");
}

TEST_F(ContentPages, APageReopensAtItsStartAndRunsItsCloseActionAtEveryClose)
{
    auto& page = Sheet();
    // None of these three calls opens the page: a close with nothing open, an opening with no
    // earlier model, and one with a bare holder in place of a model. They must not log an error
    // either, as the end of the test checks.
    page.Close();
    page.Open();
    page.Open(four);
    EXPECT_FALSE(page.IsOpen());

    // The action comes last, once the items are cleared and the title bar is closed.
    QList<bool> closings;
    const auto anyLeft = [&] {
        const auto items = page.Ui().findChildren<Engine::UiObject*>("item");
        return page.Ui().IsActive() ||
               std::ranges::any_of(items, [](const Engine::UiObject* item) { return item->IsActive(); });
    };
    page.Open(std::make_shared<HotspotContentModel>(four, [&] { closings << anyLeft(); }));
    Click("next");
    EXPECT_TRUE(anyLeft());
    page.Close();
    // The page is already closed here, yet its action runs again, hence two entries.
    page.Close();
    EXPECT_EQ(closings, QList({false, false}));

    // Opening without a model takes the last one again, with its close action, and starts at a
    // although the sheet had moved on to b.
    page.Open();
    EXPECT_EQ(Items(), "A");
    page.Close();
    EXPECT_EQ(closings.size(), 3);
    // A new model replaces the old one together with its action, so the count stays at three.
    page.Open(std::make_shared<ContentModel>(four, 0));
    page.Close();
    EXPECT_EQ(closings.size(), 3);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(ContentPages, TheManualListsOnlyWhatIsPublishedAndPresent)
{
    WriteHolder("first", R"({'title': '1', 'contents': [{'content': {'title': ''}}, {'content': {'title': 'a'}}, {},
        {'hasPublished': false, 'content': {'title': 'b'}}, {'content': {'title': 'c'}}]})");
    WriteHolder("hidden", "{'title': '2', 'hasPublished': false}");
    WriteHolder("last", "{'title': '3'}");
    WritePackFile("Categories/manual.json", R"({"contentHolders": ["first", "hidden", "gone", "last"]})");
    const auto texts = [&](const QString& rows) {
        QStringList all;
        for (const QQuickItem* row : Shown(rows))
            all << row->property("title").toString() + row->property("subTitle").toString();
        return all.join('|');
    };

    Engine::SceneObject& tab = Create("ManualTab {}");
    // Switching the tab off and on must neither double its rows nor report the missing holder a
    // second time.
    tab.SetActive(false);
    tab.SetActive(true);
    EXPECT_EQ(texts("section"), "1a، c|3");
    EXPECT_EQ(log.Count("'gone'"), 1);

    Create("SectionPage {}").GetComponent<Shell::IPageDataController>()->Open(assets.Get<ContentHolderAsset>("first"));
    // The section's subtitle leaves out the untitled item, but here that item keeps a row, the
    // empty text before the first bar. The empty slot and the unpublished b get no row.
    EXPECT_EQ(texts("chapterRow"), "|a|c");
}

TEST_F(ContentPages, AClipThatCannotPlayOnTheCarLeavesNoPlaceForAPicture)
{
    auto& page = Sheet();
    page.Open(std::make_shared<ContentModel>(Item("{'kind': 'render', 'clip': {'asset': 'gone.json'}}"), 0));
    Step(30);
    // The pack has no such clip. The failure is logged once, and the sheet must then show neither
    // a render nor the space set aside for a picture.
    EXPECT_EQ(log.Take("Cannot play the clip 'gone.json'"), 1);
    EXPECT_FALSE(page.Ui().property("hasPicture").toBool());
    EXPECT_TRUE(Shown("render").isEmpty());
}

TEST_F(ContentPages, TheProgressBarKeepsItsColoursWhenResizedAndClearsToNoSegment)
{
    Create("ItemProgress { width: 300 }");
    const auto progress = scope->Resolve<IContentProgressController>();
    progress->Initialize(&Named<ContentProgressUi>());
    progress->SetProgressCount(3);
    progress->SetProgress(2);
    EXPECT_EQ(Progress(), "##-");
    // Progress 7 of 3 lights all three segments. Growing to five keeps those three lit, and a
    // progress of 0 changes nothing, which gives "###--".
    progress->SetProgress(7);
    progress->SetProgressCount(5);
    progress->SetProgress(0);
    EXPECT_EQ(Progress(), "###--");

    progress->ClearProgress();
    EXPECT_EQ(Progress(), "");
    progress->SetProgressCount(1);
    progress->SetProgress(1);
    EXPECT_EQ(Progress(), "#");
    // Clearing only hides the segments: the five made earlier are still there, and the single
    // segment now shown is one of them.
    EXPECT_EQ(Named<ContentProgressUi>().BarParent()->childItems().size(), 5);
}
