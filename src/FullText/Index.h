#pragma once

#include "FullText/Database.h"
#include "FullText/Schema.h"

namespace FullText {

/// What a query found.
struct Matches {
    int total = 0;
    std::vector<int> best; ///< Document numbers, best first.
};

/// Answers queries from an index file held in memory. Safe to share between threads.
class Index {
public:
    /// Throws when the file is damaged or of another version than the analyzer's.
    Index(std::string file, const PersianEdgeNGramAnalyzer& analyzer);

    /// Ranks by BM25; of equal documents the earlier comes first. Throws QueryError for a query that it rejects.
    Matches Find(std::string_view query, const FieldBoosts& boosts, size_t count) const;

    Fields StoredFields(int document) const;

private:
    PersianEdgeNGramAnalyzer _analyzer;
    Database _database;
};

} // namespace FullText
