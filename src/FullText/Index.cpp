/*
 * Answers a query in four steps: parse it, plan it, score the documents with bm25, and narrow them
 * by the plan's filter if there is one. The best of what remains are returned by number, and
 * StoredFields looks up the values kept for such a number. The constructor refuses an index whose
 * version differs from the analyzer's, since its grams could differ from the query's.
 */
#include "FullText/Index.h"

#include "FullText/Plan.h"

#include <algorithm>
#include <unordered_map>

namespace FullText {
namespace {

/// By document number. As with bm25 itself, the lowest is the best.
using Scores = std::unordered_map<int, double>;

Scores Score(const Database& database, const Plan& plan, const FieldBoosts& boosts)
{
    // The boosts weigh the words' frequencies; multiplying the title's score instead ranks clearly worse.
    Statement rows = database.Prepare("SELECT rowid, bm25(searched, ?, ?) FROM searched WHERE searched MATCH ?");
    Scores scores;
    for (const auto& [boost, expression] : plan.scored) {
        // A document found by several expressions gets the sum: -1.5 with boost 2 and -0.5 with
        // boost 1 give -3.5.
        for (rows.With(boosts[0], boosts[1], expression); rows.Step();)
            scores[rows.Integer(0)] += boost * rows.Real(1);
    }
    return scores;
}

Scores Filter(const Database& database, const std::string& filter, Scores scores)
{
    Statement rows = database.Prepare("SELECT rowid FROM searched WHERE searched MATCH ?");
    Scores kept;
    // Extracting an unscored document yields an empty node, which insert ignores, so the filter
    // can only remove documents.
    for (rows.With(filter); rows.Step();)
        kept.insert(scores.extract(rows.Integer(0)));
    return kept;
}

} // namespace

Index::Index(std::string file, const PersianEdgeNGramAnalyzer& analyzer)
    : _analyzer(analyzer), _database(analyzer, std::move(file))
{
    Statement version = _database.Prepare("PRAGMA user_version");
    if (!version.Step() || version.Integer(0) != analyzer.MatchVersion())
        throw std::runtime_error("The index file is of another version");
}

Matches Index::Find(std::string_view query, const FieldBoosts& boosts, size_t count) const
{
    const Plan plan = MakePlan(ParseQuery(query), _analyzer, _database);
    Scores scores = Score(_database, plan, boosts);
    if (plan.filter)
        scores = Filter(_database, *plan.filter, std::move(scores));

    std::vector<std::pair<int, double>> best(std::min(count, scores.size()));
    std::partial_sort_copy(scores.begin(), scores.end(), best.begin(), best.end(), [](const auto& a, const auto& b) {
        // The map has no order of its own, so the document number settles equal scores.
        return std::pair(a.second, a.first) < std::pair(b.second, b.first);
    });
    Matches matches{.total = static_cast<int>(scores.size())};
    for (const auto& [document, score] : best)
        matches.best.push_back(document);
    return matches;
}

Fields Index::StoredFields(int document) const
{
    // This table holds only what IndexBuilder::Add put there, so the searched fields are absent.
    // An unknown number gives an empty result.
    Statement rows = _database.Prepare("SELECT field, value FROM stored WHERE document = ?");
    Fields fields;
    for (rows.With(document); rows.Step();)
        fields.emplace(rows.Text(0), rows.Text(1));
    return fields;
}

} // namespace FullText
