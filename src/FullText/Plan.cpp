/*
 * Turns a parsed query into the FTS5 strings of a Plan in one recursive walk over its tree. Leaves
 * become quoted phrases that go two ways: back up to the groups, which join them into the filter,
 * and into the plan's scored strings, sorted by boost. Field, boost and scoring pass down by
 * value, while the plan, the n-gram count and the need for a filter are shared by the whole walk.
 * So a planner serves a single query, and the filter is settled only after the walk.
 */
#include "FullText/Plan.h"

#include "FullText/Schema.h"
#include "FullText/Utf.h"

#include <algorithm>

namespace FullText {
namespace {

using Kind = Expression::Kind;
using Presence = Expression::Presence;

constexpr size_t MaxGramsInQuery = 1024;
// The closing zero ends the list for find_first_of, which takes the array as a null-terminated
// string.
constexpr char32_t Wildcards[] = {AnyCharacter, AnyText, 0};

/// Matches no document, since no n-gram is a space.
constexpr auto Nothing = "\" \"";

std::string Quote(std::string_view gram)
{
    // FTS5 reads a doubled quote inside a string as one quote, so a"b becomes "a""b".
    std::string quoted = "\"";
    for (const char byte : gram)
        quoted.append(byte == '"' ? 2 : 1, byte);
    return quoted + '"';
}

void Append(std::string& expression, std::string_view separator, std::string_view operand)
{
    if (!expression.empty())
        expression += separator;
    expression += operand;
}

/// Goes back only to the latest AnyText, so no pattern takes more than length times length steps.
bool Fits(std::u32string_view pattern, std::u32string_view text)
{
    std::optional<size_t> afterAnyText;
    // With * for AnyText, a*bc on abbc first lets the star take nothing, fails at the second b,
    // then lets the star take the first b and fits.
    size_t swallowed = 0;
    size_t p = 0;
    for (size_t t = 0; t < text.size();) {
        if (p < pattern.size() && pattern[p] == AnyText) {
            afterAnyText = ++p;
            swallowed = t;
        } else if (p < pattern.size() && (pattern[p] == AnyCharacter || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (afterAnyText) {
            p = *afterAnyText;
            t = ++swallowed;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of(AnyText, p) == std::u32string_view::npos;
}

class Planner {
public:
    Planner(const PersianEdgeNGramAnalyzer& analyzer, const Database& database)
        : _analyzer(analyzer), _database(database)
    {}

    Plan Make(const Expression& query)
    {
        std::string filter = Translate(query, {});
        if (_needsFilter && !filter.empty())
            _plan.filter = std::move(filter);
        return std::move(_plan);
    }

private:
    /// What an expression takes over from the groups around it.
    struct Context {
        std::string_view field;
        double boost = 1;
        bool scores = true;
    };

    /// Empty when the analysis leaves nothing of the expression, which is then as good as not written.
    std::string Translate(const Expression& expression, Context context)
    {
        if (!expression.field.empty())
            context.field = expression.field;
        // Boosts multiply on the way down: a term of boost 3 in a group of boost 2 is scored under
        // 6.
        context.boost *= expression.boost;
        // Below an excluded expression nothing scores, not even a part that is required within it.
        context.scores &= expression.presence != Presence::Excluded;
        _needsFilter |= expression.presence != Presence::Optional;
        if (expression.kind == Kind::Group)
            return TranslateGroup(expression, context);

        std::string any;
        for (const std::string& phrase : Phrases(expression))
            Append(any, " OR ", InField(phrase, context.field));
        if (context.scores && !any.empty())
            Append(_plan.scored[context.boost], " OR ", any);
        return any;
    }

    std::string TranslateGroup(const Expression& group, const Context& context)
    {
        std::string optional, required, excluded;
        for (const Expression& part : group.parts) {
            const std::string operand = Translate(part, context);
            if (operand.empty())
                continue;
            // An operand may hold OR, which binds looser than AND, hence the brackets. The lists
            // joined by OR need none.
            if (part.presence == Presence::Required)
                Append(required, " AND ", '(' + operand + ')');
            else
                Append(part.presence == Presence::Optional ? optional : excluded, " OR ", operand);
        }
        // Beside a required part, optional ones no longer restrict the hits and only add to the
        // score. Required a, optional b and excluded c give ((a)) NOT (c).
        const std::string& wanted = required.empty() ? optional : required;
        if (excluded.empty())
            return wanted;
        // NOT in FTS5 needs a left operand, so a group of exclusions alone matches nothing.
        return wanted.empty() ? Nothing : '(' + wanted + ") NOT (" + excluded + ')';
    }

    static std::string InField(const std::string& phrase, std::string_view field)
    {
        if (field.empty())
            return phrase;
        // The position in SearchFields names the column, so "content" becomes field1. An unknown
        // field must not give an empty string, which the groups would skip.
        const auto found = std::ranges::find(SearchFields, field);
        if (found == SearchFields.end())
            return Nothing;
        return "field" + std::to_string(found - SearchFields.begin()) + ':' + phrase;
    }

    /// The FTS5 phrases of which a document must hold one.
    std::vector<std::string> Phrases(const Expression& leaf)
    {
        std::vector<std::string> phrases;
        if (leaf.kind == Kind::Phrase)
            AddPhrase(leaf.text, phrases);
        else if (leaf.kind == Kind::Pattern)
            AddPattern(leaf.text, phrases);
        else
            AddTerm(leaf.text, phrases);
        return phrases;
    }

    void AddTerm(std::u32string_view text, std::vector<std::string>& phrases)
    {
        for (const Grams& word : _analyzer.Analyze(ToUtf8(text))) {
            for (const std::string& gram : word)
                phrases.push_back(Use(gram));
        }
    }

    void AddPhrase(std::u32string_view text, std::vector<std::string>& phrases)
    {
        std::string phrase;
        // Each word is represented by its last n-gram, and + asks for these side by side in this
        // order. A word needs at least one n-gram for back() to be valid.
        for (const Grams& word : _analyzer.Analyze(ToUtf8(text)))
            Append(phrase, " + ", Use(word.back()));
        if (!phrase.empty())
            phrases.push_back(std::move(phrase));
    }

    void AddPattern(std::u32string_view text, std::vector<std::string>& phrases)
    {
        // The index holds the pieces of a word with a non-joiner as words of their own.
        const size_t joint = text.rfind(ZeroWidthNonJoiner, text.find_first_of(Wildcards));
        // With - for the non-joiner, ab-cd*ef-gh adds the n-grams of ab, keeps cd*ef as the
        // pattern and drops gh.
        if (joint != std::u32string_view::npos) {
            AddTerm(text.substr(0, joint), phrases);
            text.remove_prefix(joint + 1);
        }

        std::u32string pattern = PersianEdgeNGramAnalyzer::Normalize(text.substr(0, text.find(ZeroWidthNonJoiner)));
        std::u32string start = pattern.substr(0, pattern.find_first_of(Wildcards));
        if (pattern == start + AnyText) {
            // The index holds stems, so a whole word before the star would not find itself.
            start.resize(PersianEdgeNGramAnalyzer::Stem(start).size());
            pattern = start + AnyText;
        }
        if (!start.empty())
            AddExpansion(ToUtf8(start), pattern, phrases);
        // An empty list would drop the pattern from its group, and a required pattern without
        // matches would then restrict nothing.
        if (phrases.empty())
            phrases.push_back(Nothing);
    }

    void AddExpansion(const std::string& start, std::u32string_view pattern, std::vector<std::string>& phrases)
    {
        // The loop stops at the first term without the beginning, so it relies on ascending order.
        // That order also puts longer n-grams right behind their own beginning: for bra*, taking
        // bra skips brak and brake, and only the last one taken has to be remembered.
        Statement grams = _database.Prepare("SELECT term FROM grams WHERE term >= ?");
        std::string taken;
        for (grams.With(start); grams.Step();) {
            const std::string gram = grams.Text(0);
            if (!gram.starts_with(start))
                break;
            // Whatever holds an n-gram holds the shorter ones too.
            if ((taken.empty() || !gram.starts_with(taken)) && Fits(pattern, FromUtf8(gram))) {
                phrases.push_back(Use(gram));
                taken = gram;
            }
        }
    }

    std::string Use(std::string_view gram)
    {
        // The count runs over the whole query, repeats included: the 1024th n-gram passes and the
        // 1025th throws.
        if (++_gramCount > MaxGramsInQuery)
            throw QueryError("The query stands for too many words");
        return Quote(gram);
    }

    const PersianEdgeNGramAnalyzer& _analyzer;
    const Database& _database;
    Plan _plan;
    bool _needsFilter = false;
    size_t _gramCount = 0;
};

} // namespace

Plan MakePlan(const Expression& query, const PersianEdgeNGramAnalyzer& analyzer, const Database& database)
{
    return Planner(analyzer, database).Make(query);
}

} // namespace FullText
