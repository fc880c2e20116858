// The program's own files after a fresh start under a permissive umask: the store with its
// journal files, the settings, the log, the caches, the lock and the coach's folder are the
// user's alone (files 0600, folders 0700); a recording keeps the umask.
#include "app/single_instance_lock.h"
#include "coach/claude_runner.h"
#include "foundation/database.h"
#include "foundation/disk_cache.h"
#include "foundation/log.h"
#include "foundation/paths.h"
#include "foundation/private_files.h"
#include "recording/recording_names.h"
#include "records/match_store.h"
#include "settings/defaults_store.h"
#include "support/caught.h"
#include "support/coro_test.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <map>
#include <optional>

#include <sys/stat.h>

namespace tovlin {
namespace {

// The permission bits with setuid, setgid and sticky, without the file type. lstat looks at a link
// itself and does not follow it; whatever cannot be looked at, such as a file that is not there,
// gives nullopt.
std::optional<mode_t> modeOf(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return info.st_mode & 07777;
}

// umask belongs to the whole process. The call returns the mask it replaces, which is kept here
// and put back by the destructor, also when an ASSERT leaves the test early.
struct UmaskFor {
    explicit UmaskFor(mode_t mask) : before(::umask(mask)) {}
    ~UmaskFor() { ::umask(before); }
    mode_t before;
};

// Points the program's folders at a test folder while it lives, then clears the override instead
// of bringing back an earlier one, so two of these must not be nested.
struct RootOverride {
    explicit RootOverride(const QString& root) { paths::setRootOverride(root); }
    ~RootOverride() { paths::setRootOverride({}); }
};

TEST(PrivateFiles, EveryKindOfFileAfterAFreshStartWithAPermissiveUmask) {
    // Left to these masks alone, a new file would commonly get 0644 or 0664 and a folder 0755 or
    // 0775, so the narrower modes expected below have to come from the program itself.
    for (const mode_t mask : {mode_t{022}, mode_t{002}}) {
        tovlin::test::TempDir dir;
        // Declared after dir and before umask: leaving the scope puts the umask back, clears the
        // override and only then removes the folder.
        const RootOverride root(dir.path());
        const UmaskFor umask(mask);
        const QString data = paths::applicationSupport();
        const QString caches = paths::caches();
        // Modes are noted soon after each thing is made and compared at the end, as the journal
        // files need not last that long.
        std::map<QString, std::optional<mode_t>> seen;

        // The store, its journal files looked at while a connection holds them.
        const records::MatchStore store = records::MatchStore::open(data);
        ASSERT_TRUE(store.hasDatabase());
        const QString db = data + QStringLiteral("/tovlin.sqlite");
        ASSERT_TRUE(Database::run(*store.database(), [&](Database::Connection c) {
            // A write makes sure that the journal files exist. Their modes are read inside the
            // callback, because SQLite normally deletes both when the last connection closes.
            Database::execute("CREATE TABLE IF NOT EXISTS probe (x INTEGER)", c);
            Database::execute("INSERT INTO probe VALUES (1)", c);
            for (const char* suffix : {"-wal", "-shm"}) seen[db + QLatin1String(suffix)] = modeOf(db + QLatin1String(suffix));
        }));
        seen[db] = modeOf(db);

        // The settings domain file.
        const auto defaults = settings::DefaultsStore::open(QStringLiteral("org.example.probe"));
        ASSERT_TRUE(defaults);
        // A false answer goes with a file that was written: its mode is read next and must not be
        // missing.
        EXPECT_FALSE(defaults->set(QStringLiteral("autoApply"), plist::Value(true)));
        seen[defaults->filePath()] = modeOf(defaults->filePath());

        // The log file, made by its first line in the folder the log writer makes.
        ASSERT_TRUE(files::makePrivateFolder(paths::logs()));
        const QString log = paths::logs() + QStringLiteral("/tovlin.log");
        logging::appendToLog("first line\n", log, logging::sizeLimit);
        seen[log] = modeOf(log);

        // The caches, with a file two folders down.
        for (const char* name : {"ddragon", "opgg", "Icons"}) {
            const DiskCache cache = DiskCache::named(QString::fromLatin1(name));
            ASSERT_TRUE(cache.write("{}", QStringLiteral("15.1.1/en_US/entry.json"))) << name;
            const QString folder = caches + QLatin1Char('/') + QLatin1String(name);
            // Each level is listed, because a folder made on the way to a deeper one could
            // otherwise take its mode from the umask unnoticed.
            for (const QString& path : {folder, folder + QStringLiteral("/15.1.1"), folder + QStringLiteral("/15.1.1/en_US"),
                                        folder + QStringLiteral("/15.1.1/en_US/entry.json")})
                seen[path] = modeOf(path);
        }

        // The lock file, and the coach's working folder (made before the child is started).
        ASSERT_TRUE(app::takeLock(app::lockPath(), std::chrono::milliseconds(0)));
        seen[app::lockPath()] = modeOf(app::lockPath());
        (void)tovlin::test::runTask(tovlin::test::caught(coach::runClaude(
            dir.file(QStringLiteral("no-such-program")), {}, {}, QStringLiteral("probe"), {}, CancelToken())));
        // The program named above does not exist and the outcome is dropped: what counts is that
        // the folder was made all the same.
        seen[coach::coachFolder()] = modeOf(coach::coachFolder());
        for (const QString& folder : {data, caches, paths::logs(), paths::settings()}) seen[folder] = modeOf(folder);

        // A recording: the player's own video.
        const QString videos = dir.file(QStringLiteral("videos"));
        ASSERT_TRUE(QDir().mkpath(videos));
        const QString video = recording::reserveVideo(videos, Date::now(), 42);

        struct Case {
            QString path;
            mode_t mode;
        };
        std::vector<Case> cases{
            {data, 0700},
            {db, 0600},
            {db + QStringLiteral("-wal"), 0600},
            {db + QStringLiteral("-shm"), 0600},
            {paths::settings(), 0700},
            {defaults->filePath(), 0600},
            {paths::logs(), 0700},
            {log, 0600},
            {caches, 0700},
            {app::lockPath(), 0600},
            {coach::coachFolder(), 0700},
        };
        for (const char* name : {"ddragon", "opgg", "Icons"}) {
            const QString folder = caches + QLatin1Char('/') + QLatin1String(name);
            cases.push_back({folder, 0700});
            cases.push_back({folder + QStringLiteral("/15.1.1"), 0700});
            cases.push_back({folder + QStringLiteral("/15.1.1/en_US"), 0700});
            cases.push_back({folder + QStringLiteral("/15.1.1/en_US/entry.json"), 0600});
        }
        for (const Case& c : cases) {
            const auto it = seen.find(c.path);
            ASSERT_NE(it, seen.end()) << c.path.toStdString();
            ASSERT_TRUE(it->second) << "missing: " << c.path.toStdString();
            EXPECT_EQ(*it->second, c.mode) << c.path.toStdString() << " under umask 0" << std::oct << mask;
        }
        ASSERT_TRUE(modeOf(video));
        // That is 0644 under 022 and 0664 under 002.
        EXPECT_EQ(*modeOf(video), 0666 & ~mask) << "a recording keeps the umask";
    }
}

// Files an older run left readable by others are narrowed when they are next used.
TEST(PrivateFiles, FilesLeftReadableByOthersAreNarrowed) {
    tovlin::test::TempDir dir;
    const QString db = dir.file(QStringLiteral("data/tovlin.sqlite"));
    const QString log = dir.file(QStringLiteral("logs/tovlin.log"));
    ASSERT_TRUE(QDir().mkpath(dir.file(QStringLiteral("data"))));
    ASSERT_TRUE(QDir().mkpath(dir.file(QStringLiteral("logs"))));
    ASSERT_TRUE(Database::run(Database(db), [](Database::Connection c) { Database::execute("CREATE TABLE t (x)", c); }));
    logging::appendToLog("a\n", log, logging::sizeLimit);
    // Sets the modes outright on things that already exist, so the umask plays no part and only
    // the next use can narrow them.
    for (const QString& path : {db, log, dir.file(QStringLiteral("data"))}) ::chmod(QFile::encodeName(path).constData(), 0755);
    ASSERT_TRUE(Database::run(Database(db), [](Database::Connection c) { Database::execute("INSERT INTO t VALUES (1)", c); }));
    logging::appendToLog("b\n", log, logging::sizeLimit);
    // 0755 without the group's and others' bits is 0700, not the 0600 of a newly made file:
    // narrowing takes bits away and sets none.
    EXPECT_EQ(modeOf(db), std::optional<mode_t>(0700)) << "the owner's bits stay, the others go";
    EXPECT_EQ(modeOf(log), std::optional<mode_t>(0700));
    EXPECT_EQ(modeOf(dir.file(QStringLiteral("data"))), std::optional<mode_t>(0700));
}

}  // namespace
}  // namespace tovlin
