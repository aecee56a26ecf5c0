/*
 * Turns text into the grams that the index stores and queries look for. Analyze splits the text at
 * ICU's word boundaries, then normalises each word, drops stop words, strips endings and cuts
 * prefixes from the stem. The order matters: the endings are spelled in the letters that Normalize
 * produces. Each thread walks its text with its own break iterator.
 */
#include "FullText/PersianEdgeNGramAnalyzer.h"

#include "FullText/StopWords.h"
#include "FullText/Utf.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace FullText {
namespace {

// Normalize drops HamzaAbove and folds the other variants into Kaf, Heh and Yeh.
constexpr char32_t HamzaAbove = U'\u0654';
constexpr char32_t Keheh = U'\u06a9';
constexpr char32_t Kaf = U'\u0643';
constexpr char32_t HehWithYehAbove = U'\u06c0';
constexpr char32_t HehGoal = U'\u06c1';
constexpr char32_t Heh = U'\u0647';
constexpr char32_t FarsiYeh = U'\u06cc';
constexpr char32_t YehBarree = U'\u06d2';
constexpr char32_t Yeh = U'\u064a';

constexpr size_t MinStemLength = 2;

/// One per thread: they are costly to make and hold the text that they walk.
icu::BreakIterator& WordBoundaries()
{
    // If this throws, the variable stays uninitialised and the next call on the thread tries
    // again.
    thread_local const auto boundaries = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("No word boundary rules: ") + u_errorName(status));
        return made;
    }();
    return *boundaries;
}

std::vector<std::u32string> SplitIntoWords(std::string_view utf8)
{
    icu::UnicodeString text = icu::UnicodeString::fromUTF8({utf8.data(), static_cast<int32_t>(utf8.size())});
    // The filter changes one UTF-16 unit into one.
    for (int32_t i = 0; i < text.length(); ++i)
        text.setCharAt(i, static_cast<char16_t>(PersianEdgeNGramAnalyzer::FilterCharacter(text[i])));

    icu::BreakIterator& boundaries = WordBoundaries();
    // The iterator refers to the text instead of copying it, so the filtering has to be finished
    // by now.
    boundaries.setText(text);
    std::vector<std::u32string> words;
    for (int32_t begin = 0, end = 0; (end = boundaries.next()) != icu::BreakIterator::DONE; begin = end) {
        // Statuses below this limit mark spaces and punctuation.
        if (boundaries.getRuleStatus() < UBRK_WORD_NONE_LIMIT)
            continue;
        std::u32string& word = words.emplace_back();
        // Steps by code point, so a surrogate pair becomes one character.
        for (int32_t i = begin; i < end; i = text.moveIndex32(i, 1))
            word += static_cast<char32_t>(text.char32At(i));
    }
    return words;
}

} // namespace

std::vector<Grams> PersianEdgeNGramAnalyzer::Analyze(std::string_view text) const
{
    std::vector<Grams> words;
    for (const std::u32string& written : SplitIntoWords(text)) {
        const std::u32string word = Normalize(written);
        if (IsStopWord(word))
            continue;
        const std::u32string_view stem = Stem(word);
        Grams grams;
        // With lengths 2 to 4, the stem "level" gives "le", "lev" and "leve". A stem shorter than
        // the minimum gives none, and its word is dropped without leaving a gap in the positions.
        for (size_t length = _minGram; length <= std::min(stem.size(), _maxGram); ++length)
            grams.push_back(ToUtf8(stem.substr(0, length)));
        if (!grams.empty())
            words.push_back(std::move(grams));
    }
    return words;
}

char32_t PersianEdgeNGramAnalyzer::FilterCharacter(char32_t character)
{
    return character == ZeroWidthNonJoiner ? U' ' : character;
}

std::u32string PersianEdgeNGramAnalyzer::Normalize(std::u32string_view word)
{
    std::u32string result;
    for (const char32_t character : word) {
        switch (character) {
        // A heh followed by this mark ends up like the single character HehWithYehAbove, which
        // also becomes Heh.
        case HamzaAbove:
            break;
        case Keheh:
            result += Kaf;
            break;
        case HehWithYehAbove:
        case HehGoal:
            result += Heh;
            break;
        case FarsiYeh:
        case YehBarree:
            result += Yeh;
            break;
        default:
            result += static_cast<char32_t>(u_tolower(static_cast<UChar32>(character)));
        }
    }
    return result;
}

std::u32string_view PersianEdgeNGramAnalyzer::Stem(std::u32string_view word)
{
    static constexpr std::u32string_view suffixes[] = {
        U"ات", U"ان", U"ترين", U"تر", U"يي", U"ي", U"ها", U"\u200c",
    };
    // The loop goes on after a match, so endings come off one after another in table order:
    // كتابهاي loses ي, then ها, and becomes كتاب.
    for (const std::u32string_view suffix : suffixes) {
        // At least two characters must remain, so a three-letter word keeps a two-letter ending.
        if (word.ends_with(suffix) && word.size() >= suffix.size() + MinStemLength)
            word.remove_suffix(suffix.size());
    }
    return word;
}

} // namespace FullText
