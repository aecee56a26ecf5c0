/*
 * Parses a query string into a tree of Expression nodes with a hand-written recursive-descent
 * parser. ParseQuery decodes and measures the query, then Parser consumes it from the front, and
 * the tree that comes back owns its texts. ReadGroup collects clauses, and ReadClause combines a
 * presence, an optional field, an operand and an optional boost. Brackets lead back into ReadGroup
 * one level deeper. Malformed or unsupported input ends in a QueryError.
 */
#include "FullText/Expression.h"

#include "FullText/Utf.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <charconv>
#include <span>

namespace FullText {
namespace {

using Kind = Expression::Kind;
using Presence = Expression::Presence;

constexpr size_t MaxQueryLength = 2000;
constexpr int MaxNesting = 8;
constexpr double MaxBoost = 1e6;

bool IsOneOf(char32_t character, std::u32string_view set)
{
    return set.find(character) != std::u32string_view::npos;
}

bool IsSpace(char32_t character)
{
    return u_isUWhiteSpace(static_cast<UChar32>(character));
}

bool EndsWord(char32_t character)
{
    // Signs, wildcards and the slash are not in this set, so "oil-filter" and "km/h" are single
    // words.
    return IsSpace(character) || IsOneOf(character, U"():^\"~[]{}");
}

bool IsWildcard(char32_t character)
{
    return character == AnyCharacter || character == AnyText;
}

bool OnlyExcludes(std::span<const Expression> parts)
{
    // True for an empty list too, so "()" is refused like "(-oil)".
    return std::ranges::all_of(parts, [](const Expression& part) { return part.presence == Presence::Excluded; });
}

/// Recursive descent over:
///     group  = clause { [AND | OR] clause }
///     clause = [+ | - | NOT] [field ":"] (word | phrase | "(" group ")") ["^" number]
/// As in the classic syntax, OR is the default and AND makes the clauses on both of its sides required, unless they are
/// excluded: "fluid oil AND level" needs oil and level, and fluid only ranks.
class Parser {
public:
    explicit Parser(std::u32string_view text) : _rest(text) {}

    Expression Parse()
    {
        Expression query = ReadGroup(0);
        // ReadGroup stops at a closing bracket without taking it, so anything left here is a
        // bracket that was never opened.
        if (!_rest.empty())
            throw QueryError("A closing bracket has no opening one");
        return query;
    }

private:
    Expression ReadGroup(int depth)
    {
        Expression group;
        for (SkipSpace(); !_rest.empty() && _rest.front() != U')'; SkipSpace()) {
            const bool isJoined = !group.parts.empty() && TakeAnd();
            if (!group.parts.empty() && !isJoined)
                TakeOr();
            group.parts.push_back(ReadClause(depth));
            if (isJoined) {
                Require(group.parts.rbegin()[1]);
                Require(group.parts.back());
            }
        }
        return group;
    }

    static void Require(Expression& clause)
    {
        // An excluded clause stays excluded: "oil AND NOT water" requires oil and still bars
        // water.
        if (clause.presence == Presence::Optional)
            clause.presence = Presence::Required;
    }

    Expression ReadClause(int depth)
    {
        const Presence presence = ReadPresence();
        std::string field;
        Expression clause = ReadOperand(depth);
        // Only a plain word can name a field; after a phrase or pattern the colon is left over and
        // refused as unexpected.
        if (clause.kind == Kind::Term && Take(U':')) {
            field = ToUtf8(clause.text);
            clause = ReadOperand(depth);
        }
        // Set this late because reading the operand after a field replaces the whole clause.
        clause.presence = presence;
        clause.field = std::move(field);
        if (Take(U'^'))
            clause.boost = ReadBoost();
        return clause;
    }

    Presence ReadPresence()
    {
        if (TakeNot())
            return Presence::Excluded;
        if (!AtSign())
            return Presence::Optional;
        return Next() == U'+' ? Presence::Required : Presence::Excluded;
    }

    Expression ReadOperand(int depth)
    {
        // These calls also skip leading space, so the tests below look at a real character. A
        // second operator, as in "oil AND OR water" or "+-oil", ends here.
        if (TakeAnd() || TakeOr() || TakeNot() || AtSign())
            throw QueryError("An operator stands where a word should");
        if (_rest.empty())
            throw QueryError("The query ends where a word should follow");
        if (Take(U'('))
            return ReadBracketed(depth + 1);
        if (Take(U'"'))
            return ReadPhrase();
        // A slash is refused only at the start of a word. In "oil~2" the word ends before the
        // tilde, which then fails here as the next clause.
        if (IsOneOf(_rest.front(), U"~[]{}/"))
            throw QueryError("Fuzzy, proximity, range and regular-expression searches are not supported");
        if (EndsWord(_rest.front()))
            throw QueryError("Unexpected '" + ToUtf8(_rest.substr(0, 1)) + "'");
        return ReadWord();
    }

    Expression ReadBracketed(int depth)
    {
        // The outermost group has depth 0, so eight nested pairs pass and a ninth is refused.
        if (depth > MaxNesting)
            throw QueryError("Brackets are nested too deeply");
        Expression group = ReadGroup(depth);
        if (!Take(U')'))
            throw QueryError("A bracket is not closed");
        if (OnlyExcludes(group.parts))
            throw QueryError("A pair of brackets holds nothing to look for");
        return group;
    }

    Expression ReadPhrase()
    {
        Expression phrase{.kind = Kind::Phrase};
        while (!Take(U'"')) {
            if (_rest.empty())
                throw QueryError("A quotation mark is not closed");
            phrase.text += ReadLiteral();
        }
        return phrase;
    }

    Expression ReadWord()
    {
        std::u32string text;
        while (!_rest.empty() && !EndsWord(_rest.front()))
            text += Take(U'*') ? AnyText : Take(U'?') ? AnyCharacter : ReadLiteral();
        if (IsWildcard(text.front()))
            throw QueryError("A word cannot begin with a wildcard");
        // The kind is worked out before the text is moved, since the initialisers run in order.
        return {.kind = std::ranges::any_of(text, IsWildcard) ? Kind::Pattern : Kind::Term, .text = std::move(text)};
    }

    char32_t ReadLiteral()
    {
        if (Take(U'\\') && _rest.empty())
            throw QueryError("The query ends with a backslash");
        return Next();
    }

    double ReadBoost()
    {
        std::u32string digits;
        while (!_rest.empty() && !EndsWord(_rest.front()))
            digits += Next();
        const std::string number = ToUtf8(digits);
        const char* const end = number.data() + number.size();
        double boost = 0;
        const auto read = std::from_chars(number.data(), end, boost, std::chars_format::fixed);
        // The whole string must be a number, so "2.5" passes while "1e3" fails. The negated range
        // test also refuses NaN.
        if (read.ec != std::errc() || read.ptr != end || !(boost >= 0 && boost <= MaxBoost))
            throw QueryError("'^' must be followed by a number from 0 to a million");
        return boost;
    }

    /// A sign that stands alone, like the dash in "oil - filter", is punctuation.
    bool AtSign() const { return _rest.size() > 1 && IsOneOf(_rest[0], U"+-!") && !IsSpace(_rest[1]); }

    bool TakeAnd() { return TakeKeyword(U"AND") || TakeKeyword(U"&&"); }
    bool TakeOr() { return TakeKeyword(U"OR") || TakeKeyword(U"||"); }
    bool TakeNot() { return TakeKeyword(U"NOT"); }

    bool TakeKeyword(std::u32string_view keyword)
    {
        SkipSpace();
        // The keyword must be a whole word in capitals: "ORange" stays a word, while the NOT in
        // "NOT(" is an operator.
        if (!_rest.starts_with(keyword) || (_rest.size() > keyword.size() && !EndsWord(_rest[keyword.size()])))
            return false;
        _rest.remove_prefix(keyword.size());
        return true;
    }

    bool Take(char32_t character)
    {
        // Unlike TakeKeyword this skips no space, so a boost must touch its clause: "oil ^2" is
        // refused.
        if (!_rest.starts_with(character))
            return false;
        _rest.remove_prefix(1);
        return true;
    }

    char32_t Next()
    {
        const char32_t character = _rest.front();
        _rest.remove_prefix(1);
        return character;
    }

    void SkipSpace()
    {
        while (!_rest.empty() && IsSpace(_rest.front()))
            _rest.remove_prefix(1);
    }

    // A view into the text given to the constructor, which must outlive the parser.
    std::u32string_view _rest;
};

} // namespace

Expression ParseQuery(std::string_view query)
{
    const std::u32string text = FromUtf8(query);
    if (text.size() > MaxQueryLength)
        throw QueryError("The query is too long");
    return Parser(text).Parse();
}

} // namespace FullText
