// Connections (file or shared in-memory), the guarded runner and schema migration.
#include "foundation/database.h"

#include "foundation/log.h"
#include "foundation/private_files.h"

#include <QFile>
#include <QFileInfo>

#include <mutex>
#include <set>

namespace tovlin {
namespace {

constexpr int busyTimeoutMs = 2000;
constexpr const char* mappedBytesPragma = "PRAGMA mmap_size = 268435456";

void logFailure(const QString& text) { log(QStringLiteral("database: ") + text); }

// Runs the body; a thrown error is logged and gives false.
bool guarded(const std::function<void(Database::Connection)>& body, Database::Connection connection) {
    try {
        body(connection);
        return true;
    } catch (const db::Failure& failure) {
        logFailure(failure.description());
    } catch (const std::exception& error) {
        logFailure(QString::fromUtf8(error.what()));
    } catch (...) {
        logFailure(QStringLiteral("unknown error"));
    }
    return false;
}

db::Value::Int storedVersion(Database::Connection connection) {
    const Database::Rows rows = Database::query("PRAGMA user_version", {}, connection);
    if (rows.empty() || rows.front().empty()) return 0;
    const auto* version = rows.front().front().asInt();
    return version ? *version : 0;
}

// Throws unless the stored version is one these scripts can bring up to date.
void checkVersion(db::Value::Int stored, db::Value::Int scripts) {
    if (stored < 0) throw db::Failure(QStringLiteral("version %1 is not valid").arg(stored));
    if (stored > scripts) throw db::Failure(QStringLiteral("version %1 is a newer Tovlin's").arg(stored));
}

// The store is the player's alone: its folder 0700, the file made 0600 before SQLite opens it,
// so that the "-wal", "-shm" and "-journal" files SQLite makes beside it take that mode too.
// Companions an older run left readable by others are narrowed once per process.
void keepStorePrivate(const QString& path) {
    files::makePrivateFolder(QFileInfo(path).absolutePath());
    files::preparePrivateFile(path);
    static std::mutex lock;
    static std::set<QString> narrowed;
    const std::lock_guard guard(lock);
    if (!narrowed.insert(path).second) return;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) files::keepFilePrivate(path + QLatin1String(suffix));
}

}  // namespace

Database::Memory::Memory() {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db::ConnectionHandle handle(raw);
    if (rc == SQLITE_OK && handle) m_handle = std::move(handle);
}

Database Database::inMemory() { return Database(QStringLiteral(":memory:"), std::make_shared<Memory>()); }

bool Database::runBody(const Database& db, const std::function<void(Connection)>& body) {
    if (db.m_memory) {
        Memory& memory = *db.m_memory;
        const std::thread::id self = std::this_thread::get_id();
        // The lock is not re-entrant: a second lock from this thread would never return.
        if (memory.m_holder.load() == self) throw Failure(QStringLiteral("nested database operation"));
        const std::lock_guard lock(memory.m_lock);
        memory.m_holder.store(self);
        struct Release {
            Memory& memory;
            ~Release() { memory.m_holder.store(std::thread::id()); }
        } release{memory};
        if (!memory.m_handle) return false;
        return guarded(body, memory.m_handle.get());
    }

    const QFileInfo file(db.m_path);
    keepStorePrivate(db.m_path);
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(db.m_path).constData(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    const db::ConnectionHandle connection(raw);
    if (rc != SQLITE_OK || !connection) {
        logFailure(file.fileName() + QLatin1String(" does not open"));
        return false;
    }
    sqlite3_busy_timeout(connection.get(), busyTimeoutMs);
    // Every operation opens the file anew, with an empty page cache: pages read through a
    // read-only mapping are not copied in one by one.
    sqlite3_exec(connection.get(), mappedBytesPragma, nullptr, nullptr, nullptr);
    return guarded(body, connection.get());
}

void Database::migrate(Connection connection, const std::vector<std::string>& scripts) {
    execute("PRAGMA journal_mode = WAL", connection);
    const auto target = static_cast<Value::Int>(scripts.size());
    Value::Int stored = storedVersion(connection);
    checkVersion(stored, target);
    if (stored == target) return;

    execute("BEGIN IMMEDIATE", connection);
    try {
        // Read again under the write lock: another connection may have migrated meanwhile.
        stored = storedVersion(connection);
        checkVersion(stored, target);
        for (Value::Int i = stored; i < target; ++i) execute(scripts[static_cast<std::size_t>(i)], connection);
        if (stored != target) execute("PRAGMA user_version = " + std::to_string(target), connection);
        execute("COMMIT", connection);
    } catch (...) {
        rollbackQuietly(connection);
        throw;
    }
}

}  // namespace tovlin
