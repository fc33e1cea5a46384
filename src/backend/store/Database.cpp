#include "backend/store/Database.h"

#include <sqlite3.h>

#include "backend/store/Schema.h"

namespace sw::backend {

Connection::Connection(const std::filesystem::path& file)
    : database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_FULLMUTEX) {
    database.setBusyTimeout(10'000);
    // WAL with synchronous NORMAL: a commit is written to the journal before it returns, so it outlives a killed
    // process; only a power cut may lose the last commits. No memory map: measured under 32 writing clients it halved
    // the throughput.
    database.exec(
        "PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON; PRAGMA cache_size=-16000;"
        "PRAGMA temp_store=MEMORY; PRAGMA wal_autocheckpoint=0;");
}

SQLite::Statement& Connection::Prepare(const std::string& sql) {
    auto& slot = statements[sql];
    if (!slot) slot = std::make_unique<SQLite::Statement>(database, sql);
    slot->reset();
    slot->clearBindings();
    used.push_back(slot.get());
    return *slot;
}

void Connection::Checkpoint() { database.exec("PRAGMA wal_checkpoint(PASSIVE)"); }

void Connection::ResetStatements() {
    for (SQLite::Statement* statement : used) statement->reset();
    used.clear();
}

Database::Database(std::filesystem::path file) : file(std::move(file)) {
    // SQLite's memory statistics take one global mutex on every allocation, which the server's threads would queue on.
    static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)configured;
    {
        // The journal mode is kept in the file: setting it once spares every new connection a lock.
        SQLite::Database first(this->file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        first.setBusyTimeout(10'000);
        first.exec("PRAGMA journal_mode=WAL");
    }
    Lease lease(*this);
    CreateSchema(*lease);
}

void Database::Checkpoint() {
    Lease lease(*this);
    (*lease).Checkpoint();
}

Database::Lease::Lease(Database& database) : database(database) {
    {
        const std::scoped_lock lock(database.poolMutex);
        if (!database.pool.empty()) {
            connection = std::move(database.pool.back());
            database.pool.pop_back();
        }
    }
    if (!connection) connection = std::make_unique<Connection>(database.file);
}

Database::Lease::~Lease() {
    const std::scoped_lock lock(database.poolMutex);
    database.pool.push_back(std::move(connection));
}

}  // namespace sw::backend
