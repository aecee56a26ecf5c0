#include "Search/Searcher/FullTextSearcher.h"
#include "Shell/Pages/Page.h"
#include "Support/SceneTest.h"

#include <ranges>

using namespace Search;

namespace {

/// The sample manual's index, as a search page holds it.
class ManualIndex : public Testing::SceneTest {
protected:
    ManualIndex()
    {
        const auto setUp = searcher.Initialize(*Create("UiObject { Panel {} }").GetComponent<Shell::Panel>());
        StepUntil([&] { return setUp.IsDone(); });
    }

    ~ManualIndex() override { loop.WaitForWorkers(); }

    /// The first three hits, each as its name and index.
    QStringList FirstRows(const QString& query) const
    {
        QStringList rows;
        for (const SearchModel& hit : searcher.Search(query).value().Elements | std::views::take(3))
            rows << hit.Name + '#' + hit.Index;
        return rows;
    }

    QTemporaryDir data;
    Engine::Assets manual{PACK_DIR, qml};
    FullTextSearcher searcher{manual, data.path()};
};

} // namespace

TEST_F(ManualIndex, RanksWhatOwnersTypeInTheFirstRows)
{
    const struct {
        const char* query;
        QStringList documents;
    } cases[] = {
        {"۱۱۰", {"breakdown#1", "flat-tyre#2", "wheel-nuts#1"}},
        {"باد لاستیک", {"tyre-pressure#0"}},
        {"روغن موتور", {"oil-dipstick#0"}},
        {"DOT 4", {"brake-fluid#0"}},
        // As owners type them: Arabic yeh and kaf, a space or nothing for the non-joiner, a vowel sign
        {"باد لاستيك", {"tyre-pressure#0"}},
        {"چراغ های هشدار", {"warning-lights#0"}},
        {"چراغهای هشدار", {"warning-lights#0"}},
        {"روغنِ موتور", {"oil-dipstick#0"}},
    };
    for (const auto& [query, documents] : cases) {
        const QStringList rows = FirstRows(query);
        for (const QString& document : documents)
            EXPECT_TRUE(rows.contains(document)) << query << " gave " << rows.join(' ').toStdString();
    }
}

TEST_F(ManualIndex, FindsALampByTheCodePrintedOnIt)
{
    const auto found = searcher.Search("ABS").value().Elements;
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().Title, "ترمز ضدقفل (ABS)");
    EXPECT_EQ(found.front().Name, "warning-lamps-abs");
}
