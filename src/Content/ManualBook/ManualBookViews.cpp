/*
 * Builds the manual's rows of sections and chapters. Showing a list first clears the old rows,
 * then takes one row per published entry and gives it a title and a click callback. The callback
 * emits the view's signal with the entry, which leaves the navigation to whoever listens.
 */
#include "Content/ManualBook/ManualBookViews.h"

#include "Shell/ObjectCreation/ObjectCreators.h"

namespace Content {
namespace {

QString SubtitleOf(const IContentHolder& section)
{
    QString subtitle;
    for (const auto& chapter : section.PublishedContents()) {
        // The separator waits until the text holds more than white space, so blank titles at the
        // start do not leave one in front: "", "A", "B" gives "A، B".
        if (!subtitle.trimmed().isEmpty())
            subtitle += "، ";
        subtitle += chapter->ContentTitle();
    }
    return subtitle;
}

} // namespace

void ManualBookItemView::Initialize(const IContent& content, std::function<void()> onClicked)
{
    Engine::Required(*this, titleText, "titleText").SetText(content.ContentTitle());
    // Replaces the callback of the entry that a reused row showed before.
    _onClicked = std::move(onClicked);
}

void ManualBookTabItemView::Initialize(const ContentHolderAsset& section, std::function<void()> onClicked)
{
    ManualBookItemView::Initialize(section, std::move(onClicked));
    // The subtitle is optional and costs a walk over the chapters, so it is built only for rows
    // that show it; the icon is required.
    if (hasSubtitle && subTitleText)
        subTitleText->SetText(SubtitleOf(section));
    Engine::Required(*this, iconImage, "iconImage").SetSource(section.Icon());
}

void ManualBookListView::Clear()
{
    // Empties the member before deactivating, so code that reacts to a row going away finds no old
    // rows in the list.
    for (const auto& item : std::exchange(_categoryItems, {})) {
        if (item)
            item->Deactivate();
    }
}

// The new row is recorded here, so the next Clear reaches it; the caller still has to initialize
// it.
ManualBookItemView& ManualBookListView::AddItem()
{
    const Engine::SceneObject& row =
        _objectCreator->GetObject(&Engine::Required(*this, itemTemplate, "itemTemplate"),
                                  &Engine::Required(*this, contentParent, "contentParent"));
    return *_categoryItems.emplace_back(row.GetComponent<ManualBookItemView>());
}

void ManualBookTabView::Show(const ContentCategoryAsset& category)
{
    Clear();
    for (const auto& section : category.ContentHolders()) {
        if (section->HasPublished()) {
            // The cast to a reference throws if the template's row is not a section row. The
            // lambda copies the shared pointer, so the section lives as long as the callback.
            dynamic_cast<ManualBookTabItemView&>(AddItem()).Initialize(
                *section, [this, section] { emit categorySelected(section); });
        }
    }
}

void ManualBookView::Show(const ContentHolderAsset& section)
{
    Engine::Required(*this, titleText, "titleText").SetText(section.ContentTitle());
    Clear();
    for (const auto& chapter : section.PublishedContents())
        AddItem().Initialize(*chapter, [this, chapter] { emit contentHolderSelected(chapter); });
}

} // namespace Content
