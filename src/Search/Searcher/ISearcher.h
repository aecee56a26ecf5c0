#pragma once

#include "Engine/Tasks/Task.h"
#include "Search/Searcher/SearchModel.h"

namespace Search {

/// Answers queries. A search that is cancelled, fails or comes too early is logged and gives none.
class ISearcher {
public:
    virtual ~ISearcher() = default;

    /// Gets ready in the background. A failure is logged, and the searcher then never becomes ready.
    virtual Engine::Task<> Initialize() = 0;

    virtual Engine::Task<std::optional<SearchResult>> SearchAsync(QString query, std::stop_token stop) = 0;

    /// The same on the calling thread.
    virtual std::optional<SearchResult> Search(const QString& query) const = 0;

    /// Releases the index.
    virtual void Dispose() = 0;
};

} // namespace Search
