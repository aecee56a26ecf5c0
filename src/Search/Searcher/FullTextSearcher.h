#pragma once

#include "Search/Searcher/ISearcher.h"

#include <QDir>

namespace Engine {
class Assets;
}

namespace FullText {
class Index;
}

namespace Search {

/// Searches the pack's index, held in memory. The set-up copies the index into the writable data folder and reads
/// that copy; without a readable manifest, an earlier run's copy serves.
class FullTextSearcher : public Engine::Lifetime, public ISearcher {
public:
    FullTextSearcher(Engine::Assets& pack, QString dataFolder) : _pack(pack), _dataFolder(std::move(dataFolder)) {}

    Engine::Task<bool> Initialize(const Engine::Component& context) override;
    Engine::Task<std::optional<SearchResult>> SearchAsync(QString query, std::stop_token stop) override;
    std::optional<SearchResult> Search(const QString& query) const override;
    void Dispose() override { _searcher.reset(); }

private:
    Engine::Task<> SetUp();
    Engine::Task<> CopyIndexFolder(QDir source, QDir destination);
    /// The file of the pack, asked for in one frame and given in a later one; throws what reading it threw.
    Engine::Task<QByteArray> Request(QString path);
    /// Ends the set-up once the object of the context is inactive or gone.
    void RequireHosted() const;
    bool RequireReady() const;

    Engine::Assets& _pack;
    QString _dataFolder;
    Engine::Ref<const Engine::Component> _context;
    /// None until the set-up has succeeded. Shared with the workers, which may outlive a cancelled search.
    std::shared_ptr<const FullText::Index> _searcher;
};

} // namespace Search
