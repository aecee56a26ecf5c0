#pragma once

#include "FullText/Schema.h"

#include <filesystem>
#include <vector>

namespace IndexInput {

/// Reads a file of one JSON object a line, each with text members only. Throws with the file and the line.
std::vector<FullText::Fields> ReadJsonLines(const std::filesystem::path& path);

} // namespace IndexInput
