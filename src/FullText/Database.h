#pragma once

#include "FullText/PersianEdgeNGramAnalyzer.h"

#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace FullText {

/// One prepared SQL statement. Failures throw.
class Statement {
public:
    Statement(sqlite3* database, const char* sql);

    /// Starts over with these values for the statement's parameters.
    template <typename... Values>
    Statement& With(const Values&... values)
    {
        Reset();
        int position = 0;
        (Bind(++position, values), ...);
        return *this;
    }

    /// Runs up to the next row; false when there is none.
    bool Step();

    int Integer(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

private:
    void Reset();
    void Bind(int position, int value);
    void Bind(int position, double value);
    void Bind(int position, std::string_view value);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
};

/// An SQLite database in memory that knows the FTS5 tokenizer "persian". Safe to share between threads.
class Database {
public:
    /// An empty one.
    explicit Database(const PersianEdgeNGramAnalyzer& analyzer);

    /// A read-only one over a file that Save made. Throws when the file is damaged.
    Database(const PersianEdgeNGramAnalyzer& analyzer, std::string file);

    Database(Database&&) = delete;

    void Execute(const std::string& sql);
    Statement Prepare(const char* sql) const { return {_connection.get(), sql}; }

    /// The database followed by its checksum: FTS5 answers from a damaged file wrongly, and without an error.
    std::string Save() const;

private:
    void RegisterTokenizer();

    // SQLite keeps pointers to both, so they must outlive the connection.
    PersianEdgeNGramAnalyzer _analyzer;
    std::string _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace FullText
