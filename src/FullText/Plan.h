#pragma once

#include "FullText/Database.h"
#include "FullText/Expression.h"

#include <map>
#include <optional>

namespace FullText {

/// A query as FTS5 expressions. Of the user's text they hold only analysed n-grams, each one quoted.
struct Plan {
    /// By boost, a flat OR of all that adds to the score. Under nested operators bm25 miscounts.
    std::map<double, std::string> scored;

    /// What a hit must match; none when every scored document is a hit.
    std::optional<std::string> filter;
};

/// Analyses the query's words and looks its patterns up in the database. Throws QueryError.
Plan MakePlan(const Expression& query, const PersianEdgeNGramAnalyzer& analyzer, const Database& database);

} // namespace FullText
