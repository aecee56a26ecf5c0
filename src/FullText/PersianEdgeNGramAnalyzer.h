#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace FullText {

inline constexpr char32_t ZeroWidthNonJoiner = U'\u200c';

/// The front edge n-grams of one word in UTF-8, shortest first; never empty.
using Grams = std::vector<std::string>;

/// Turns a text into what the index holds, the same way for documents and queries. Safe to share between threads.
class PersianEdgeNGramAnalyzer {
public:
    /// `matchVersion` is the version of the index that it makes or reads (`IndexVersion`).
    PersianEdgeNGramAnalyzer(int matchVersion, size_t minGram, size_t maxGram)
        : _matchVersion(matchVersion), _minGram(minGram), _maxGram(maxGram)
    {}

    int MatchVersion() const { return _matchVersion; }

    /// The text's words in order, without stop words and without words whose stem is too short for an n-gram.
    std::vector<Grams> Analyze(std::string_view text) const;

    /// What a character becomes before the text is cut into words: a non-joiner splits a word.
    static char32_t FilterCharacter(char32_t character);

    /// Lower case, and one spelling for the letters that Persian and Arabic keyboards write differently.
    static std::u32string Normalize(std::u32string_view word);

    /// Takes the plural, comparative and adjective endings off a normalised word.
    static std::u32string_view Stem(std::u32string_view word);

private:
    int _matchVersion;
    size_t _minGram;
    size_t _maxGram;
};

} // namespace FullText
