/*
 * Reads holders and categories from the pack and picks the items a holder shows. A category finds
 * its holders by name, and a holder builds its slots from its record. The selection methods work
 * through `Contents`, so they serve holders made at run time as well.
 */
#include "Content/Model/ContentHolder.h"

#include "Content/Loading/Record.h"

namespace Content {

std::shared_ptr<IContentData> IContentHolder::GetFirstContent() const
{
    // The search stops at the first published slot even if it is empty. With an empty published
    // slot before a filled one, this gives null while `PublishedContents` gives the second slot's
    // item.
    const auto first = std::ranges::find_if(Contents(), &ContentReference::HasPublished);
    return first == Contents().end() ? nullptr : first->Content();
}

std::vector<std::shared_ptr<IContentData>> IContentHolder::PublishedContents() const
{
    std::vector<std::shared_ptr<IContentData>> items;
    for (const ContentReference& slot : Contents()) {
        if (slot.HasPublished() && slot.Content())
            items.push_back(slot.Content());
    }
    return items;
}

ContentHolderAsset::ContentHolderAsset(QString name, const Record& record)
    : _name(std::move(name)), _hasPublished(record.Flag("hasPublished", true)),
      _hasSearchIndex(record.Flag("hasSearchIndex", true)),
      _authoring{.hasTitle = record.Flag("hasTitle", true),
                 .hasDescription = record.Flag("hasDescription", true),
                 .hasIcon = record.Flag("hasIcon", true)},
      _title(record.Text("title")), _description(record.Text("description")), _icon(record.File("icon")),
      _contentType(record.Choice<ContentHolderType>("contentType", {"Description", "NormalHotspot", "UiHotspot"}))
{
    // Slots keep the order of the file, which `GetFirstContent` depends on.
    for (const Record& slot : record.Children("contents"))
        _contents.emplace_back(slot);
}

std::shared_ptr<ContentHolderAsset> ContentHolderAsset::Read(Engine::Assets& assets, const QString& key)
{
    return std::make_shared<ContentHolderAsset>(key, Record::Read(assets, "Holders/" + key + ".json"));
}

std::shared_ptr<ContentCategoryAsset> ContentCategoryAsset::Read(Engine::Assets& assets, const QString& key)
{
    auto category = std::make_shared<ContentCategoryAsset>();
    for (const QString& name : Record::Read(assets, "Categories/" + key + ".json").Texts("contentHolders")) {
        // Skipping closes the gap: if the second of three names is not found, the third holder
        // ends up at index 1.
        if (auto holder = assets.Find<ContentHolderAsset>(name))
            category->_contentHolders.push_back(std::move(holder));
    }
    return category;
}

} // namespace Content
