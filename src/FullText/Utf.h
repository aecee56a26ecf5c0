#pragma once

#include <string>
#include <string_view>

namespace FullText {

/// Malformed bytes become U+FFFD.
std::u32string FromUtf8(std::string_view text);
std::string ToUtf8(std::u32string_view text);

} // namespace FullText
