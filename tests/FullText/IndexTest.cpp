/*
 * Builds small indexes in memory and checks what queries match, which are refused, how matches are
 * ranked, and that damaged or foreign files are not opened. Results are the positions of the texts
 * in the order they were added, counted from 0. An index is opened with an analyzer that must
 * agree with the one it was built with. The last test shares one index between threads.
 */
#include "FullText/Index.h"

#include "FullText/Expression.h"
#include "FullText/IndexBuilder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <future>

using namespace FullText;
using testing::ElementsAre;

namespace {

const PersianEdgeNGramAnalyzer analyzer(IndexVersion, MinGram, MaxGram);
constexpr FieldBoosts Boosts{10, 1};

using Texts = std::vector<std::pair<std::string, std::string>>;

// Returns the bytes of the finished index file, which the tests open, damage or cut short.
std::string Build(const Texts& texts)
{
    IndexBuilder builder;
    for (const auto& [title, content] : texts)
        builder.Add({{Field::ContentTitle, title}, {Field::Content, content}, {Field::Name, "about " + title}});
    return builder.Build();
}

// The numbers expected below are positions in this list, so a new text belongs at its end.
const Texts Sample{
    {"engine", "check oil level"},
    {"oil", "change engine filter"},
    {"brakes", "check fluid level"},
    {"battery", "charge level check"},
    {"باتری", "چراغ\u200cهای هشدار را بررسی کنید"},
    {"ترمز", "روغن ترمز و لنت"},
};

std::string Repeat(const std::string& text, int count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

} // namespace

TEST(Index, FollowsTheQuerySyntax)
{
    const Index index(Build(Sample), analyzer);
    // "english" finds "engine" through the shared prefix "eng", while "oi" is too short to find
    // anything. AND binds only its neighbours: in "fluid oil AND level" oil and level are required
    // and fluid is optional, so only 0 is left. Lower-case "and" is no operator. A query of
    // exclusions alone, or one for an unknown field, finds nothing but is not an error. The
    // repeated queries nest eight brackets deep.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"", {}},
        {"oi", {}},
        {"را برای", {}},
        {"eng", {0, 1}},
        {"english", {0, 1}},
        {"باتر\u064a\u200cها", {4}},
        {"oil fluid", {0, 1, 2}},
        {"oil OR fluid", {0, 1, 2}},
        {"oil - fluid!", {0, 1, 2}},
        {"oil and fluid", {0, 1, 2}},
        {"oil AND level", {0}},
        {"oil && level || fluid", {0}},
        {"fluid oil AND level", {0}},
        {"(fluid oil) AND level", {0, 2}},
        {"+level oil -fluid", {0, 3}},
        {"level NOT oil !fluid", {3}},
        {"level AND NOT (oil fluid)", {3}},
        {"(level -oil) (filter -check)", {1, 2, 3}},
        {"-oil", {}},
        {"+برای +لنت", {5}},
        {R"("oil level")", {0}},
        {R"("level oil")", {}},
        {R"("charge lev")", {3}},
        {R"("change level")", {}},
        {R"("روغن ترمز")", {5}},
        {"content-title:oil", {1}},
        {"content:(oil engine) -content-title:engine", {1}},
        {R"(content-title:"oil level")", {}},
        {"colour:oil", {}},
        {"+colour:oil level", {}},
        {"b*", {2, 3}},
        {"F*R", {1}},
        {"cha?ge", {1, 3}},
        {"+zz* level", {}},
        {"باتری*", {4}},
        {"چراغ\u200cها*", {4}},
        {R"(b\*)", {}},
        {R"(level \-oil \(fluid\~)", {0, 1, 2, 3}},
        {R"(\" NEAR\(fluid\) '; DROP TABLE stored; field0\:)", {2}},
        {R"(אב\"גד fluid)", {2}},
        {Repeat("+oil -zzz (aaa AND bbb AND NOT ccc ddd AND (", 4) + "oil" + Repeat("))", 4), {0, 1}},
        {Repeat("oil -zzz -xxx AND oil AND NOT (", 8) + "oil" + Repeat(")", 8), {0, 1}},
    };
    for (const auto& [query, expected] : cases) {
        // The limit of 15 is above the six texts, so no match is cut off.
        Matches matches = index.Find(query, Boosts, 15);
        // Matches come in order of rank; only which ones were found matters here.
        std::ranges::sort(matches.best);
        EXPECT_EQ(matches.best, expected) << query;
    }
}

TEST(Index, RejectsWhatItCannotRead)
{
    const Index index(Build(Sample), analyzer);
    // Nine nested brackets are refused where eight are accepted, and so is a query of 1000 words.
    // A bracket that holds only an exclusion is an error, unlike a whole query of that kind.
    const std::string queries[] = {
        "oil~",
        "\"oil level\"~2",
        "[a TO b]",
        "{a TO b}",
        "/oil/",
        "*oil",
        "?il",
        "\"oil",
        "(oil",
        "oil)",
        "()",
        "oil AND",
        "OR oil",
        "oil NOT",
        "+-oil",
        "oil AND OR cap",
        "oil^",
        "oil^x",
        "oil^-1",
        "oil^nan",
        "oil^2^3",
        "oil\\",
        "content:",
        "a:b:c",
        "con*:oil",
        "oil AND (NOT cap)",
        Repeat("(", 9) + "oil" + Repeat(")", 9),
        Repeat("oil ", 1000),
    };
    for (const std::string& query : queries)
        EXPECT_THROW(index.Find(query, Boosts, 15), QueryError) << query;
}

TEST(Index, BoundsWildcardExpansion)
{
    // 2000 different words in one text, from a1000z to a2999z.
    std::string words;
    for (int number = 1000; number < 3000; ++number)
        words += "a" + std::to_string(number) + "z ";
    const Index index(Build({{"codes", words}}), analyzer);

    // Fits all 2000 words and is still answered; the total counts texts, not words. The same words
    // reached through "a*z" are too many.
    EXPECT_EQ(index.Find("a*", Boosts, 15).total, 1);
    EXPECT_THROW(index.Find("a*z", Boosts, 15), QueryError);
}

TEST(Index, RanksTitlesLongerMatchesAndBoostsFirst)
{
    Texts texts = Sample;
    // 34 further texts, which make the words of the sample rare in the index.
    texts.resize(40, {"other", "nothing much here"});
    const Index index(Build(texts), analyzer);

    // Text 1 has the word in its title and text 0 only in its content.
    EXPECT_THAT(index.Find("oil", Boosts, 15).best, ElementsAre(1, 0));
    EXPECT_THAT(index.Find("engine", Boosts, 15).best, ElementsAre(0, 1));
    // Text 3 holds the whole word; "change" in text 1 shares only the prefix "cha".
    EXPECT_THAT(index.Find("charge", Boosts, 15).best, ElementsAre(3, 1));
    // Each word occurs in one text, so the boost decides: 3 lifts "filter" in text 1 above "fluid"
    // in text 2, and 0.2 drops it below.
    EXPECT_THAT(index.Find("fluid filter^3", Boosts, 15).best, ElementsAre(1, 2));
    EXPECT_THAT(index.Find("fluid (filter)^0.2", Boosts, 15).best, ElementsAre(2, 1));
    EXPECT_THAT(index.Find("+level fluid -oil", Boosts, 15).best, ElementsAre(2, 3));

    const Matches many = index.Find("other", Boosts, 3);
    // The total counts all matches, though only three are returned. Equal ones keep the order of
    // their positions.
    EXPECT_EQ(many.total, 34);
    EXPECT_THAT(many.best, ElementsAre(6, 7, 8));
    EXPECT_EQ(index.StoredFields(2), (Fields{{Field::Name, "about brakes"}}));
}

TEST(Index, RefusesADamagedFile)
{
    const std::string file = Build(Sample);
    // Samples the file at every 211th byte, flipping one bit there and also cutting the file at
    // that point. Position 0 gives the empty file.
    for (size_t position = 0; position < file.size(); position += 211) {
        std::string damaged = file;
        damaged[position] ^= 0x10;
        EXPECT_THROW(Index(damaged, analyzer), std::runtime_error) << position;
        EXPECT_THROW(Index(file.substr(0, position), analyzer), std::runtime_error) << position;
    }
}

TEST(Index, RefusesAnotherVersion)
{
    Database database(analyzer);
    // The number that SQLite keeps in the file for its application; here it is the only thing set.
    database.Execute("PRAGMA user_version = " + std::to_string(IndexVersion + 1));
    EXPECT_THROW(Index(database.Save(), analyzer), std::runtime_error);

    const PersianEdgeNGramAnalyzer older(IndexVersion - 1, MinGram, MaxGram);
    IndexBuilder builder(older);
    builder.Add({{Field::Content, "oil"}});
    const std::string file = builder.Build();
    // Opens with the analyzer it was built with, so the refusal below comes from the mismatch and
    // not from the file.
    EXPECT_EQ(Index(file, older).Find("oil", Boosts, 15).total, 1);
    EXPECT_THROW(Index(file, analyzer), std::runtime_error);
}

TEST(Index, AnswersSeveralThreadsAtOnce)
{
    const Index index(Build(Sample), analyzer);
    const auto ask = [&](const char* query, int expected) {
        for (int i = 0; i < 300; ++i)
            ASSERT_EQ(index.Find(query, Boosts, 15).total, expected) << query;
    };
    // A future from std::async waits for its task when destroyed, and these are destroyed before
    // the index that the tasks use.
    std::future<void> others[] = {std::async(std::launch::async, ask, "+level -oil b*", 2),
                                  std::async(std::launch::async, ask, "روغن ترمز", 1)};
    ask("check engine", 4);
}
