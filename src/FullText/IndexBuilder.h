#pragma once

#include "FullText/Database.h"
#include "FullText/Schema.h"

#include <filesystem>

namespace FullText {

/// Collects documents and makes the index file of them. Failures throw.
class IndexBuilder {
public:
    explicit IndexBuilder(const PersianEdgeNGramAnalyzer& analyzer = {IndexVersion, MinGram, MaxGram});

    /// Documents are numbered from 0 in the order in which they are added.
    void Add(const Fields& document);

    /// The bytes of the index file.
    std::string Build();

    /// Writes the search-data folder, with the index file and its manifest, into `packFolder`.
    void WriteSearchData(const std::filesystem::path& packFolder);

private:
    Database _database;
    int _documentCount = 0;
};

} // namespace FullText
