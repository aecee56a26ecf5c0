/*
 * Runs a table of scenes in which a component lacks one field, each with a call that comes to need
 * that field. A row holds the name of the component and field, the scene's text and the call, and
 * GoogleTest makes one test out of each row. Another field is covered by adding a row.
 */
#include "Content/Bookmark/BookmarkLists.h"
#include "Content/Bookmark/ContentBookmark.h"
#include "Content/Collection/ContentCollectionController.h"
#include "Content/Collection/ContentUi.h"
#include "Content/ContentPage/ContentPageController.h"
#include "Content/ManualBook/ManualBookViews.h"
#include "Content/MediaPanel/ContentProgress.h"
#include "Content/Player/TimeBasedPlayerUi.h"
#include "ContentFixture.h"
#include "Support/UnsetFields.h"

using namespace Content;

namespace {

// The using lines stand in a struct and so make both names public. The lambdas in the table are
// outside the class and can call Holder and Item only because of that.
struct Items : ContentFixture {
    using ContentFixture::Holder;
    using ContentFixture::Item;
};

using Fixture = Testing::UnsetFieldTest<Items>;

const std::shared_ptr<IContentData> Picture(Fixture& test)
{
    return test.Item("{'kind': 'image', 'title': 'picture', 'imageAsset': 'p.svg'}");
}

// A scene may set other fields so that the named one is what the call misses: the first row gives
// the group but no text, the second the text but no group. The name uses the type as the scene
// writes it, which can differ from the C++ class, as with NormalContentUi and TextContentUi.
const Testing::Unset<Fixture> Cases[] = {
    {"NormalContentUi.descriptionText", "UiObject { CanvasGroup { id: group } NormalContentUi { canvasGroup: group } }",
     [](Fixture& test) { test.Find<TextContentUi>().SetData(*Picture(test)); }},
    {"NormalContentUi.canvasGroup", "UiObject { Label { id: words } NormalContentUi { descriptionText: words } }",
     [](Fixture& test) { test.Find<TextContentUi>().Focus(); }},
    {"ImageContentUi.player", "UiObject { Label { id: words } ImageContentUi { descriptionText: words } }",
     [](Fixture& test) { test.Find<ImageContentUi>().SetData(*Picture(test)); }},
    {"ImagePlayerUi.image", "UiObject { ImagePlayerUi {} }",
     [](Fixture& test) { test.Find<ImagePlayerUi>().Load(QUrl("p.svg")); }},
    {"VideoPlayerUi.playButton", "UiObject { VideoPlayer { id: source } VideoPlayerUi { player: source } }",
     [](Fixture& test) { test.Find<VideoPlayerUi>().Load(QUrl("v.webm")); }},
    {"ContentPageView.title", "UiObject { ContentPageView {} }",
     [](Fixture& test) { test.Find<ContentPageView>().Show(*test.Holder("")); }},
    {"ContentCollectionController.contentFactory", "UiObject { ContentCollectionController {} }",
     [](Fixture& test) { test.Find<ContentCollectionController>().Open(ContentModel(test.Holder(""), 0)); }},
    {"BookmarkItemUi.bookmarkToggleButton", "UiObject { BookmarkItemUi {} }",
     [](Fixture& test) {
         test.Find<BookmarkItemUi>().Initialize(nullptr, DocumentModel("a", "A", DocumentType::ManualBook));
     }},
    {"ContentBookmarkUi.bookmarkToggleButton", "UiObject { ContentBookmarkUi {} }",
     [](Fixture& test) {
         test.Find<ContentBookmarkUi>().Initialize(test.scope->Resolve<IBookmarkController>(), *test.Holder(""));
     }},
    // A scene that extends the component still finds the type it wrote in the line.
    {"ContentProgressItemUi.image", "UiObject { ContentProgressItemUi { property int extra } }",
     [](Fixture& test) { test.Find<ContentProgressItemUi>().Show(); }},
    {"ManualBookItemView.titleText", "UiObject { ManualBookItemView {} }",
     [](Fixture& test) { test.Find<ManualBookItemView>().Initialize(*test.Holder(""), {}); }},
};

TEST_P(Fixture, IsNamedInOneLine)
{
    Run();
}

// Fixture::Name makes the test names out of the rows. GoogleTest wants them unique, so no two rows
// may come to the same name.
INSTANTIATE_TEST_SUITE_P(ContentComponents, Fixture, testing::ValuesIn(Cases), Fixture::Name);

} // namespace
