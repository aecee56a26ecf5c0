/*
 * Checks how text becomes words, stems and the prefixes that are indexed. One analyzer serves both
 * tests, with the same version and lengths that the index uses.
 */
#include "FullText/PersianEdgeNGramAnalyzer.h"
#include "FullText/Schema.h"

#include <gmock/gmock.h>

using namespace FullText;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const PersianEdgeNGramAnalyzer analyzer(IndexVersion, MinGram, MaxGram);

// The last prefix of a word is its longest, so it shows the stem, cut at the longest length
// allowed. Words that yield no prefixes are missing from the result.
std::string Stems(std::string_view text)
{
    std::string stems;
    for (const Grams& word : analyzer.Analyze(text))
        stems += (stems.empty() ? "" : " ") + word.back();
    return stems;
}

} // namespace

TEST(Analyzer, SplitsNormalisesAndStems)
{
    // Escapes spell the letters that look alike, so that the form expected can be told from the
    // form given. Pieces under three characters vanish: "5W-30 DOT 4" leaves only "dot", while
    // "2.25" is one word of four.
    const struct {
        const char* what;
        const char* text;
        const char* stems;
    } cases[] = {
        {"word boundaries", "ABS, (Fuse-Box) 2.25 don't", "abs fuse box 2.25 don't"},
        {"non-joiner", "برف\u200cپاک\u200cکن", "برف پا\u0643"},
        {"keheh and Farsi yeh", "\u06a9ل\u06ccد", "\u0643ل\u064aد"},
        {"yeh barree", "کل\u06d2د", "\u0643ل\u064aد"},
        {"forms of heh", "دند\u06c0 دند\u06c1 دنده\u0654", "دنده دنده دنده"},
        {"stop words from either keyboard", "برا\u06cc برا\u064a این روغن است", "روغن"},
        {"one suffix", "چراغها بزرگترین تنظیمات", "چراغ بزرگ تنظ\u064aم"},
        {"suffixes in turn", "چراغهای", "چراغ"},
        {"each suffix only in its turn", "باتری", "باتر"},
        {"a suffix leaves two letters", "متر", "متر"},
        {"too short, before or after stemming", "آب درها جک\u200cها A/C", ""},
        {"the short pieces of codes", "5W-30 DOT 4", "dot"},
        {"digits as written", "۱۱۰ \u0661\u0662\u0663 110 1۲3", "۱۱۰ \u0661\u0662\u0663 110 1۲3"},
        {"malformed bytes", "oil\xff\xc3 cap", "oil cap"},
    };
    for (const auto& [what, text, stems] : cases)
        EXPECT_EQ(Stems(text), stems) << what;
}

TEST(Analyzer, MakesPrefixesOfThreeToFifteenCharacters)
{
    // Five letters give prefixes of 3, 4 and 5. A word that is too short adds no entry at all, not
    // an empty one.
    EXPECT_THAT(analyzer.Analyze("موتور"), ElementsAre(ElementsAre("موت", "موتو", "موتور")));
    EXPECT_THAT(analyzer.Analyze("جک آب"), IsEmpty());

    const Grams longWord = analyzer.Analyze("abcdefghijklmnopqrst").at(0);
    // Lengths 3 to 15 make 13 prefixes; the last five of the 20 letters are dropped.
    EXPECT_EQ(longWord.size(), 13);
    EXPECT_EQ(longWord.back(), "abcdefghijklmno");
}
