/*
 * Keeps a short list of opened hits as JSON in the settings and builds rows from it. `Initialize`
 * has to come first, since it loads the list and sets both the source of the rows and their
 * container. A new entry is saved at once but gets its row at the next `TryToShow`. Errors while
 * loading or saving are logged and do not reach the caller.
 */
#include "Search/Page/SearchHistory.h"

#include "Engine/Log.h"

#include <nlohmann/json.hpp>

namespace Search {
namespace {

using Engine::Log;
using Json = nlohmann::ordered_json;

constexpr auto RecentSearchKey = "RecentSearchKey";
constexpr auto ElementsKey = "Elements";

void LogLoadError(const std::exception& error)
{
    Log::Error("Error loading Recent Searches: " + Engine::MessageOf(error));
}

} // namespace

SearchHistoryModel SearchHistoryModel::FromJson(const QString& text)
{
    const Json stored = text.trimmed().isEmpty() ? Json() : Json::parse(text.toStdString());
    // Blank text, a JSON null and an object without the key all end as null here, and the loop
    // below runs zero times over null.
    const Json entries = stored.is_null() ? Json() : stored.value(ElementsKey, Json());
    if (!entries.is_null() && !entries.is_array())
        throw Engine::Error("The entries are not a list.");

    SearchHistoryModel model;
    for (const Json& entry : entries) {
        // Caught for each entry: if the second of three is broken, the first and third are still
        // kept.
        try {
            if (!entry.is_null())
                model._elements.emplace_back(entry);
        } catch (const std::exception& error) {
            LogLoadError(error);
        }
    }
    return model;
}

QString SearchHistoryModel::ToJson() const
{
    Json entries = Json::array();
    for (const SearchModel& element : _elements)
        entries.push_back(element.ToJson());
    return QString::fromStdString(Json{{ElementsKey, entries}}.dump(2));
}

void SearchHistoryModel::Add(SearchModel element)
{
    // With 8 entries the oldest goes before the new one comes in, so the list stays at 8.
    if (_elements.size() >= MaxCapacity)
        _elements.erase(_elements.begin());
    _elements.push_back(std::move(element));
}

void SearchHistory::Initialize(Engine::Ref<SearchResultItemController> resultItemController, Engine::UiObject* parent)
{
    Load();
    _resultItemController = std::move(resultItemController);
    SetItemParent(parent);
}

bool SearchHistory::TryToShow()
{
    const bool hasEntries = !_historyModel.Elements().empty();
    _itemParent->SetActive(hasEntries);
    _resultItems.Clear();
    for (const SearchModel& element : _historyModel.Elements())
        _resultItems.Add(_resultItemController->Create(element, _itemParent));
    return hasEntries;
}

void SearchHistory::AddItem(const SearchModel& model)
{
    const auto& elements = _historyModel.Elements();
    // A known hit keeps its place instead of moving to the end, and nothing is saved.
    if (std::ranges::find(elements, model.Name, &SearchModel::Name) != elements.end())
        return;
    _historyModel.Add(model);
    Save();
}

void SearchHistory::Load()
{
    // Emptied first, so a text that cannot be read leaves an empty list and not the previous one.
    _historyModel = {};
    try {
        const QString text = _settings->GetString(RecentSearchKey);
        _historyModel = SearchHistoryModel::FromJson(text);
        Log::Info("Recent Searches loaded: " + text);
    } catch (const std::exception& error) {
        LogLoadError(error);
    }
}

void SearchHistory::Save()
{
    try {
        const QString text = _historyModel.ToJson();
        _settings->SetString(RecentSearchKey, text);
        Log::Info("Recent Searches saved: " + text);
        _settings->Save();
    } catch (const std::exception& error) {
        Log::Error("Error saving Recent Searches: " + Engine::MessageOf(error));
    }
}

} // namespace Search
