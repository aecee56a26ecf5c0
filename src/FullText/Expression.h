#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace FullText {

/// A query that is malformed, uses unsupported syntax or asks for too much.
class QueryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The wildcards within a pattern. They lie outside Unicode, so that no typed or escaped character is taken for one.
inline constexpr char32_t AnyCharacter = 0x110000;
inline constexpr char32_t AnyText = 0x110001;

/// A parsed query, or one part of it. Its texts are not analysed yet.
struct Expression {
    enum class Kind { Term, Phrase, Pattern, Group };
    enum class Presence { Optional, Required, Excluded };

    Kind kind = Kind::Group;
    Presence presence = Presence::Optional; ///< Within the enclosing group.
    std::string field;                      ///< Empty: that of the enclosing group, or else all.
    double boost = 1;
    std::u32string text;
    std::vector<Expression> parts;
};

/// Reads the syntax that docs/search.md describes. Throws QueryError.
Expression ParseQuery(std::string_view query);

} // namespace FullText
