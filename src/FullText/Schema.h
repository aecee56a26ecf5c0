#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace FullText {

/// Changes whenever the analysis or the tables do; an index of another version is refused.
inline constexpr int IndexVersion = 3;

inline constexpr int MinGram = 3;
inline constexpr int MaxGram = 15;

/// Where an index lies, both in the pack and in the writable data folder.
inline constexpr auto SearchFolderName = "SearchData";
inline constexpr auto IndexFolderName = "search_index";
inline constexpr auto ManifestFileName = "manifest.txt";
inline constexpr auto IndexFileName = "manual.index";

namespace Field {
inline constexpr auto ContentTitle = "content-title";
inline constexpr auto Content = "content";
inline constexpr auto Name = "document-name";
inline constexpr auto Title = "document-title";
inline constexpr auto Holder = "document-holder";
inline constexpr auto Index = "document-index";
inline constexpr auto Type = "document-type";
} // namespace Field

/// The fields that are analysed and searched. Every other field of a document is stored as it is.
inline constexpr std::array<std::string_view, 2> SearchFields{Field::ContentTitle, Field::Content};

/// How much a match counts in each of the SearchFields.
using FieldBoosts = std::array<float, SearchFields.size()>;

/// Field names with their UTF-8 texts.
using Fields = std::map<std::string, std::string, std::less<>>;

} // namespace FullText
