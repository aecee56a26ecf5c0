#pragma once

#include "Content/Document/DocumentPresenter.h"
#include "Search/Page/SearchResultItemUi.h"
#include "Shell/ObjectCreation/ObjectCreators.h"

#include <QQmlComponent>

namespace Search {

/// Rows that are shown together. Clearing deactivates them, which gives them back to their pool.
class Rows {
public:
    void Add(Engine::SceneObject& row) { _rows.emplace_back(&row); }
    void Clear();

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _rows;
};

/// Makes the rows of every search page from one pool. A tap on a row opens its document.
class SearchResultItemController : public Engine::Injectable {
public:
    void Initialize(QQmlComponent* itemTemplate, Engine::Ref<Content::IDocumentPresenter> documentPresenter);

    /// `onClick`, when given, runs before the document opens.
    Engine::SceneObject& Create(const SearchModel& model, Engine::UiObject* parent, ClickAction onClick = {});

private:
    Engine::Injected<Shell::ISceneObjectCreator> _objectCreator{this};
    QPointer<QQmlComponent> _itemTemplate;
    Engine::Ref<Content::IDocumentPresenter> _documentPresenter;
};

} // namespace Search
