/*
 * Shows one search model in widgets that the scene assigns, and passes a tap on to an action. Rows
 * are reused, so SetData replaces both the model and the action of the time before.
 */
#pragma once

#include "Engine/Ui/Graphics.h"
#include "Search/Searcher/SearchModel.h"
#include "Shell/Aids/LayoutGroups.h"

#include <QVariantMap>

namespace Search {

using ClickAction = std::function<void(const SearchModel&)>;

/// The row of one hit or recent search. `iconSprites` gives a picture for the name of each `DocumentType`.
class SearchResultItemUi : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::TextWidget* title MEMBER title)
    Q_PROPERTY(Engine::TextWidget* parentTitle MEMBER parentTitle)
    Q_PROPERTY(Engine::TextWidget* content MEMBER content)
    Q_PROPERTY(Shell::LayoutPriorityFitter* titlesLayout MEMBER titlesLayout)
    Q_PROPERTY(Engine::ImageWidget* typeImage MEMBER typeImage)
    Q_PROPERTY(QVariantMap iconSprites MEMBER iconSprites)

public:
    // A blank parent title drops its brackets too: "Physics" shows as "(Physics)", while "  "
    // shows as nothing.
    void SetData(const SearchModel& model, ClickAction onClick);
    Q_INVOKABLE void Click();

private:
    QUrl IconOf(Content::DocumentType type) const;

    Engine::TextWidget* title = nullptr;
    Engine::TextWidget* parentTitle = nullptr;
    Engine::TextWidget* content = nullptr;
    Shell::LayoutPriorityFitter* titlesLayout = nullptr;
    Engine::ImageWidget* typeImage = nullptr;
    QVariantMap iconSprites;

    // Empty until the first SetData, which assigns the action last; Click relies on a set action
    // meaning that a model is there.
    std::optional<SearchModel> _data;
    ClickAction _onClick;
};

} // namespace Search
