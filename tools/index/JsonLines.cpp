/*
 * Parses the whole file into memory before returning, and a single bad line fails all of it.
 */
#include "index/JsonLines.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace IndexInput {

std::vector<FullText::Fields> ReadJsonLines(const std::filesystem::path& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());

    std::vector<FullText::Fields> records;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        // Empty lines are skipped but still counted, so the number in an error is the line's place
        // in the file.
        if (line.empty())
            continue;
        try {
            records.push_back(nlohmann::json::parse(line).get<FullText::Fields>());
        } catch (const nlohmann::json::exception& error) {
            throw std::runtime_error(path.string() + ':' + std::to_string(number) + ": " + error.what());
        }
    }
    return records;
}

} // namespace IndexInput
