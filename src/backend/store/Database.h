#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace sw::backend {

// One SQLite connection, used by one thread at a time. Every value reaches SQL as a bound parameter.
class Connection {
public:
    explicit Connection(const std::filesystem::path& file);

    // A prepared statement from the cache, reset, with the values bound in order.
    template <class... Values>
    SQLite::Statement& Query(const std::string& sql, const Values&... values) {
        SQLite::Statement& statement = Prepare(sql);
        int index = 1;
        (Bind(statement, index++, values), ...);
        return statement;
    }
    // Runs a statement that returns no rows and tells how many rows it changed.
    template <class... Values>
    int Execute(const std::string& sql, const Values&... values) {
        return Query(sql, values...).exec();
    }
    // The first column of the first row, or nothing when there is no row.
    template <class... Values>
    std::optional<std::int64_t> ScalarInteger(const std::string& sql, const Values&... values) {
        SQLite::Statement& statement = Query(sql, values...);
        if (!statement.executeStep() || statement.getColumn(0).isNull()) return std::nullopt;
        return statement.getColumn(0).getInt64();
    }
    std::int64_t LastInsertId() const { return database.getLastInsertRowid(); }
    void ExecuteScript(const std::string& sql) { database.exec(sql); }

    // Copies the journal's committed pages into the database file, beside the writers (PRAGMA wal_checkpoint PASSIVE).
    void Checkpoint();

    // Ends what the statements of a transaction still hold, before it ends.
    void ResetStatements();

private:
    SQLite::Statement& Prepare(const std::string& sql);

    static void Bind(SQLite::Statement& statement, int index, const std::string& value) {
        statement.bind(index, value);
    }
    static void Bind(SQLite::Statement& statement, int index, const char* value) { statement.bind(index, value); }
    static void Bind(SQLite::Statement& statement, int index, double value) { statement.bind(index, value); }
    static void Bind(SQLite::Statement& statement, int index, float value) {
        statement.bind(index, static_cast<double>(value));
    }
    static void Bind(SQLite::Statement& statement, int index, std::nullopt_t) { statement.bind(index); }
    template <std::integral Integer>
    static void Bind(SQLite::Statement& statement, int index, Integer value) {
        statement.bind(index, static_cast<std::int64_t>(value));
    }
    template <class T>
    static void Bind(SQLite::Statement& statement, int index, const std::optional<T>& value) {
        if (value) {
            Bind(statement, index, *value);
        } else {
            statement.bind(index);
        }
    }

    SQLite::Database database;
    std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> statements;
    std::vector<SQLite::Statement*> used;
};

// The backend's one database file (WAL journal), shared by the server's threads.
//
// Read runs a function in a read transaction, which sees one consistent state. Write runs it in a write transaction
// that commits when the function returns and rolls back when it throws, so a multi-step change happens whole or not at
// all. Writes of this process are queued on a mutex and share one connection; another process (an operator's command)
// waits on SQLite's lock. A committed write is in the journal file before Write returns, so it survives the process
// being killed.
class Database {
public:
    explicit Database(std::filesystem::path file);

    template <class Work>
    auto Read(Work&& work) {
        Lease lease(*this);
        return InTransaction(*lease, "BEGIN", std::forward<Work>(work));
    }

    template <class Work>
    auto Write(Work&& work) {
        const std::scoped_lock lock(writeMutex);
        if (!writer) writer = std::make_unique<Connection>(file);
        return InTransaction(*writer, "BEGIN IMMEDIATE", std::forward<Work>(work));
    }

    // The journal is copied into the database file by this, called from a thread of the owner's, never by a commit:
    // a checkpoint waits for the disk, and a writer holding the lock meanwhile would hold up every other writer.
    void Checkpoint();

    const std::filesystem::path& File() const { return file; }

private:
    class Lease {
    public:
        explicit Lease(Database& database);
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Connection& operator*() { return *connection; }

    private:
        Database& database;
        std::unique_ptr<Connection> connection;
    };

    template <class Work>
    static auto InTransaction(Connection& connection, const char* begin, Work&& work) {
        connection.ExecuteScript(begin);
        try {
            if constexpr (std::is_void_v<decltype(work(connection))>) {
                work(connection);
                connection.ResetStatements();
                connection.ExecuteScript("COMMIT");
            } else {
                auto result = work(connection);
                connection.ResetStatements();
                connection.ExecuteScript("COMMIT");
                return result;
            }
        } catch (...) {
            connection.ResetStatements();
            try {
                connection.ExecuteScript("ROLLBACK");
            } catch (...) {
            }
            throw;
        }
    }

    std::filesystem::path file;
    std::mutex writeMutex;
    // Writes always take this connection, whose page cache then stays current: a connection that another one wrote
    // behind must read its pages again.
    std::unique_ptr<Connection> writer;
    std::mutex poolMutex;
    std::vector<std::unique_ptr<Connection>> pool;
};

}  // namespace sw::backend
