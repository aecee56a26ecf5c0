#pragma once

#include "Device/ISettings.h"
#include "Search/Page/SearchResultItemController.h"

namespace Search {

/// The hits that were opened last, oldest first.
class SearchHistoryModel {
public:
    static constexpr size_t MaxCapacity = 8;

    /// Throws when the text is not a stored history. An entry that cannot be read is left out.
    static SearchHistoryModel FromJson(const QString& text);
    QString ToJson() const;

    const std::vector<SearchModel>& Elements() const { return _elements; }
    void Add(SearchModel element);

private:
    std::vector<SearchModel> _elements;
};

/// The recent searches: kept in the settings, and shown on whichever search page is open.
class SearchHistory : public Engine::Injectable {
public:
    /// Loads the stored list.
    void Initialize(Engine::Ref<SearchResultItemController> resultItemController, Engine::UiObject* parent);

    void SetItemParent(Engine::UiObject* parent) { _itemParent = parent; }

    /// Shows the container with fresh rows if there is any entry, and hides it otherwise.
    bool TryToShow();
    void Hide() { _itemParent->SetActive(false); }

    /// Does nothing when a document of that name is listed already.
    void AddItem(const SearchModel& model);

private:
    void Load();
    void Save();

    Engine::Injected<Device::ISettings> _settings{this};
    SearchHistoryModel _historyModel;
    Rows _resultItems;
    Engine::Ref<SearchResultItemController> _resultItemController;
    Engine::Ref<Engine::UiObject> _itemParent;
};

} // namespace Search
