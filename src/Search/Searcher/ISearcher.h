#pragma once

#include "Engine/Tasks/Task.h"
#include "Search/Searcher/SearchModel.h"

namespace Engine {
class Component;
}

namespace Search {

/// Answers queries. A search that is cancelled, fails or comes too early is logged and gives none.
class ISearcher {
public:
    virtual ~ISearcher() = default;

    /// Gets ready on the main thread, a step a frame, for as long as the object of `context` stays active. A failure is
    /// logged, and the searcher then stays not ready. Gives whether the set-up ran to its end rather than being cut
    /// short with that object.
    virtual Engine::Task<bool> Initialize(const Engine::Component& context) = 0;

    virtual Engine::Task<std::optional<SearchResult>> SearchAsync(QString query, std::stop_token stop) = 0;

    /// The same on the calling thread.
    virtual std::optional<SearchResult> Search(const QString& query) const = 0;

    /// Releases the index.
    virtual void Dispose() = 0;
};

} // namespace Search
