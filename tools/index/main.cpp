/*
 * Builds search data from a file of JSON records and writes it to a folder, ending with 2 on wrong
 * usage and 1 on failure.
 */
#include "FullText/IndexBuilder.h"
#include "index/JsonLines.h"

#include <iostream>

int main(int argc, char** argv)
try {
    if (argc != 3) {
        std::cerr << "Usage: make-index DOCUMENTS.jsonl PACK_FOLDER\n";
        return 2;
    }
    FullText::IndexBuilder builder;
    for (const FullText::Fields& document : IndexInput::ReadJsonLines(argv[1]))
        builder.Add(document);
    builder.WriteSearchData(argv[2]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
