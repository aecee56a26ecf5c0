/*
 * Converts between UTF-8 and UTF-32 with ICU's macros, one code point at a time.
 */
#include "FullText/Utf.h"

#include <unicode/utf8.h>

namespace FullText {

std::u32string FromUtf8(std::string_view text)
{
    std::u32string result;
    for (size_t i = 0; i < text.size();) {
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(text.data(), i, text.size(), character);
        result += static_cast<char32_t>(character);
    }
    return result;
}

std::string ToUtf8(std::u32string_view text)
{
    // The append macro checks no bounds, so the buffer starts at four bytes per character and is
    // cut to the length written.
    std::string result(text.size() * U8_MAX_LENGTH, '\0');
    size_t length = 0;
    for (const char32_t character : text)
        U8_APPEND_UNSAFE(result.data(), length, character);
    result.resize(length);
    return result;
}

} // namespace FullText
