/*
 * Copies the index from the pack into the data folder, loads it into memory and answers queries
 * from it. Initialize drives SetUp, which awaits the copying and then builds the index.
 * RequireHosted follows the waits for a frame or a file, and its HostGone passes the handlers for
 * std::exception and ends in Initialize. SearchAsync finds and maps on workers, Search does both
 * on the calling thread, and until an index is there both log an error and give nothing.
 */
#include "Search/Searcher/FullTextSearcher.h"

#include "Engine/Log.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Waits.h"
#include "FullText/Index.h"
#include "Search/Searcher/IndexFiles.h"

namespace Search {
namespace {

using namespace FullText;
using Engine::Log;

constexpr FieldBoosts Boosts{10, 1};
constexpr size_t MaxHits = 15;

/// Ends the set-up when its host goes. No std::exception, so that no handler of a failed step takes it for one.
struct HostGone {};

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
    // The order of the matches is kept, since SearchResult promises the best hit first.
    for (const int document : matches.best) {
        // Asked before each document, so a cancelled search ends between two of them. Search
        // passes an empty token, which never asks for a stop.
        Engine::ThrowIfCancelled(stop);
        const Fields stored = index.StoredFields(document);
        // A field that the document does not store reads as the empty text.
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

Engine::Task<bool> FullTextSearcher::Initialize(const Engine::Component& context)
{
    _context = &context;
    try {
        // SetUp logs ordinary failures and returns, so true can also mean that no index was
        // loaded; RequireReady tells the difference.
        co_await SetUp();
        co_return true;
    } catch (const HostGone&) {
        co_return false;
    }
}

Engine::Task<> FullTextSearcher::SetUp()
{
    const QDir source(QDir(SearchFolderName).filePath(IndexFolderName));
    const QDir destination(QDir(_dataFolder).absoluteFilePath(source.path()));
    try {
        co_await CopyIndexFolder(source, destination);
        co_await Engine::NextFrame();
        // The host may have gone during the wait for the frame, and loading the index would then
        // be wasted work.
        RequireHosted();
        const PersianEdgeNGramAnalyzer analyzer(IndexVersion, MinGram, MaxGram);
        // Assigned only once the index is fully built: when reading or building throws, the
        // pointer keeps its earlier value.
        _searcher = std::make_shared<Index>(LoadFile(destination.filePath(IndexFileName)), analyzer);
    } catch (const std::exception& error) {
        Log::Error("Failed to initialize search components: " + Engine::MessageOf(error));
    }
}

Engine::Task<> FullTextSearcher::CopyIndexFolder(QDir source, QDir destination)
{
    destination.mkpath(".");
    const QString manifestPath = QDir(SearchFolderName).filePath(ManifestFileName);
    // No value means that the manifest could not be read, and an earlier copy may serve. An empty
    // list means that it was read and names nothing, which throws at the end.
    std::optional<QStringList> manifest;
    try {
        manifest = ManifestNames(co_await Request(manifestPath));
    } catch (const std::exception& error) {
        Log::Error("Failed to load manifest file: " + Engine::MessageOf(error) + " from path " + manifestPath);
    }

    for (const QString& name : manifest.value_or(QStringList())) {
        // Each file has its own handler, so one that fails is logged and the others are still
        // copied.
        try {
            // Checked here as well as in WriteCopy, because the name becomes part of the pack path
            // before anything is written.
            RequirePlainFileName(name);
            WriteCopy(destination, name, co_await Request(source.filePath(name)));
        } catch (const std::exception& error) {
            Log::Error("Error copying file: " + Engine::MessageOf(error));
        }
    }
    // A copy that an earlier run left serves only a pack without a manifest: one whose index has another name must
    // not be answered from the old one.
    if (manifest && !manifest->contains(IndexFileName))
        throw Engine::Error(QString("The manifest does not list '%1'.").arg(IndexFileName));
}

Engine::Task<QByteArray> FullTextSearcher::Request(QString path)
{
    const Engine::AssetHandle handle = _pack.Load<PackFile>(path);
    co_await Engine::WaitUntil([handle] { return handle.IsDone(); });
    // Comes before the outcome of the load is looked at, so a host that has gone ends the set-up
    // as HostGone and not as a failed read.
    RequireHosted();
    co_await handle.Completion();
    co_return handle.Result<PackFile>()->bytes;
}

void FullTextSearcher::RequireHosted() const
{
    if (!_context || !_context->Owner().IsActiveInHierarchy())
        throw HostGone();
}

Engine::Task<std::optional<SearchResult>> FullTextSearcher::SearchAsync(QString query, std::stop_token stop)
{
    if (!RequireReady())
        co_return std::nullopt;
    try {
        // This copy of the pointer keeps the index alive for the workers, even when Dispose resets
        // the member during the search.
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
