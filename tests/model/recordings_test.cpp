// The recordings on their own: a services bundle over stand-ins and a read interface that
// answers from a few fields, without the model.
#include "model/feature_services.h"
#include "model/model_functions.h"
#include "model/phase_groups.h"
#include "model/recordings.h"
#include "model/recordings_seam.h"
#include "opgg/opgg_client.h"
#include "recording/file_error.h"
#include "recording/recording_names.h"
#include "recording/sidecar.h"
#include "recording/trash.h"
#include "settings/app_settings.h"
#include "settings/settings_factory.h"
#include "support/coro_test.h"
#include "support/fake_clock.h"
#include "support/static_data_env.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include <unistd.h>

namespace tovlin::model {
namespace {

using namespace std::chrono_literals;
using recording::Marker;
using recording::PlayFrom;
using recording::Saved;

// The two games lie 100,000 s apart and last 1200 and 1500 s, so a recording that starts near one
// of them is far from the other.
const Date played42 = Date::fromUnix(1'765'000'000);
const Date played43 = Date::fromUnix(1'765'100'000);

// The offset is in seconds and may be negative: the playing test uses -5000 to place a game before
// game 43.
Date plus(Date d, double seconds) { return Date{d.sinceReference + seconds}; }

// The duration counts seconds: game 43 with 1500 ends at played43 + 1500, which is where the loose
// recording below measures its 90 s from. The other fields keep their defaults.
client::RecentGame recordingsRecent(std::optional<std::int64_t> id, std::optional<Date> played, std::int64_t duration) {
    client::RecentGame g;
    g.gameId = id;
    g.played = played;
    g.duration = duration;
    return g;
}

// ASSERT_TRUE needs a function that returns void, and on failure it leaves only this helper: the
// caller goes on, with the failure recorded against its test.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// A recording written into the folder: its sidecar, its video unless `video` is false, and
// clips named by the four digits given.
Saved written(const QString& folder, Date start, std::optional<std::int64_t> gameId, bool video,
              const std::vector<const char*>& clips, std::vector<Marker> markers = {}) {
    // Every file of a recording shares this base: base.json for the sidecar, base.mp4 for the
    // video and base-0510.mp4 for a clip with the digits 0510.
    const QString base = folder + QLatin1Char('/') + recording::fileName(start, gameId);
    recording::Sidecar sidecar;
    sidecar.gameId = gameId;
    sidecar.start = start;
    sidecar.duration = 1500;
    sidecar.markers = std::move(markers);
    // The sidecar is written even when `video` is false; that is how a test gets a recording that
    // is known by its date while its video is gone.
    recording::writeSidecar(base + QStringLiteral(".json"), sidecar);
    Saved saved;
    // The path is filled in whether or not the file exists, since the tests ask for a recording's
    // id by its video path even when only clips are left.
    saved.video = base + QStringLiteral(".mp4");
    saved.sidecar = sidecar;
    saved.hasVideo = video;
    if (video) touch(saved.video);
    for (const char* digits : clips) {
        const QString clip = base + QLatin1Char('-') + QString::fromUtf8(digits) + QStringLiteral(".mp4");
        touch(clip);
        saved.clips.push_back(clip);
    }
    // This is the test's own account of what it wrote, not something read back from the folder, so
    // it can serve as the expected value.
    return saved;
}

// What the recordings read of the rest of the model, held in plain fields.
class Reads final : public RecordingsReads {
public:
    [[nodiscard]] bool shellNotices() const override { return false; }
    [[nodiscard]] bool preview() const override { return false; }
    [[nodiscard]] bool nativeParts() const override { return true; }
    [[nodiscard]] QString phase() const override { return QString(); }
    // Hands out a reference to `replaced`, so a test can swap one function after the fixture has
    // built the recordings and the swap still takes effect.
    [[nodiscard]] const ModelFunctions& functions() const override { return replaced; }
    // Also by reference: assigning `games` in the middle of a test changes what the recordings see
    // from then on.
    [[nodiscard]] const std::vector<client::RecentGame>& recentGames() const override { return games; }

    // Starts with the platform's own functions, so a test that replaces nothing scans the real
    // temporary folder and finds the files that written() put there.
    ModelFunctions replaced = ModelFunctions::platformDefaults([] { return std::vector<QString>{}; });
    std::vector<client::RecentGame> games;
};

class RecordingsAlone : public ::testing::Test, protected test::FeatureServices {
protected:
    // The base class is built before the members, so services() is ready here. The folder setting
    // comes after `feature` exists, which works because no key is followed, and so no folder read,
    // until a test asks for it.
    RecordingsAlone() : feature(services(), reads) {
        folder = dir.path() + QStringLiteral("/recordings");
        EXPECT_TRUE(QDir().mkpath(folder));
        settings->setRecordFolder(folder);
        reads.games = {recordingsRecent(42, played42, 1200), recordingsRecent(43, played43, 1500)};
    }
    // Runs before the members are destroyed, so events still queued by a finished read or action
    // are handled while `feature` and `reads` exist.
    ~RecordingsAlone() override { tovlin::test::drainEvents(); }
    Recordings& recordings() { return feature; }
    // The same object as recordings(), seen as const, so an expectation that goes through it
    // cannot call anything that changes the state.
    const Recordings& rec() { return feature; }
    // Gives an empty string for a file without an id, which lets a test check for a missing or
    // present id without a lookup that throws.
    QString idOf(const QString& file) {
        const auto it = rec().mediaIds().find(file);
        return it == rec().mediaIds().end() ? QString() : it->second;
    }
    // Reads the folder as the shell bridge does for the matches tab.
    void readList() {
        // Letting the key go first makes the next one new even when its text is unchanged, as on
        // the second read of the playing test, where the first game and the folder stay the same.
        // It also closes the player.
        recordings().followRecordingsKey(std::nullopt);
        recordings().followRecordingsKey(recordings().recordingsKey());
        // The read ends on another thread, so the list may be looked at only after this wait.
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return recordings().recordingsRead().task().isFinished(); }));
    }
    // R1: game 42 with its video and a clip; R2: no game id, clips only, started within game 43.
    void twoRecordings() {
        // Each marker gives the second in the video, then the second on the game clock: 130 and
        // 120, 300 and 290. Both put the video 10 s ahead of the game, the offset that the minute
        // and clip tests count with.
        r1 = written(folder, plus(played42, 30), 42, true, {"0510"},
                     {Marker{Marker::Kind::kill, 130, 120, std::nullopt}, Marker{Marker::Kind::death, 300, 290, std::nullopt}});
        // Without a game id only the start time can tie this one to a game: 1500 + 90 puts it 90 s
        // past the end of game 43.
        r2 = written(folder, plus(played43, 1500 + 90), std::nullopt, false, {"0100", "0200"});
        readList();
    }

    // Must stay above `feature`, which is built with a reference to it: members are built in this
    // order and destroyed in reverse.
    Reads reads;
    Recordings feature;
    QString folder;
    Saved r1, r2;
};

TEST_F(RecordingsAlone, TheKeyNamesTheFirstGameTheFolderTheRecorderAndTheChanges) {
    // The four parts are the first recent game's id, the folder, true while nothing is being
    // recorded, and the count of changes.
    EXPECT_EQ(recordings().recordingsKey(), QStringLiteral("42|") + folder + QStringLiteral("|true|0"));
    recordings().setRecordingFile(QStringLiteral("/r/now.mp4"));
    test::RecordingsSeam::mutate(recordings(), [](test::RecordingsSeam::State& v) { v.recordingsChanged = 3; });
    EXPECT_EQ(recordings().recordingsKey(), QStringLiteral("42|") + folder + QStringLiteral("|false|3"));
    // With no games the first part falls back to 0 and an empty folder leaves its part empty, so
    // the separators stay and the key still has four parts.
    reads.games = {};
    settings->setRecordFolder(QString());
    recordings().setRecordingFile(std::nullopt);
    EXPECT_EQ(recordings().recordingsKey(), QStringLiteral("0||true|3"));
}

TEST_F(RecordingsAlone, AReadGivesEveryFileAnIdAndTiesRecordingsToGames) {
    twoRecordings();
    ASSERT_EQ(rec().saved().size(), 2u);
    static const QRegularExpression hex32(QStringLiteral("^[0-9a-f]{32}$"));
    for (const QString& file : {r1.video, r1.clips[0], r2.video, r2.clips[0], r2.clips[1]})
        EXPECT_TRUE(hex32.match(idOf(file)).hasMatch()) << file.toStdString();

    // The media line offers existing videos and clips only, from both folders.
    const recording::MediaLine line = recordings().mediaLine();
    // The video and clip of the first recording and the two clips of the second make four; the
    // fifth id belongs to the video that is gone.
    EXPECT_EQ(line.files.size(), 4u);
    EXPECT_EQ(line.files.count(idOf(r2.video)), 0u) << "a video that is gone";
    EXPECT_EQ(line.files.at(idOf(r1.video)), r1.video);
    EXPECT_EQ(line.folders.size(), 2u);

    // Game 42 is found by the id in the sidecar, game 43 by time alone.
    const auto byGame = recordings().recordingsByGame();
    ASSERT_EQ(byGame.size(), 2u);
    EXPECT_EQ(byGame.at(42).video, r1.video);
    EXPECT_EQ(byGame.at(43).video, r2.video) << "started 90 s after the game's end";

    // Ids stay across reads; the file being recorded is not among the finished ones.
    const QString id = idOf(r1.video);
    // The file stays on disk and in the folder; only its being recorded now takes it out, which
    // leaves one finished recording of two and none for game 42.
    recordings().setRecordingFile(r1.video);
    readList();
    EXPECT_EQ(idOf(r1.video), id);
    EXPECT_EQ(recordings().finishedRecordings().size(), 1u);
    EXPECT_EQ(recordings().recordingsByGame().count(42), 0u);
}

// At quit the recordings go while a long scan of the folder runs: the scan is told to stop,
// so the thread pool the program waits for at its end is free again.
TEST_F(RecordingsAlone, AScanUnderWayStopsWhenTheRecordingsGo) {
    // The scan writes these flags on a pool thread while the test polls them, so they have to be
    // atomic.
    std::atomic<bool> started{false};
    std::atomic<bool> stopped{false};
    reads.replaced.readRecordings = [&](const QString&, const CancelToken& cancel) {
        started = true;
        // Ends by itself after 2000 rounds of 5 ms, about 10 s, so a cancel that never arrives
        // fails the test and does not hang it.
        for (int i = 0; i < 2000 && !cancel.isCancelled(); ++i) std::this_thread::sleep_for(5ms);
        stopped = cancel.isCancelled();
        return std::vector<Saved>{};
    };
    // A second object, because the test has to destroy it midway while the fixture's own one lives
    // on for the second half.
    auto other = std::make_unique<Recordings>(services(), reads);
    other->followRecordingsKey(other->recordingsKey());
    // Destroying it before the scan has begun would prove nothing about a scan under way.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return started.load(); }));
    other.reset();
    EXPECT_TRUE(tovlin::test::spinUntil([&] { return stopped.load(); }));
    // A changed key stops the scan of the old one too.
    started = false;
    stopped = false;
    recordings().followRecordingsKey(QStringLiteral("a"));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return started.load(); }));
    recordings().followRecordingsKey(std::nullopt);
    // `stopped` is the scan's last write, so once this wait succeeds the scan no longer touches
    // the locals it captured by reference.
    EXPECT_TRUE(tovlin::test::spinUntil([&] { return stopped.load(); }));
}

TEST_F(RecordingsAlone, AReadForAnOldKeyIsDroppedAndNoKeyClosesThePlayer) {
    std::promise<void> gate;
    // A shared future can be copied into the function below, which the recordings may call more
    // than once.
    std::shared_future<void> opened = gate.get_future().share();
    std::atomic<int> calls{0};
    const Saved late = written(folder, played42, 42, true, {});
    // The pool may run the two reads in either order: the first is told apart by its folder.
    reads.replaced.readRecordings = [&, opened, first = folder](const QString& read, const CancelToken&) {
        ++calls;
        if (read == first) {
            opened.wait();  // the first read answers only after the second
            return std::vector<Saved>{late};
        }
        return std::vector<Saved>{};
    };
    recordings().followRecordingsKey(QStringLiteral("a"));
    // The setting changes between the two keys, so the two reads come with different folders and
    // the function above can tell which one to hold back.
    settings->setRecordFolder(dir.path() + QStringLiteral("/other"));
    recordings().followRecordingsKey(QStringLiteral("b"));
    // The gate opens even when the wait fails, so the blocked read never outlives the test.
    const bool secondEnded = tovlin::test::spinUntil([&] { return recordings().recordingsRead().task().isFinished(); });
    gate.set_value();
    ASSERT_TRUE(secondEnded);
    // The condition is never true: this handles events for 100 ms, time enough for the late answer
    // to come in and be dropped before the list is checked.
    tovlin::test::spinUntil([] { return false; }, 100ms);
    // Shows that the first read did run, so the empty list below is not merely the result of a
    // read that never started.
    EXPECT_EQ(calls.load(), 2);
    EXPECT_TRUE(rec().saved().empty()) << "the old read's list never lands";
    EXPECT_TRUE(rec().mediaIds().empty());

    recording::Playing playing;
    playing.file = late.video;
    playing.saved = late;
    // The list is empty, so no play call could find this recording; the seam opens the player
    // directly.
    test::RecordingsSeam::mutate(recordings(), [&](test::RecordingsSeam::State& v) { v.playing = playing; });
    recordings().followRecordingsKey(std::nullopt);
    EXPECT_FALSE(rec().playing());
    EXPECT_EQ(rec().recordingsAt(), std::nullopt);
}

TEST_F(RecordingsAlone, PlayingAGameFromTheStartAPositionOrAMinute) {
    twoRecordings();
    (void)written(folder, plus(played43, -5000), 44, true, {});
    // Game 44 joins with a recording whose sidecar has no markers, so nothing relates its video to
    // the game clock.
    reads.games = {recordingsRecent(42, played42, 1200), recordingsRecent(43, played43, 1500), recordingsRecent(44, plus(played43, -5000), 900)};
    readList();
    struct Case {
        std::int64_t game;
        PlayFrom from;
        bool started;
        // No value means that play() set no starting position, which is not the same as starting
        // at 0.
        std::optional<double> start;
    } cases[] = {
        {42, PlayFrom{PlayFrom::Minute{10}}, true, 605},  // 600 + (130 - 120) - 5
        {42, PlayFrom{PlayFrom::Minute{0}}, true, 5},
        {42, PlayFrom{PlayFrom::At{42.5}}, true, 42.5},
        {42, PlayFrom{PlayFrom::Start{}}, true, std::nullopt},
        {44, PlayFrom{PlayFrom::Minute{3}}, false, std::nullopt},  // no markers
        {44, PlayFrom{PlayFrom::At{12}}, true, 12},
        {43, PlayFrom{PlayFrom::Start{}}, false, std::nullopt},  // its video is gone
        {99, PlayFrom{PlayFrom::Start{}}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        // A refused play leaves the player as it was, so without this reset the player of an
        // earlier case would still be open when a refused case expects none.
        test::RecordingsSeam::mutate(recordings(), [](test::RecordingsSeam::State& v) { v.playing.reset(); });
        EXPECT_EQ(recordings().play(c.game, c.from), c.started) << c.game;
        if (!c.started) {
            EXPECT_FALSE(rec().playing());
            continue;
        }
        ASSERT_TRUE(rec().playing());
        EXPECT_EQ(rec().playing()->start, c.start) << c.game;
        EXPECT_EQ(rec().playing()->saved.sidecar.gameId, c.game);
    }
    // The first marker at the same video and game time: a minute 0 never starts before 0.
    test::RecordingsSeam::mutate(recordings(), [&](test::RecordingsSeam::State& v) {
        // Equal times give an offset of 0, so minute 0 comes to 0 + (100 - 100) - 5 = -5, which is
        // raised to 0.
        for (Saved& s : v.recordings)
            if (s.video == r1.video) s.sidecar.markers = {Marker{Marker::Kind::kill, 100, 100, std::nullopt}};
    });
    ASSERT_TRUE(recordings().play(42, PlayFrom{PlayFrom::Minute{0}}));
    EXPECT_EQ(rec().playing()->start, 0.0);
}

TEST_F(RecordingsAlone, ALooseRecordingWithoutItsVideoPlaysItsFirstClip) {
    twoRecordings();
    // The id of a video that is gone still names its recording; only the file that gets played
    // differs.
    ASSERT_TRUE(recordings().playRecording(idOf(r2.video)));
    EXPECT_EQ(rec().playing()->file, r2.clips[0]);
    EXPECT_TRUE(rec().playing()->saved.sidecar.markers.empty());
    EXPECT_FALSE(rec().playing()->saved.sidecar.gameId);
    EXPECT_EQ(rec().playing()->saved.sidecar.start, r2.sidecar.start);

    ASSERT_TRUE(recordings().playClip(idOf(r1.clips[0])));
    EXPECT_EQ(rec().playing()->file, r1.clips[0]);
    // Has the form of an id, 32 hex digits, but belongs to no file here.
    EXPECT_FALSE(recordings().playClip(QStringLiteral("0123456789abcdef0123456789abcdef")));
    EXPECT_EQ(rec().playing()->file, r1.clips[0]) << "a refused play changes nothing";
    ASSERT_TRUE(recordings().playRecording(idOf(r1.video)));
    EXPECT_EQ(rec().playing()->file, r1.video);
    EXPECT_EQ(rec().playing()->saved.sidecar.markers.size(), 2u);
}

TEST_F(RecordingsAlone, ClipsOfThePlayingVideoAndWhatTheyLeaveBehind) {
    twoRecordings();
    std::vector<std::tuple<QString, double, double, double>> asked;
    std::vector<std::unique_ptr<Completion>> exports;  // each export ends when its completion is set
    bool fail = false;
    // A coroutine that runs on after the call has returned, so it takes its parameters by value.
    // The locals it refers to must outlive every export.
    reads.replaced.clipExport = [&](QString video, double start, double end, double label) -> QCoro::Task<QString> {
        asked.emplace_back(video, start, end, label);
        // Taken before the wait, so a clip is numbered by when it was asked for and not by when it
        // ended: the third request becomes -3.mp4.
        const std::size_t n = asked.size();
        exports.push_back(std::make_unique<Completion>());
        // The reference is used across the wait, while later calls may grow the vector. It stays
        // valid because the vector holds pointers and the completion itself does not move.
        Completion& done = *exports.back();
        co_await done;
        // Read only after the wait, so a test picks the outcome of a running export by setting
        // `fail` just before it sets the completion.
        if (fail) throw recording::FileError(QStringLiteral("posix"), 28, QStringLiteral("No space left on device"));
        co_return video.chopped(4) + QStringLiteral("-%1.mp4").arg(n);
    };
    ASSERT_TRUE(recordings().play(42, PlayFrom{PlayFrom::Start{}}));
    const recording::Highlight kill{120, 140, {Marker{Marker::Kind::kill, 130, 120, std::nullopt}}};
    recordings().startClip(kill, 0);
    // The clips of the playing video are keyed by the second at which their highlight starts, here
    // 120.
    ASSERT_TRUE(rec().playing()->clips.count(120));
    EXPECT_TRUE(rec().playing()->clips.at(120).isSaving());
    exports[0]->set();
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !rec().playing()->clips.at(120).isSaving(); }));
    const QString clip = *rec().playing()->clips.at(120).file;
    // Both numbers are 120 but have different sources: the start is the highlight's second in the
    // video, the label its marker's game clock. The clip at the playhead below sets them apart.
    EXPECT_EQ(std::get<1>(asked[0]), 120);
    EXPECT_EQ(std::get<3>(asked[0]), 120) << "named by the first marker's game clock";
    EXPECT_FALSE(idOf(clip).isEmpty());
    EXPECT_EQ(rec().recordingsChanged(), 1);
    EXPECT_EQ(recordings().playingFile(idOf(clip)), clip);
    EXPECT_EQ(recordings().playingFile(idOf(r1.video)), r1.video);
    EXPECT_FALSE(recordings().playingFile(idOf(r1.clips[0]))) << "an older clip of the recording";

    // The clip around the playhead fails: its mark goes and the player says why.
    recordings().startClip(std::nullopt, 200);
    EXPECT_TRUE(rec().playing()->here && rec().playing()->here->isSaving());
    fail = true;
    exports[1]->set();
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !rec().playing()->here; }));
    EXPECT_EQ(std::get<1>(asked[1]), 185);
    EXPECT_EQ(std::get<3>(asked[1]), 190) << "the playhead on the game clock";
    EXPECT_EQ(rec().playing()->failure, QStringLiteral("The clip failed: No space left on device"));
    EXPECT_EQ(rec().recordingsChanged(), 1);

    // A clip that ends after the player closed leaves no trace in the player, but gets its id.
    fail = false;
    recordings().startClip(kill, 0);
    EXPECT_FALSE(rec().playing()->failure) << "a new clip clears the last failure";
    test::RecordingsSeam::mutate(recordings(), [](test::RecordingsSeam::State& v) { v.playing.reset(); });
    exports[2]->set();
    // With the player closed there is no clip entry to watch, so the wait goes by the count of
    // changes.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return rec().recordingsChanged() == 2; }));
    EXPECT_FALSE(rec().playing());
    EXPECT_FALSE(idOf(r1.video.chopped(4) + QStringLiteral("-3.mp4")).isEmpty());
}

TEST_F(RecordingsAlone, DeletingOrMovingARecordingAndThePlayerOnIt) {
    twoRecordings();
    const QString trash = dir.path() + QStringLiteral("/trash");
    ASSERT_TRUE(QDir().mkpath(trash));
    bool trashFails = false;
    // Moves the file into a plain folder, so the test can look for it there. A failed move throws
    // too and would show up as a failed action.
    reads.replaced.trashFile = [&](const QString& file) -> std::optional<QString> {
        if (trashFails) throw recording::FileError(QStringLiteral("posix"), 13, QStringLiteral("Permission denied"));
        const QString to = trash + QLatin1Char('/') + QFileInfo(file).fileName();
        if (!QFile::rename(file, to)) throw recording::FileError(QStringLiteral("posix"), 2, QStringLiteral("gone"));
        return to;
    };
    const QString id = idOf(r1.video);

    // A failing delete: the row shows why, nothing else changes.
    trashFails = true;
    // The first flag chooses moving to the backup folder over deleting, the second takes the clips
    // along.
    recordings().startRecordingAction(id, false, true);
    // A fast pool may end the action before the call returns; until it ends the row is acting.
    if (!rec().actFailed().count(id)) {
        EXPECT_TRUE(rec().acting().count(id));
    }
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return rec().acting().empty(); }));
    EXPECT_EQ(rec().actFailed().at(id), QStringLiteral("Didn't work: Permission denied"));
    EXPECT_EQ(rec().recordingsChanged(), 0);
    EXPECT_TRUE(QFile::exists(r1.video));

    // Moving the video alone while its clip plays: the clip goes on playing.
    const QString backup = dir.path() + QStringLiteral("/backup");
    ASSERT_TRUE(QDir().mkpath(backup));
    settings->setRecordBackupFolder(backup);
    ASSERT_TRUE(recordings().playClip(idOf(r1.clips[0])));
    // `trashFails` is still true here, so the success also shows that a move does not go through
    // trashFile.
    recordings().startRecordingAction(id, true, false);
    EXPECT_FALSE(rec().actFailed().count(id)) << "a new action clears the last failure";
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return rec().acting().empty(); }));
    EXPECT_TRUE(QFile::exists(backup + QLatin1Char('/') + QFileInfo(r1.video).fileName()));
    EXPECT_TRUE(rec().playing());
    EXPECT_EQ(rec().recordingsChanged(), 1);

    // Deleting a recording with its clips while one of them plays closes the player.
    ASSERT_TRUE(recordings().playClip(idOf(r2.clips[1])));
    trashFails = false;
    recordings().startRecordingAction(idOf(r2.video), false, true);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return rec().acting().empty(); }));
    EXPECT_FALSE(rec().playing());
    EXPECT_FALSE(QFile::exists(r2.clips[0]));
    EXPECT_TRUE(QFile::exists(trash + QLatin1Char('/') + QFileInfo(r2.clips[1]).fileName()));
    EXPECT_EQ(rec().recordingsChanged(), 2);

    // An id that names no recording starts nothing.
    recordings().startRecordingAction(QStringLiteral("0123456789abcdef0123456789abcdef"), false, true);
    EXPECT_TRUE(rec().acting().empty());
}

TEST_F(RecordingsAlone, ATrashOnAVolumeWithoutOneSaysSoAndChangesNothing) {
    twoRecordings();
    // The recordings folder stands in for a volume of its own whose trash cannot be made.
    QFile blocker(folder + QStringLiteral("/.Trash-") + QString::number(::getuid()));
    // A plain file now holds the name that a volume's own trash folder would need, so that folder
    // cannot be created.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString homeTrash = dir.path() + QStringLiteral("/data/Trash");
    // The second argument tells the top of the volume a path is on: the recordings folder for
    // files inside it, "/" for the rest. The home trash therefore counts as being on another
    // volume.
    const recording::Trash trash(homeTrash, [top = folder](const QString& path) {
        return path.startsWith(top + QLatin1Char('/')) ? top : QStringLiteral("/");
    });
    reads.replaced.trashFile = [trash](const QString& file) -> std::optional<QString> { return trash.trash(file); };
    const QString id = idOf(r1.video);
    for (const auto& [lang, text] : {std::pair{Lang::en, "This recording's drive has no Trash, so nothing was deleted."},
                                     std::pair{Lang::hu, "Ennek a felvételnek a meghajtóján nincs Kuka, ezért semmi sem törlődött."}}) {
        settings->setLang(lang);
        // The same id serves both rounds, since the first one left the recording in place.
        recordings().startRecordingAction(id, false, true);
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return rec().acting().empty(); }));
        ASSERT_TRUE(rec().actFailed().count(id));
        EXPECT_EQ(rec().actFailed().at(id), QString::fromUtf8(text)) << "the note alone, not a failed step";
    }
    EXPECT_EQ(rec().recordingsChanged(), 0);
    for (const QString& file : QStringList{r1.video, r1.sidecarPath()} + r1.clips) EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    // The refusal must not fall back to the home trash: not even its folder is made.
    EXPECT_FALSE(QFileInfo::exists(homeTrash));
}

}  // namespace
}  // namespace tovlin::model
