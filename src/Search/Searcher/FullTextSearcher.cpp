#include "Search/Searcher/FullTextSearcher.h"

#include "Engine/Log.h"
#include "Engine/Tasks/Waits.h"
#include "FullText/Index.h"
#include "Search/Searcher/IndexFiles.h"

namespace Search {
namespace {

using namespace FullText;
using Engine::Log;

constexpr FieldBoosts Boosts{10, 1};
constexpr size_t MaxHits = 15;

Matches Find(const Index& index, const QString& query)
{
    return index.Find(query.toStdString(), Boosts, MaxHits);
}

void LogFound(const Matches& matches, const QString& query)
{
    Log::Info(QString("Found %1 documents for '%2'").arg(QString::number(matches.total), query));
}

void LogFailure(const std::exception& error)
{
    Log::Error("Search failed: " + Engine::MessageOf(error));
}

SearchResult MapHits(const Index& index, const Matches& matches, const std::stop_token& stop)
{
    SearchResult result;
    for (const int document : matches.best) {
        Engine::ThrowIfCancelled(stop);
        const Fields stored = index.StoredFields(document);
        const auto text = [&](const char* field) {
            const auto found = stored.find(field);
            return found == stored.end() ? QString() : QString::fromStdString(found->second);
        };
        result.Elements.emplace_back(text(Field::Name), text(Field::Title), text(Field::Holder), text(Field::Index),
                                     text(Field::Type));
    }
    return result;
}

} // namespace

Engine::Task<> FullTextSearcher::Initialize()
{
    try {
        _searcher = co_await Engine::RunOnWorker([&pack = _pack, dataFolder = _dataFolder] {
            return std::make_shared<Index>(CopyAndLoadIndex(pack, dataFolder),
                                           PersianEdgeNGramAnalyzer(MinGram, MaxGram));
        });
    } catch (const std::exception& error) {
        Log::Error("Failed to initialize search components: " + Engine::MessageOf(error));
    }
}

Engine::Task<std::optional<SearchResult>> FullTextSearcher::SearchAsync(QString query, std::stop_token stop)
{
    if (!RequireReady())
        co_return std::nullopt;
    try {
        const auto index = _searcher;
        const Matches matches = co_await Engine::RunOnWorker([=] { return Find(*index, query); }, stop);
        LogFound(matches, query);
        co_return co_await Engine::RunOnWorker([=] { return MapHits(*index, matches, stop); }, stop);
    } catch (const Engine::Cancelled&) {
        Log::Warning("Search operation was cancelled.");
    } catch (const std::exception& error) {
        LogFailure(error);
    }
    co_return std::nullopt;
}

std::optional<SearchResult> FullTextSearcher::Search(const QString& query) const
{
    if (!RequireReady())
        return std::nullopt;
    try {
        const Matches matches = Find(*_searcher, query);
        LogFound(matches, query);
        return MapHits(*_searcher, matches, {});
    } catch (const std::exception& error) {
        LogFailure(error);
        return std::nullopt;
    }
}

bool FullTextSearcher::RequireReady() const
{
    if (!_searcher)
        Log::Error("Searcher is not initialized.");
    return _searcher != nullptr;
}

} // namespace Search
