/*
 * Fills an in-memory database with documents and saves it as the bytes that Index reads. The
 * constructor makes the tables and opens a transaction, Add writes each document into it, and
 * Build commits, compacts and serialises. WriteSearchData puts those bytes and a manifest on disk.
 */
#include "FullText/IndexBuilder.h"

#include <algorithm>
#include <fstream>

namespace FullText {
namespace {

std::string_view TextOf(const Fields& document, std::string_view field)
{
    const auto found = document.find(field);
    return found == document.end() ? "" : std::string_view(found->second);
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes the buffer, so a late write error is seen by the test below.
    file.close();
    if (!file)
        throw std::runtime_error("Cannot write " + path.string());
}

} // namespace

IndexBuilder::IndexBuilder(const PersianEdgeNGramAnalyzer& analyzer) : _database(analyzer)
{
    _database.Execute("PRAGMA user_version = " + std::to_string(analyzer.MatchVersion()));
    // The transaction opened at the end takes in the rows that Add writes, so they are not
    // committed one by one.
    _database.Execute(R"(
        CREATE VIRTUAL TABLE searched USING fts5(field0, field1, content = '', tokenize = persian);
        CREATE VIRTUAL TABLE grams USING fts5vocab(searched, row);
        CREATE TABLE stored(document INTEGER, field TEXT, value TEXT, PRIMARY KEY(document, field)) WITHOUT ROWID;
        BEGIN;
    )");
}

void IndexBuilder::Add(const Fields& document)
{
    // The same number is the rowid in searched and the key in stored, which is how a hit leads to
    // its fields.
    const int number = _documentCount++;
    _database.Prepare("INSERT INTO searched(rowid, field0, field1) VALUES(?, ?, ?)")
        .With(number, TextOf(document, SearchFields[0]), TextOf(document, SearchFields[1]))
        .Step();

    Statement store = _database.Prepare("INSERT INTO stored VALUES(?, ?, ?)");
    for (const auto& [field, value] : document) {
        if (std::ranges::find(SearchFields, field) == SearchFields.end())
            store.With(number, field, value).Step();
    }
}

std::string IndexBuilder::Build()
{
    // VACUUM cannot run inside a transaction, hence the commit before it. The new BEGIN lets Add
    // and Build be called again.
    _database.Execute("INSERT INTO searched(searched) VALUES('optimize'); COMMIT; VACUUM; BEGIN");
    return _database.Save();
}

void IndexBuilder::WriteSearchData(const std::filesystem::path& packFolder)
{
    const std::filesystem::path folder = packFolder / SearchFolderName;
    std::filesystem::create_directories(folder / IndexFolderName);
    WriteFile(folder / IndexFolderName / IndexFileName, Build());
    WriteFile(folder / ManifestFileName, std::string(IndexFileName) + '\n');
}

} // namespace FullText
