// Erase-all against a real store file, the OP.GG disk cache and the log file; the recordings
// size against its limit and the map picture.
#include "model/coach_seam.h"
#include "model/player_lookup_seam.h"
#include "model/recordings_seam.h"
#include "model/static_data.h"
#include "model/stored_games_seam.h"
#include "model_rig.h"

#include "foundation/log.h"
#include "foundation/paths.h"
#include "support/coro_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace tovlin::model::test {
namespace {

// The id also shifts the played time: id 1 gives 1'765'000'001 and id 2 gives one second later, so
// the rows differ in both.
client::RecentGame storedGame(std::int64_t id) {
    client::RecentGame g;
    g.championId = 266;
    g.gameId = id;
    g.queueId = 420;
    g.position = QStringLiteral("top");
    g.duration = 1800;
    g.played = Date::fromUnix(1'765'000'000 + id);
    return g;
}

// A rig whose store, settings, model state and OP.GG cache hold something to erase.
struct FilledRig {
    ModelRig rig;
    QString opggCopy;

    // With withStore off the store is empty and its rows are skipped, while the settings, the
    // model state and the cache file are filled all the same.
    explicit FilledRig(ModelRigOptions options = {}) : rig(options) {
        if (rig.store) {
            (void)rig.store->mergedRecentGames({storedGame(1), storedGame(2)}, QStringLiteral("puuid-a"));
            rig.store->saveLP({1, 420, client::Profile::Rank{}, client::Profile::Rank{}}, QStringLiteral("puuid-a"));
        }
        settings::AppSettings& s = *rig.settings;
        s.setLang(Lang::hu);
        s.setRecordGames(true);
        s.setRecordFolder(rig.dir.file(QStringLiteral("videos")));
        s.setRecordBackupFolder(rig.dir.file(QStringLiteral("backup")));
        s.setRecordLimitGB(7);
        s.setRecordScale(0.5);
        opggCopy = rig.dir.file(QStringLiteral("caches/opgg/16.1.1/answer.txt"));
        // QFile creates a missing file but not missing folders, so the path down to 16.1.1 has to
        // exist before the open.
        QDir().mkpath(QFileInfo(opggCopy).path());
        QFile f(opggCopy);
        (void)f.open(QIODevice::WriteOnly);
        f.write("profile of a looked-up player");
        // Closing writes the buffered text out, so the copy is complete on disk before a test
        // erases.
        f.close();
        TovlinModel& m = rig.model();
        StoredGamesSeam::account(m.storedGames()).set(QStringLiteral("puuid-a"));
        PlayerLookupSeam::kept(m.playerLookup()).set({{QStringLiteral("Someone#EUW"), QStringLiteral("EUW")}});
        m.playerLookup().setTyped(QStringLiteral("Some"));
        tovlin::model::test::CoachSeam::reviews(m.coach()).set({{1, Coaching{}}});
        tovlin::model::test::CoachSeam::askDraft(m.coach()).set(QStringLiteral("why do I lose lane?"));
    }
};

// Samples one value from each place an erase reaches outside the store: the erasure count, the
// settings, the player lookup, the coach and the disk cache. The expected values mirror
// FilledRig's constructor and must change with it.
void expectUntouched(const FilledRig& f, TovlinModel& m) {
    EXPECT_EQ(m.storedGames().erasures(), 0);
    EXPECT_EQ(f.rig.settings->lang(), Lang::hu);
    EXPECT_EQ(m.playerLookup().kept().size(), 1U);
    EXPECT_EQ(m.coach().reviews().size(), 1U);
    EXPECT_EQ(m.coach().askDraft(), QStringLiteral("why do I lose lane?"));
    EXPECT_TRUE(QFile::exists(f.opggCopy));
}

TEST(ModelEraseAll, EmptiesTheStoreAndStateKeepsRecordingSettingsAndLeavesOnlyTheFinalLogLine) {
    FilledRig f;
    TovlinModel& m = f.rig.model();
    logging::setFileLogging(true);
    log("a line from before");
    // Puts the earlier line into the file before the erase. If it were still waiting in the log,
    // finding a single line afterwards would not show that the old text was removed.
    logging::flush();

    EXPECT_TRUE(m.storedGames().eraseAll());
    logging::flush();
    QFile logFile(logging::logFilePath());
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    // Trimming drops the final newline; otherwise the split would yield an empty last element and
    // one logged line would count as two.
    const QList<QByteArray> lines = logFile.readAll().trimmed().split('\n');
    // Switched off before the count is asserted, because a failing ASSERT leaves the test at once
    // and file logging would stay on for the tests that follow.
    logging::setFileLogging(false);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith("all data deleted (the player's click)")) << lines[0].toStdString();

    EXPECT_EQ(m.storedGames().erasures(), 1);
    const auto rows = f.rig.store->allRows();
    // An empty optional would mean that the rows could not be read, which is different from a
    // store that was read and holds none.
    ASSERT_TRUE(rows);
    EXPECT_TRUE(rows->empty());
    EXPECT_TRUE(f.rig.store->lpHistory(QStringLiteral("puuid-a")).empty());
    EXPECT_FALSE(m.storedGames().account().has_value());
    EXPECT_TRUE(m.playerLookup().kept().empty());
    EXPECT_TRUE(m.playerLookup().typed().isEmpty());
    EXPECT_TRUE(m.coach().reviews().empty());
    EXPECT_TRUE(m.coach().askDraft().isEmpty());

    const settings::AppSettings& s = *f.rig.settings;
    EXPECT_EQ(s.lang(), Lang::en);  // back to its default
    // These five settings survive with the values FilledRig gave them, although the language, set
    // through the same object, went from hu back to en.
    EXPECT_TRUE(s.recordGames());
    EXPECT_EQ(s.recordFolder(), f.rig.dir.file(QStringLiteral("videos")));
    EXPECT_EQ(s.recordBackupFolder(), f.rig.dir.file(QStringLiteral("backup")));
    EXPECT_EQ(s.recordLimitGB(), 7);
    // Exact comparison works here because 0.5 has an exact binary form.
    EXPECT_EQ(s.recordScale(), 0.5);

    EXPECT_FALSE(QFile::exists(f.opggCopy));
}

TEST(ModelEraseAll, AFailedStoreEraseChangesNothing) {
    FilledRig f;
    TovlinModel& m = f.rig.model();
    // The store's file becomes a folder: the store no longer opens for the erase.
    const QString folder = f.rig.dir.file(QStringLiteral("support"));
    // The folder must go first, since mkpath cannot make a directory where a file of that name
    // already stands.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/tovlin.sqlite")));

    // The store is erased before anything else is reset, so a failure at this point leaves the
    // settings, the model state and the cache as they were. A store that never opened behaves
    // differently: there the rest is still reset.
    EXPECT_FALSE(m.storedGames().eraseAll());
    expectUntouched(f, m);
}

TEST(ModelEraseAll, WithoutAStoreNoStoredFileIsTouched) {
    // The headless mode keeps no games: a store file in the data folder is another mode's.
    const QString folder = paths::applicationSupport();
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/tovlin.sqlite");
    (void)records::MatchStore::open(folder).mergedRecentGames({storedGame(3)}, QStringLiteral("puuid-a"));
    // Guards the premise: without a file here, the row count at the end would prove nothing.
    ASSERT_TRUE(QFile::exists(file));

    FilledRig f({.withStore = false});
    tovlin::test::LogCapture logs;
    // Having no store counts as success, and the full "all data deleted" line is logged.
    EXPECT_TRUE(f.rig.model().storedGames().eraseAll());
    EXPECT_TRUE(logs.contains("all data deleted (the player's click)"));
    EXPECT_EQ(f.rig.model().storedGames().erasures(), 1);
    EXPECT_EQ(f.rig.settings->lang(), Lang::en) << "the settings held in memory are cleared";
    EXPECT_TRUE(f.rig.model().playerLookup().kept().empty());

    // Opens the folder afresh, so the count comes from the file and not from anything the model
    // holds. The one row saved above must still be there.
    const auto rows = records::MatchStore::open(folder).allRows();
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 1U);
    EXPECT_TRUE(QFile::exists(f.opggCopy));
}

TEST(ModelEraseAll, AStoreFileThatDoesNotOpenIsKeptAndTheEraseFails) {
    const QString folder = paths::applicationSupport();
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/tovlin.sqlite");
    const QByteArray bytes(8192, 'x');  // not a database
    {
        // The inner scope closes the file, so all 8192 bytes are on disk before the store tries to
        // open it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    FilledRig f({.withStore = false});
    f.rig.store = records::MatchStore::open(folder);
    // The store object exists but has no database behind it, which is a different case from a rig
    // without a store, where the erase succeeds.
    ASSERT_FALSE(f.rig.store->hasDatabase());
    // FilledRig has already built a model without this store. Dropping it makes the next model()
    // call build one that has it, and the lookup and coach state filled earlier goes with the old
    // model.
    f.rig.dropModel();
    TovlinModel& m = f.rig.model();
    tovlin::test::LogCapture logs;

    // The result is false although the settings are cleared, because the stored games could not be
    // deleted. The log line says the same in place of the usual one.
    EXPECT_FALSE(m.storedGames().eraseAll());
    EXPECT_TRUE(logs.contains("settings deleted; the match store does not open (the player's click)"));
    EXPECT_FALSE(logs.contains("all data deleted (the player's click)"));
    // Past the store: the rest is reset.
    EXPECT_EQ(m.storedGames().erasures(), 1);
    EXPECT_EQ(f.rig.settings->lang(), Lang::en);
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Comparing every byte shows that the file was neither deleted nor replaced by a new, empty
    // database.
    EXPECT_EQ(kept.readAll(), bytes);
}

TEST(ModelRecordingsSize, LimitTestAndText) {
    struct Case {
        std::optional<std::int64_t> bytes;
        int limitGB;
        Lang lang;
        bool over;
        QString text;
    };
    // The limit is tested on the bytes, with 1 GB as 1'000'000'000, and reaching it already counts
    // as over. 20'000'000'000 is over a limit of 20 and 19'999'999'999 is not, though both are
    // shown as 20.0 GB. An unmeasured size is never over and is shown as 0.0. The last two rows
    // differ only in language: 23.5 in English, 23,5 in Hungarian.
    const std::vector<Case> cases{
        {std::nullopt, 20, Lang::en, false, QStringLiteral("The recordings folder is full: 0.0 GB / 20 GB")},
        {20'000'000'000, 20, Lang::en, true, QStringLiteral("The recordings folder is full: 20.0 GB / 20 GB")},
        {19'999'999'999, 20, Lang::en, false, QStringLiteral("The recordings folder is full: 20.0 GB / 20 GB")},
        {23'450'000'000, 20, Lang::en, true, QStringLiteral("The recordings folder is full: 23.5 GB / 20 GB")},
        {23'450'000'000, 20, Lang::hu, true, QStringLiteral("A felvételek mappája megtelt: 23,5 GB / 20 GB")},
    };
    for (const Case& c : cases) {
        ModelRig rig;
        rig.settings->setLang(c.lang);
        rig.settings->setRecordLimitGB(c.limitGB);
        TovlinModel& m = rig.model();
        // Sets the size directly, so no folder is measured and no large files are needed.
        tovlin::model::test::RecordingsSeam::recordingsBytes(m.recordings()).set(c.bytes);
        // The -1 in the message tells an unmeasured size from a measured zero.
        EXPECT_EQ(m.recordings().recordingsOverLimit(), c.over) << c.bytes.value_or(-1);
        EXPECT_EQ(m.recordings().recordLimitText().toStdString(), c.text.toStdString());
    }
}

TEST(ModelRecordingsSize, PreviewMeasuresNothingAndNoMapBeforeStaticData) {
    ModelRig rig;
    TovlinModel& m = rig.model();
    m.setPreview(true);
    // The task must run to its end; the size then stays unset rather than becoming 0, so a preview
    // does not pass for an empty folder.
    ASSERT_TRUE(tovlin::test::runTask(m.recordings().measureRecordings()));
    EXPECT_FALSE(m.recordings().recordingsBytes().has_value());
    EXPECT_FALSE(m.recordings().recordingsOverLimit());
    EXPECT_FALSE(m.staticData().mapImageURL());
    const auto bytes = m.storedGames().storeFileBytes();
    // The pair itself has to be present even in preview; only its first value is expected to be
    // zero.
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->first, 0);
}

}  // namespace
}  // namespace tovlin::model::test
