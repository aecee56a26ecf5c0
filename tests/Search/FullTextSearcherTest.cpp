/*
 * Follows the full-text searcher from copying its index to answering queries, on the small index
 * of IndexedPack. The set-up is a task tied to a scene object: it copies the files named in a
 * manifest into the data folder, where Copied() looks. Await() steps the scene until a task ends,
 * and ComesUp() starts over on the same folder, so each run meets what the one before it left.
 */
#include "Search/Searcher/FullTextSearcher.h"

#include "IndexedPack.h"
#include "Shell/Pages/Page.h"

#include <sys/resource.h>

#include <csignal>

using namespace Search;
using Content::DocumentType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Searcher : public IndexedPack {
protected:
    template <class T>
    T Await(Engine::Task<T> task)
    {
        StepUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    /// A component whose object can host a set-up.
    Shell::Panel& Host() { return *Create("UiObject { Panel {} }").GetComponent<Shell::Panel>(); }

    /// Whether a new run on the same data folder can search.
    bool ComesUp()
    {
        searcher.Dispose();
        // The set-up gives true even in runs that can't search afterwards, such as the one with a
        // blank manifest, so the answer has to come from a search.
        EXPECT_TRUE(Await(searcher.Initialize(Host())));
        return searcher.Search("oil").has_value();
    }

    QStringList Copied() const { return QDir(data.filePath("SearchData/search_index")).entryList(QDir::Files); }

    FullTextSearcher searcher{assets, data.path()};
};

} // namespace

TEST_F(Searcher, GivesTheBestHitsWithTheirStoredFields)
{
    const auto setUp = searcher.Initialize(Host());
    // The set-up is still running here: the early search must fail without disturbing it.
    EXPECT_FALSE(Await(searcher.SearchAsync("oil", {})));
    EXPECT_EQ(log.Take("Searcher is not initialized."), 1);
    EXPECT_TRUE(Await(setUp));

    const auto hits = Await(searcher.SearchAsync("oil", {})).value().Elements;
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(std::tie(hits[0].Name, hits[0].Title, hits[0].ParentTitle, hits[0].Index, hits[0].Type),
              std::tuple("fluids", "Oil", "Care", "3", DocumentType::ManualBook));
    // The second hit is the tyres entry, which was stored without a Holder. Its type was stored as
    // the number "1", that of the first hit by name.
    EXPECT_TRUE(hits[1].ParentTitle.isNull());
    EXPECT_EQ(hits[1].Type, DocumentType::ContentList);

    // Forty entries match but 15 come back. The "%1" in the query must reach the log unchanged
    // instead of being taken for a placeholder.
    EXPECT_EQ(Await(searcher.SearchAsync("lamp %1", {}))->Elements.size(), 15);
    EXPECT_EQ(log.Count("Found 40 documents for 'lamp %1'"), 1);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Searcher, GivesNothingForAFailedOrCancelledSearch)
{
    Await(searcher.Initialize(Host()));
    // One hit with a misspelt or absent type fails the whole search, even though "oil" also has
    // good hits.
    for (const char* query : {"oil~2", "oil misfiled", "untyped"}) {
        EXPECT_FALSE(Await(searcher.SearchAsync(query, {}))) << query;
        EXPECT_FALSE(searcher.Search(query)) << query;
        EXPECT_EQ(log.Take("Search failed: "), 2) << query;
    }

    std::stop_source source;
    const auto search = searcher.SearchAsync("lamp", source.get_token());
    // Waiting for this line places the cancellation after the hits were found; IsDone() keeps the
    // wait from running on if the search ends first.
    StepUntil([&] { return log.Count("Found 40") > 0 || search.IsDone(); });
    source.request_stop();
    EXPECT_FALSE(Await(search));
    EXPECT_THAT(log.Warnings(), ElementsAre("Search operation was cancelled."));
}

TEST_F(Searcher, ASetUpEndsWithTheObjectOfItsHostAndCanBeStartedAgain)
{
    for (const bool isDestroyed : {false, true}) {
        Engine::SceneObject& object = Create("UiObject { Panel {} }");
        const auto setUp = searcher.Initialize(*object.GetComponent<Shell::Panel>());
        isDestroyed ? object.Destroy() : object.SetActive(false);
        EXPECT_FALSE(Await(setUp)) << isDestroyed;
        EXPECT_FALSE(searcher.Search("oil")) << isDestroyed;
        EXPECT_THAT(Copied(), IsEmpty()) << isDestroyed;
    }
    EXPECT_EQ(log.Take("Searcher is not initialized."), 2);

    EXPECT_TRUE(Await(searcher.Initialize(Host())));
    EXPECT_TRUE(searcher.Search("oil"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Searcher, CopiesOnlyPlainFileNames)
{
    WritePackFile("SearchData/escaped", "x");
    WritePackFile("SearchData/search_index/sub/nested", "x");
    WritePackFile("SearchData/search_index/other", "x");
    WritePackFile("SearchData/manifest.txt",
                  "../escaped\r\n\r\n/etc/passwd\rsub/nested\n..\nabsent\n\nmanual.index\rother");

    EXPECT_TRUE(ComesUp());
    // The five are ../escaped, /etc/passwd, sub/nested, .. and absent. Blank lines don't count,
    // and \r, \n and \r\n all end a name.
    EXPECT_EQ(log.Count("Error copying file: "), 5);
    EXPECT_THAT(Copied(), ElementsAre("manual.index", "other"));
    EXPECT_FALSE(QFile::exists(data.filePath("SearchData/escaped")));
}

TEST_F(Searcher, UsesAnEarlierCopyOnlyWithoutAManifest)
{
    ASSERT_TRUE(ComesUp());

    WritePackFile("SearchData/manifest.txt", "\n");
    // A manifest that names no file still counts as one, so the copy from the first run must not
    // be used.
    EXPECT_FALSE(ComesUp());
    EXPECT_EQ(log.Take("Failed to initialize search components: "), 1);

    QFile::remove(pack.filePath("SearchData/manifest.txt"));
    EXPECT_TRUE(ComesUp());
    EXPECT_EQ(log.Count("Failed to load manifest file: "), 1);
}

TEST_F(Searcher, AFailedWriteLeavesNoHalfFile)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{1000, limit.rlim_max};
    // Exceeding the size limit raises SIGXFSZ, which would end the process by default; ignored, it
    // lets the write fail with an error.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool cameUp = ComesUp();
    // The limit holds for the whole process, so it is lifted before the checks. Only the soft
    // limit was lowered, which is why it can be raised again.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(cameUp);
    EXPECT_EQ(log.Count("Error copying file: "), 1);
    EXPECT_THAT(Copied(), IsEmpty());
}
