/*
 * Runs SQL on one SQLite connection and turns rows into Json values and back. The templates of the
 * header go through Run, which keeps each statement prepared for its next use. Transact wraps a
 * piece of work in a transaction, and SQLite's exceptions are sorted into two kinds on the way
 * out.
 */
#include "local/backend/store/Database.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace local {
namespace {

// Another client's transaction takes milliseconds, and the frame stands still while this one waits.
constexpr int kLockWaitMilliseconds = 1000;

template <class Operation>
auto TranslatingErrors(Operation operation) {
    try {
        return operation();
    } catch (const SQLite::Exception& error) {
        // A broken constraint is the caller's mistake and becomes a logic_error; a lock that
        // outlasts the wait, or a full disk, becomes a StorageError.
        switch (error.getErrorCode()) {
            case SQLITE_ERROR:
            case SQLITE_CONSTRAINT:
            case SQLITE_MISUSE:
            case SQLITE_RANGE: throw std::logic_error(std::string("SQL: ") + error.what());
            default: throw StorageError(error.what());
        }
    }
}

// One sync for each commit. SQLite does not wait for the lock that this takes, which matters when two clients make the
// file at the same moment. Any other trouble shows in the first transaction.
void UseWriteAheadLog(SQLite::Database& connection) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(kLockWaitMilliseconds);
    // tryExec returns the error code instead of throwing. After the deadline the loop simply ends,
    // and the journal mode stays as it was.
    while (connection.tryExec("PRAGMA journal_mode = WAL") == SQLITE_BUSY && steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
}

void BindValue(SQLite::Statement& statement, int index, const Json& value) {
    if (value.IsNull()) return statement.bind(index);
    if (value.IsString()) return statement.bind(index, value.AsString());
    if (value.IsBool()) return statement.bind(index, int(value.AsBool()));
    // A number that survives as a double is bound as one, and an INTEGER column stores 5.0 as 5
    // again. One that would lose digits, such as 9007199254740993, is bound as a 64-bit integer.
    if (value == Json(value.AsDouble())) return statement.bind(index, value.AsDouble());
    statement.bind(index, value.AsInt64());
}

Json ValueOf(const SQLite::Column& column) {
    if (column.isNull()) return {};
    if (column.isInteger()) return column.getInt64();
    if (column.isFloat()) return column.getDouble();
    return column.getString();
}

}  // namespace

Database::Database(const std::string& path) {
    // SQLite takes a file of one byte for an empty one, and would write over it.
    std::error_code missing;
    // For a missing file the size call sets the error code and returns a huge value, so a new
    // database passes this check.
    if (std::filesystem::file_size(path, missing) == 1) throw StorageError("file is not a database");
    TranslatingErrors([&] {
        connection_ = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                         kLockWaitMilliseconds);
    });
    UseWriteAheadLog(*connection_);
    // SQLite keeps foreign_keys per connection, so without this line ON DELETE CASCADE would do
    // nothing.
    ExecuteScript("PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

// Defined here because the header only declares the SQLite types. The statements are declared
// after the connection, so they are destroyed before it.
Database::~Database() = default;

void Database::Transact(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock at once, so nothing read by the work can be changed by
    // another writer before the commit. SQLite refuses a BEGIN inside a transaction, so calls
    // cannot be nested.
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        // A failing rollback must not replace the exception that led here.
        connection_->tryExec("ROLLBACK");
        throw;
    }
}

void Database::ExecuteScript(Sql script) {
    TranslatingErrors([&] { connection_->exec(script.text); });
}

std::vector<Json::Array> Database::Run(Sql sql, std::initializer_list<Json> args) {
    return TranslatingErrors([&] {
        // The key is the literal's address, not its text. Equal literals at two addresses are
        // merely prepared twice.
        std::unique_ptr<SQLite::Statement>& statement = prepared_[sql.text];
        if (!statement) statement = std::make_unique<SQLite::Statement>(*connection_, sql.text);
        // SQLite keeps old bindings after a reset, so a missing argument would silently reuse the
        // value of an earlier run.
        if (statement->getBindParameterCount() != int(args.size())) {
            throw std::logic_error(std::string("SQL: wrong number of parameters for ") + sql.text);
        }
        // An earlier run may have stopped halfway, and binding needs a reset statement. The reset
        // reports that run's error again, so its result is ignored.
        statement->tryReset();
        int index = 0;
        for (const Json& value : args) BindValue(*statement, ++index, value);

        std::vector<Json::Array> rows;
        while (statement->executeStep()) {
            Json::Array& row = rows.emplace_back();
            for (int i = 0; i < statement->getColumnCount(); ++i) row.push_back(ValueOf(statement->getColumn(i)));
        }
        return rows;
    });
}

int Database::ChangedRows() const {
    // SQLite counts for the last INSERT, UPDATE or DELETE, so this is meaningful only straight
    // after one.
    return connection_->getChanges();
}

}  // namespace local
