#include "Search/Page/SearchResultItemUi.h"

#include "Content/Document/DocumentLabel.h"
#include "Shell/ShellEnums.h"

namespace Search {

using Content::DocumentType;

void SearchResultItemUi::SetData(const SearchModel& model, ClickAction onClick)
{
    using Engine::Required;
    _data = model;
    Required(*this, title, "title").SetText(model.Title);
    Required(*this, parentTitle, "parentTitle")
        .SetText(model.ParentTitle.trimmed().isEmpty() ? QString() : "(" + model.ParentTitle + ")");
    Required(*this, titlesLayout, "titlesLayout").CalculateLayout();
    Required(*this, content, "content").SetText(Content::KindLabelOf(model.Type));
    Required(*this, typeImage, "typeImage").SetSource(IconOf(model.Type));
    _onClick = std::move(onClick);
}

void SearchResultItemUi::Click()
{
    // Copies: opening the document closes the page, which may fill this very row anew.
    if (_onClick)
        Engine::Guarded(std::bind(_onClick, *_data));
}

QUrl SearchResultItemUi::IconOf(DocumentType type) const
{
    // A stored type that this version does not know opens as a content list, so it looks like one.
    const QVariant fallback = iconSprites.value(Shell::NameOf(DocumentType::ContentList));
    return iconSprites.value(Shell::NameOf(type), fallback).toUrl();
}

} // namespace Search
