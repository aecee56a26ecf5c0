/*
 * Wraps an in-memory SQLite connection and its prepared statements, and lets FTS5 cut text with
 * the Persian analyzer. Both constructors open an empty database and register the tokenizer; the
 * one that takes a file then checks the trailing checksum and reads the image in place. Save
 * writes that same layout. SQLite errors surface as exceptions through Check, while Tokenize,
 * which SQLite itself calls, turns exceptions into error codes.
 */
#include "FullText/Database.h"

#include <sqlite3.h>
#include <zlib.h>

#include <stdexcept>

namespace FullText {
namespace {

constexpr size_t ChecksumSize = 4;

void Check(int code)
{
    if (code != SQLITE_OK)
        throw std::runtime_error(std::string("Index database: ") + sqlite3_errstr(code));
}

/// CRC-32, lowest byte first.
std::string Checksum(std::string_view bytes)
{
    // A CRC of 0x12345678 is stored as the bytes 78 56 34 12, whatever the machine's byte order.
    const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    std::string checksum;
    for (size_t i = 0; i < ChecksumSize; ++i)
        checksum += static_cast<char>(crc >> (8 * i));
    return checksum;
}

int Tokenize(Fts5Tokenizer* tokenizer, void* context, int purpose, const char* text, int size,
             int (*addToken)(void* context, int flags, const char* token, int size, int begin, int end))
try {
    // A query is analysed before it gets here: each of its quoted strings is one finished n-gram.
    if (purpose & FTS5_TOKENIZE_QUERY)
        return addToken(context, 0, text, size, 0, size);

    const auto& analyzer = *reinterpret_cast<const PersianEdgeNGramAnalyzer*>(tokenizer);
    for (const Grams& word : analyzer.Analyze({text, static_cast<size_t>(size)})) {
        // The first gram opens a new position and the others share it, so a word takes one
        // position however many grams it has and phrases can match neighbouring words.
        int flags = 0;
        for (const std::string& gram : word) {
            if (const int code = addToken(context, flags, gram.data(), static_cast<int>(gram.size()), 0, 0))
                return code;
            flags = FTS5_TOKEN_COLOCATED;
        }
    }
    return SQLITE_OK;
} catch (const std::exception&) {
    return SQLITE_ERROR;
}

} // namespace

Statement::Statement(sqlite3* database, const char* sql) : _statement(nullptr, sqlite3_finalize)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    _statement.reset(statement);
}

bool Statement::Step()
{
    const int code = sqlite3_step(_statement.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        Check(code);
    return code == SQLITE_ROW;
}

int Statement::Integer(int column) const
{
    return sqlite3_column_int(_statement.get(), column);
}

double Statement::Real(int column) const
{
    return sqlite3_column_double(_statement.get(), column);
}

std::string Statement::Text(int column) const
{
    // Fetching the text may convert it and change its byte count, so the length is asked for
    // afterwards. SQL NULL becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(_statement.get(), column)) : std::string();
}

void Statement::Reset()
{
    // The result repeats the last step's error, which Step has already thrown, so it is ignored.
    sqlite3_reset(_statement.get());
}

void Statement::Bind(int position, int value)
{
    Check(sqlite3_bind_int(_statement.get(), position, value));
}

void Statement::Bind(int position, double value)
{
    Check(sqlite3_bind_double(_statement.get(), position, value));
}

void Statement::Bind(int position, std::string_view value)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string may go away after this
    // call.
    Check(sqlite3_bind_text64(_statement.get(), position, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

Database::Database(const PersianEdgeNGramAnalyzer& analyzer) : _analyzer(analyzer), _connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(":memory:", &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
    // Owned before the check, because SQLite can return a handle that needs closing even when
    // opening fails.
    _connection.reset(connection);
    Check(code);
    RegisterTokenizer();
}

Database::Database(const PersianEdgeNGramAnalyzer& analyzer, std::string file) : Database(analyzer)
{
    _file = std::move(file);
    // The size test comes first, because the subtraction would wrap around for fewer than four
    // bytes.
    if (_file.size() <= ChecksumSize || !_file.ends_with(Checksum({_file.data(), _file.size() - ChecksumSize})))
        throw std::runtime_error("The index file is damaged");
    const auto size = static_cast<sqlite3_int64>(_file.size() - ChecksumSize);
    // SQLite reads from _file without copying it, so the string must stay unchanged while the
    // connection is open.
    Check(sqlite3_deserialize(_connection.get(), "main", reinterpret_cast<unsigned char*>(_file.data()), size, size,
                              SQLITE_DESERIALIZE_READONLY));
}

void Database::Execute(const std::string& sql)
{
    Check(sqlite3_exec(_connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

std::string Database::Save() const
{
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(sqlite3_serialize(_connection.get(), "main", &size, 0),
                                                                sqlite3_free);
    if (!bytes)
        Check(SQLITE_NOMEM);
    const std::string image(reinterpret_cast<const char*>(bytes.get()), size);
    return image + Checksum(image);
}

void Database::RegisterTokenizer()
{
    fts5_api* api = nullptr;
    sqlite3_stmt* request = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), "SELECT fts5(?)", -1, &request, nullptr));
    // Running the statement makes FTS5 write its API pointer into api; a failed step is reported
    // by the finalize below.
    sqlite3_bind_pointer(request, 1, &api, "fts5_api_ptr", nullptr);
    sqlite3_step(request);
    Check(sqlite3_finalize(request));

    // The analyzer itself serves as the tokenizer instance, so there is nothing to allocate in
    // xCreate or free in xDelete.
    fts5_tokenizer tokenizer{
        .xCreate =
            [](void* analyzer, const char**, int, Fts5Tokenizer** made) {
                *made = static_cast<Fts5Tokenizer*>(analyzer);
                return SQLITE_OK;
            },
        .xDelete = [](Fts5Tokenizer*) {},
        .xTokenize = Tokenize,
    };
    Check(api->xCreateTokenizer(api, "persian", &_analyzer, &tokenizer, nullptr));
}

} // namespace FullText
