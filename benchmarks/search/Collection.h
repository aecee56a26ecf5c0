#pragma once

#include "FullText/Schema.h"

#include <filesystem>
#include <vector>

/// Documents (name, title, content) and queries (query, and the name of the document that answers it).
struct Collection {
    std::vector<FullText::Fields> documents;
    std::vector<FullText::Fields> queries;
};

/// Makes `size` documents by dealing out the sample pack's titles and sentences anew. Each query is a few words
/// of one of them. The same sample always gives the same collection.
Collection MakeCollection(const std::filesystem::path& sampleDocuments, size_t size);
