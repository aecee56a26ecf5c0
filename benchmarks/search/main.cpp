/*
 * Measures full-text search from index to hit list. A collection, generated or read from two
 * files, is written as an index into a temporary pack, a searcher loads it, and the queries are
 * run one by one. The output gives the load time, the 99th percentile of the query times, and how
 * often and how high up the expected document was found. Errors go to the error output, apart from
 * the figures.
 */
#include "../Timing.h"
#include "Collection.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Injection/Container.h"
#include "Engine/Log.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/UiObject.h"
#include "FullText/IndexBuilder.h"
#include "Search/Searcher/FullTextSearcher.h"
#include "index/JsonLines.h"

#include <QCommandLineParser>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <iostream>

namespace {

constexpr size_t DefaultDocumentCount = 10'000;

Collection ChooseCollection(const QCoreApplication& application)
{
    QCommandLineParser options;
    options.addHelpOption();
    options.addOption({"documents", "JSON lines with name, title and content.", "file"});
    options.addOption({"queries", "JSON lines with a query and the name of its answer.", "file"});
    options.process(application);
    if (options.isSet("documents") != options.isSet("queries"))
        throw std::runtime_error("--documents and --queries go together");
    if (!options.isSet("documents"))
        return MakeCollection(SAMPLE_DOCUMENTS, DefaultDocumentCount);
    // The order follows the fields of Collection: documents, then queries.
    return {IndexInput::ReadJsonLines(options.value("documents").toStdString()),
            IndexInput::ReadJsonLines(options.value("queries").toStdString())};
}

// The reference points into the record, which has to outlive its use. A missing field ends the run
// with an error that names it.
const std::string& Member(const FullText::Fields& record, const std::string& name)
{
    if (!record.contains(name))
        throw std::runtime_error("a line has no \"" + name + '"');
    return record.at(name);
}

void WriteIndex(const Collection& collection, const QString& pack)
{
    namespace Field = FullText::Field;
    FullText::IndexBuilder builder;
    for (const FullText::Fields& document : collection.documents) {
        builder.Add({{Field::ContentTitle, Member(document, "title")},
                     {Field::Content, Member(document, "content")},
                     {Field::Name, Member(document, "name")},
                     {Field::Title, Member(document, "title")},
                     {Field::Index, "0"},
                     {Field::Type, "ManualBook"}});
    }
    builder.WriteSearchData(pack.toStdString());
}

/// From 1; 0 when the answer is not among the hits, or the query was rejected.
size_t RankOf(const QString& name, const std::optional<Search::SearchResult>& result)
{
    // Without a result the condition fails at once, which leads to the same 0 as a miss.
    for (size_t i = 0; result && i < result->Elements.size(); ++i) {
        if (result->Elements[i].Name == name)
            return i + 1;
    }
    return 0;
}

void Measure(const Collection& collection)
{
    // With no times, the percentile below would index before the first element and the shares
    // would divide by zero.
    if (collection.queries.empty())
        throw std::runtime_error("there are no queries");
    const QTemporaryDir pack, data;
    WriteIndex(collection, pack.path());

    Engine::FrameLoop loop;
    QQmlEngine qml;
    Engine::Assets assets(pack.path(), qml);
    Search::FullTextSearcher searcher(assets, data.path());
    // The set-up runs while the object of its host is active, as a search page's is.
    Engine::Container scope;
    Engine::UiObject page;
    page.Awaken(scope);
    const double loadTime = Milliseconds([&] {
        // The set-up moves on as the loop is stepped, so the time covers its work up to the end.
        for (const auto setUp = searcher.Initialize(*page.AddComponent<Engine::Component>()); !setUp.IsDone();)
            loop.Step(0);
    });
    if (!searcher.Search(""))
        throw std::runtime_error("the index did not load");

    std::vector<double> times;
    double found = 0, reciprocalRanks = 0;
    for (const FullText::Fields& query : collection.queries) {
        std::optional<Search::SearchResult> result;
        times.push_back(
            Milliseconds([&] { result = searcher.Search(QString::fromStdString(Member(query, "query"))); }));
        // Rank 0 is false, so a miss adds to neither sum but still counts in the divisor. Ranks 1
        // and 4 and one miss give a recall of 2/3 and a mean reciprocal rank of 1.25/3.
        if (const size_t rank = RankOf(QString::fromStdString(Member(query, "name")), result)) {
            found += 1;
            reciprocalRanks += 1 / double(rank);
        }
    }
    std::ranges::sort(times);

    // For the percentile, 500 times give position 495, which is index 494; a single time gives
    // index 0.
    const auto count = double(times.size());
    std::cout << "search_load_ms " << loadTime << '\n'
              << "search_p99_ms " << times[size_t(std::ceil(count * 0.99)) - 1] << '\n'
              << "search_recall_at_15 " << found / count << '\n'
              << "search_mrr " << reciprocalRanks / count << '\n';
}

} // namespace

int main(int argc, char** argv)
try {
    const QCoreApplication application(argc, argv);
    const Engine::LogSink errors([](Engine::LogLevel level, const QString& line) {
        if (level == Engine::LogLevel::Error)
            std::cerr << line.toStdString() << '\n';
    });
    Measure(ChooseCollection(application));
    return 0;
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
