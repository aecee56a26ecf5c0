/*
 * Fills pooled rows with search models and takes them back as a group. Initialize has to run
 * before Create, which uses the template and the presenter stored there.
 */
#include "Search/Page/SearchResultItemController.h"

namespace Search {

void Rows::Clear()
{
    // The list is emptied before the first row is deactivated, so code that a deactivation sets
    // off finds no old rows here.
    for (const auto& row : std::exchange(_rows, {})) {
        if (row)
            row->SetActive(false);
    }
}

void SearchResultItemController::Initialize(QQmlComponent* itemTemplate,
                                            Engine::Ref<Content::IDocumentPresenter> documentPresenter)
{
    _itemTemplate = itemTemplate;
    _documentPresenter = std::move(documentPresenter);
}

Engine::SceneObject& SearchResultItemController::Create(const SearchModel& model, Engine::UiObject* parent,
                                                        ClickAction onClick)
{
    Engine::SceneObject& row = _objectCreator->GetObject(_itemTemplate, parent);
    const Engine::Ref<SearchResultItemUi> ui = row.GetComponent<SearchResultItemUi>();
    // The presenter is captured by value, so a later Initialize leaves the rows already made with
    // theirs.
    ui->SetData(model, [onClick = std::move(onClick), presenter = _documentPresenter](const SearchModel& clicked) {
        if (onClick)
            onClick(clicked);
        presenter->OpenDocument(clicked);
    });
    return row;
}

} // namespace Search
