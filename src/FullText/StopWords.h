#pragma once

#include <string_view>

namespace FullText {

/// Whether a normalised word is too common in Persian to tell documents apart.
bool IsStopWord(std::u32string_view word);

} // namespace FullText
