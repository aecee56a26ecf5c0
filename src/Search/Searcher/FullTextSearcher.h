#pragma once

#include "Search/Searcher/ISearcher.h"

namespace Engine {
class Assets;
}

namespace FullText {
class Index;
}

namespace Search {

/// Searches the pack's index, held in memory. Its set-up belongs to the searcher and so outlasts a closed page.
class FullTextSearcher : public Engine::Lifetime, public ISearcher {
public:
    FullTextSearcher(const Engine::Assets& pack, QString dataFolder) : _pack(pack), _dataFolder(std::move(dataFolder))
    {}

    Engine::Task<> Initialize() override;
    Engine::Task<std::optional<SearchResult>> SearchAsync(QString query, std::stop_token stop) override;
    std::optional<SearchResult> Search(const QString& query) const override;
    void Dispose() override { _searcher.reset(); }

private:
    bool RequireReady() const;

    const Engine::Assets& _pack;
    QString _dataFolder;
    /// None until the set-up has succeeded. Shared with the workers, which may outlive a cancelled search.
    std::shared_ptr<const FullText::Index> _searcher;
};

} // namespace Search
