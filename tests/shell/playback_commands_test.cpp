// The profile page's recording commands against the preview's recordings of games 42 (video
// and two clips) and 43 (clips only): what each checks on the matches tab and what it starts.
#include "model/gameflow_seam.h"
#include "model/recordings_seam.h"
#include "shell/commands/command_dispatch.h"

#include "model/matches_page.h"
#include "model/matches_page_seam.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/player_lookup_seam.h"
#include "model/stored_games_seam.h"
#include "recording/markers.h"
#include "recording/recording_folder.h"
#include "recording/recordings_list.h"
#include "shell/builders/recording_records.h"
#include "shell_test_model.h"
#include "support/coro_test.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>

namespace tovlin::shell {
namespace {

using namespace std::chrono_literals;
namespace c = commands;
using recording::Saved;

// Sets only the three fields these tests need; the rest of the history entry keeps its defaults.
client::RecentGame playbackCommandsRecent(std::int64_t id, Date played, std::int64_t duration) {
    client::RecentGame g;
    g.gameId = id;
    g.played = played;
    g.duration = duration;
    return g;
}

// The arguments of one clipExport call: the source file and the cut's start and end in seconds.
// The stub drops the call's fourth argument.
struct Export {
    QString file;
    double start = 0;
    double end = 0;
};

// The matches tab of a loaded profile with the two preview recordings read, a clip export
// that notes what it cuts and a file manager that notes what it shows.
class PlaybackRig {
public:
    // The order matters. The stored games and the preview flag are in place before the recordings
    // are read, and the flag goes off again once the read is done, so the tests run outside the
    // preview but with its two recordings still listed.
    PlaybackRig() {
        model::test::StoredGamesSeam::games(model().storedGames())
            .set({playbackCommandsRecent(42, Date::fromUnix(1'765'000'000), 1800),
                  playbackCommandsRecent(43, Date::fromUnix(1'764'900'000), 1500)});
        model().setPreview(true);
        model().recordings().followRecordingsKey(model().recordings().recordingsKey());
        // The read is a task, so the constructor spins until it has finished; game42() and
        // game43() index the list without looking at its size. The checks are EXPECT because the
        // fatal ASSERT macros return from the function and cannot be used in a constructor.
        EXPECT_TRUE(tovlin::test::spinUntil([&] { return model().recordings().recordingsRead().task().isFinished(); }));
        EXPECT_EQ(model().recordings().saved().size(), 2u);
        model().setPreview(false);
        // This lambda is a coroutine and takes the file by value, so the name lives in the
        // coroutine's frame whatever happens to the caller's string.
        model().functions.clipExport = [this](QString file, double start, double end,
                                              double) -> QCoro::Task<QString> {
            exports.push_back({file, start, end});
            co_return file + QStringLiteral("-clip.mp4");
        };
        model().functions.revealFile = [this](const QString& file) { revealed.push_back(file); };
        model().functions.openLink = [this](const QUrl& url) { opened.push_back(url); };
        model().functions.trashFile = [this](const QString& file) -> std::optional<QString> {
            // The tests read the list under the same lock, so this function may be called from
            // another thread than the test's. The mutex is not recursive: a test must not hold it
            // while it waits for a trash to run.
            const std::lock_guard lock(trashedLock);
            trashed.push_back(file);
            return std::nullopt;
        };
        client::Profile profile;
        profile.name = QStringLiteral("Tester#EUW");
        // With a profile set, the profile page showing and its matches tab chosen, the commands
        // pass the gates that the first test checks one at a time.
        model::test::profileOf(model()).set(profile);
        model().navigation().showPage(view::Page::profile);
        model().navigation().showProfileTab(model::ProfileTab::matches);
    }

    model::TovlinModel& model() { return m.model(); }
    const model::Recordings& rec() { return model().recordings(); }
    // This and game43() return references into the model's list. Anything that adds or removes
    // recordings can leave them dangling, so copy the Saved before such a step, as the trash test
    // does with the clips it checks afterwards.
    const Saved& game42() { return rec().saved()[0]; }
    const Saved& game43() { return rec().saved()[1]; }
    // Ids are keyed by file path, and at() throws for a path that has none, so a file must be
    // given an id before a test asks for it.
    QString id(const QString& file) { return rec().mediaIds().at(file); }
    // An empty result means the command was accepted; otherwise the text is the refusal. Accepted
    // does not mean done: exports, trashing and moves can finish later, and the tests spin until
    // they see the effect.
    std::optional<QString> run(const Command& command) { return Dispatch::execute(command, model()); }

    // A recording of game 99, which the list does not hold: a loose row.
    const Saved& addLoose(bool withVideo, bool withMarkers) {
        Saved loose;
        loose.video = QStringLiteral("/nonexistent/Tovlin/2025-11-24_17-00-00_99.mp4");
        loose.hasVideo = withVideo;
        loose.sidecar.gameId = 99;
        loose.sidecar.start = Date::fromUnix(1'764'000'000);
        loose.sidecar.duration = 900;
        if (withMarkers) loose.sidecar.markers = {{recording::Marker::Kind::kill, 100, 95, std::nullopt}};
        loose.clips = {QStringLiteral("/nonexistent/Tovlin/2025-11-24_17-00-00_99-0135.mp4")};
        tovlin::model::test::RecordingsSeam::mutate(model().recordings(), [&](tovlin::model::test::RecordingsSeam::State& v) {
            v.recordings.push_back(loose);
            // Hands out ids after the new entry is in the list; without this step id() would throw
            // for the loose video and its clip.
            recording::giveMediaIds(v.recordings, v.mediaIds);
        });
        return rec().saved().back();
    }

    // Opens the game with its detail loaded, as the match list shows it.
    void openLoaded(std::int64_t game) {
        // An empty detail is enough: the commands ask whether there is one. The game is not
        // checked against the history, which lets a test open game 99 although no history entry
        // exists for it.
        model::test::MatchesPageSeam::view(model().matchesPage()).mutate([&](model::MatchesView& v) {
            v.open = game;
            v.detail = records::MatchDetail{};
        });
    }

    // Puts the player state in place directly, without a play command, so tests of the player's
    // own commands do not depend on the play rules. No start is set.
    void playing(const Saved& saved) {
        recording::Playing p;
        p.file = saved.video;
        p.saved = saved;
        tovlin::model::test::RecordingsSeam::mutate(model().recordings(), [&](tovlin::model::test::RecordingsSeam::State& v) { v.playing = p; });
    }

    // Reads the seconds from the player state the shell builds, so they are the very doubles a
    // page would send back. With no player it records a failure and returns an empty list, since
    // ASSERT cannot be used in a function that returns a value.
    std::vector<double> highlightStarts() {
        std::vector<double> starts;
        const std::optional<view::Player> player = playerState(model());
        EXPECT_TRUE(player);
        if (!player) return starts;
        for (const auto& h : player->highlights) starts.push_back(h.at);
        return starts;
    }

    test::ShellModel m;
    tovlin::test::TempDir backup;
    std::vector<Export> exports;
    std::vector<QString> revealed;
    std::vector<QUrl> opened;
    std::mutex trashedLock;
    QStringList trashed;
};

// GoogleTest builds a new fixture object for each test, so every test starts from the rig's state:
// matches tab showing, nothing playing, no limit or backup folder set by an earlier test.
class PlaybackCommands : public ::testing::Test, public PlaybackRig {};

TEST_F(PlaybackCommands, RefusedOffTheProfilePageAndOffTheMatchesTab) {
    const QString some = id(game42().video);
    // Three arrays run side by side by index: the command, the name in its refusal off the page,
    // and the name in its refusal off the tab. A new command needs an entry in all three.
    const Command commands[] = {
        c::Play{42, play::Start{}},
        c::PlayClip{id(game42().clips[0])},
        c::PlayRecording{some},
        c::ClipSave{some, 300},
        c::ClipHere{some, 300},
        c::Reveal{some},
        c::RecordTrash{some, true},
        c::RecordMove{some, true},
        c::OpenRecordings{},
    };
    // The page gate names the command; past it the matches tab of our own profile must show.
    const char* gated[] = {"play", "playClip", "playRecording", "clipSave", "clipHere",
                           "reveal", "recordTrash", "recordMove", "openRecordings"};
    // Past the page gate the three ways to play share one name. PlayClip at index 1 is refused as
    // "playClip: not offered now" on the live page, but as "play: not offered now" on the overview
    // tab.
    const char* offTab[] = {"play", "play", "play", "clipSave", "clipHere",
                            "reveal", "recordTrash", "recordMove", "openRecordings"};
    // A playing video, a backup folder and a folder over its limit are set up first, so that
    // reveal, recordMove and openRecordings are not refused merely for lack of them.
    playing(game42());
    model().settings().setRecordBackupFolder(backup.path());
    model().settings().setRecordLimitGB(5);
    tovlin::model::test::RecordingsSeam::recordingsBytes(model().recordings()).set(6'000'000'000);
    for (std::size_t i = 0; i < std::size(commands); ++i) {
        model().navigation().showPage(view::Page::live);
        EXPECT_EQ(run(commands[i]), QString::fromUtf8(gated[i]) + QStringLiteral(": not offered now"));
        model().navigation().showPage(view::Page::profile);
        model().navigation().showProfileTab(model::ProfileTab::overview);
        EXPECT_EQ(run(commands[i]), QString::fromUtf8(offTab[i]) + QStringLiteral(": not offered now"));
        model().navigation().showProfileTab(model::ProfileTab::matches);
        // Another player's profile looked up: their matches, not ours.
        model::test::PlayerLookupSeam::show(model().playerLookup(), model::Lookup{});
        EXPECT_EQ(run(commands[i]), QString::fromUtf8(offTab[i]) + QStringLiteral(": not offered now"));
        // Ends the lookup before the next command's turn; left in place, it would also be there
        // for that command's page and tab checks and blur which gate refused.
        model().playerLookup().clear();
    }
    // A refusal must leave no trace. Had PlayClip slipped through, the playing file would now be
    // the clip instead of the video.
    EXPECT_EQ(rec().playing()->file, game42().video);
    EXPECT_TRUE(exports.empty());
    EXPECT_TRUE(revealed.empty());
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(rec().acting().empty());
}

TEST_F(PlaybackCommands, PlayFromTheRowOrFromAMomentOfTheOpenGame) {
    // From the start: the row of game 42 shows a play button; game 43 kept only its clips.
    EXPECT_EQ(run(c::Play{42, play::Start{}}), std::nullopt);
    ASSERT_TRUE(rec().playing());
    EXPECT_EQ(rec().playing()->file, game42().video);
    // Playing from the start leaves the start unset instead of setting it to 0.
    EXPECT_FALSE(rec().playing()->start);
    EXPECT_EQ(run(c::Play{43, play::Start{}}), QStringLiteral("play: not offered now"));

    // From a moment: only for the open game, once its detail is loaded.
    EXPECT_EQ(run(c::Play{42, play::At{30}}), QStringLiteral("play: not offered now"));
    // Opens the game without its detail, so the next refusal can only come from the missing
    // detail.
    model::test::MatchesPageSeam::view(model().matchesPage()).mutate([](model::MatchesView& v) { v.open = 42; });
    EXPECT_EQ(run(c::Play{42, play::At{30}}), QStringLiteral("play: not offered now")) << "detail still loading";
    openLoaded(42);
    EXPECT_EQ(run(c::Play{42, play::At{30}}), std::nullopt);
    EXPECT_EQ(rec().playing()->start, 30.0);
    // The first marker is at 300 s of video and 310 s of game: minute 10 starts 5 s early.
    EXPECT_EQ(run(c::Play{42, play::Minute{10}}), std::nullopt);
    // Minute 10 is 600 s of game. The marker puts the video 10 s behind the game (300 - 310),
    // which gives 590 s of video, and the 5 s lead makes it 585.
    EXPECT_EQ(rec().playing()->start, 585.0);
    EXPECT_EQ(run(c::Play{43, play::At{30}}), QStringLiteral("play: not offered now")) << "not open";
    openLoaded(43);
    EXPECT_EQ(run(c::Play{43, play::At{30}}), QStringLiteral("play: not offered now")) << "no video";

    openLoaded(42);
    // Sets a start that differs from the 20 tried next, so a refused play that still moved the
    // start would show.
    EXPECT_EQ(run(c::Play{42, play::At{12}}), std::nullopt);
    EXPECT_EQ(rec().playing()->start, 12.0);
    // A game the filters hide is not shown open.
    model::test::MatchesPageSeam::view(model().matchesPage()).mutate([](model::MatchesView& v) { v.champion = 555; });
    EXPECT_EQ(run(c::Play{42, play::At{20}}), QStringLiteral("play: not offered now"));
    EXPECT_EQ(rec().playing()->start, 12.0) << "the refused play changed nothing";
    // A game outside the history, with a loose recording, is never the open game.
    model::test::MatchesPageSeam::view(model().matchesPage()).mutate([](model::MatchesView& v) { v.champion.reset(); });
    // The loose recording has its video and is open with a detail, and At needs no markers, so
    // what is left to refuse it is that the history does not hold game 99.
    addLoose(true, false);
    openLoaded(99);
    EXPECT_EQ(run(c::Play{99, play::At{12}}), QStringLiteral("play: not offered now"));
}

// At counts in seconds of video and works without markers. Minute counts in game time and needs a
// marker that knows both clocks to turn it into a video position.
TEST_F(PlaybackCommands, AMinuteNeedsTheMarkers) {
    // Game 42's video without its markers: no minute can be placed.
    tovlin::model::test::RecordingsSeam::mutate(model().recordings(), [](tovlin::model::test::RecordingsSeam::State& v) { v.recordings[0].sidecar.markers.clear(); });
    openLoaded(42);
    EXPECT_EQ(run(c::Play{42, play::At{12}}), std::nullopt);
    EXPECT_EQ(run(c::Play{42, play::Minute{12}}), QStringLiteral("play: not offered now"));
    EXPECT_EQ(rec().playing()->start, 12.0) << "the refused play changed nothing";
}

TEST_F(PlaybackCommands, PlayAShownClipOrALooseRecording) {
    const QString clip = game43().clips[1];
    EXPECT_EQ(run(c::PlayClip{id(clip)}), std::nullopt);
    ASSERT_TRUE(rec().playing());
    EXPECT_EQ(rec().playing()->file, clip);
    // The markers are placed in the time of the whole video, so a clip plays without them.
    EXPECT_TRUE(rec().playing()->saved.sidecar.markers.empty());
    EXPECT_EQ(run(c::PlayClip{id(game42().video)}), QStringLiteral("play: not offered now")) << "a video, not a clip";
    // An id that no file holds ends in the ordinary refusal, not in an exception.
    EXPECT_EQ(run(c::PlayClip{QString(32, QLatin1Char('f'))}), QStringLiteral("play: not offered now"));

    // Only a loose row's recording plays by its id; game 42's belongs to its row.
    EXPECT_EQ(run(c::PlayRecording{id(game42().video)}), QStringLiteral("play: not offered now"));
    const Saved loose = addLoose(true, true);
    EXPECT_EQ(run(c::PlayRecording{id(loose.video)}), std::nullopt);
    EXPECT_EQ(rec().playing()->file, loose.video);
    EXPECT_EQ(rec().playing()->saved.sidecar.markers.size(), 1u);
    EXPECT_EQ(run(c::PlayClip{id(loose.clips[0])}), std::nullopt) << "a loose row's clip shows too";
    EXPECT_EQ(rec().playing()->file, loose.clips[0]);
}

// The id is that of the missing video, yet the command is accepted: with hasVideo false the first
// clip stands in, and it plays without markers as any clip does.
TEST_F(PlaybackCommands, PlayALooseRecordingWithoutItsVideoPlaysItsFirstClip) {
    const Saved loose = addLoose(false, true);
    EXPECT_EQ(run(c::PlayRecording{id(loose.video)}), std::nullopt);
    ASSERT_TRUE(rec().playing());
    EXPECT_EQ(rec().playing()->file, loose.clips[0]);
    EXPECT_TRUE(rec().playing()->saved.sidecar.markers.empty());
}

TEST_F(PlaybackCommands, ClipSaveTakesTheHighlightAtExactlyThatSecond) {
    playing(game42());
    const QString video = id(game42().video);
    const std::vector<double> starts = highlightStarts();
    ASSERT_GE(starts.size(), 2u);
    // The command carries just a second. The expected cut is the window with the same index,
    // worked out here from the same markers and duration that the recording holds.
    const auto windows = recording::highlights(game42().sidecar.markers, game42().sidecar.duration);

    // The match has no tolerance. At seconds in the hundreds or thousands a double still tells
    // 1e-9 apart, so this is a different number and names no highlight.
    EXPECT_EQ(run(c::ClipSave{video, starts[0] + 1e-9}), QStringLiteral("clipSave: not offered now"));
    EXPECT_EQ(run(c::ClipSave{id(game43().clips[0]), starts[0]}), QStringLiteral("clipSave: not offered now"))
        << "not the playing video";
    EXPECT_TRUE(exports.empty());

    EXPECT_EQ(run(c::ClipSave{video, starts[1]}), std::nullopt);
    // The export may run after the command has returned, so wait for it before looking at
    // exports[0].
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !exports.empty(); }));
    EXPECT_EQ(exports[0].file, game42().video);
    EXPECT_EQ(exports[0].start, windows[1].start);
    EXPECT_EQ(exports[0].end, windows[1].end);
    // Its mark no longer shows "save" (saving, or saved once the export is back).
    EXPECT_EQ(run(c::ClipSave{video, starts[1]}), QStringLiteral("clipSave: not offered now"));
    EXPECT_EQ(exports.size(), 1u);
}

TEST_F(PlaybackCommands, ClipSaveAndClipHereNeedTheExport) {
    playing(game42());
    // An empty function stands for a shell that cannot export. Both commands are refused before
    // they would call it, as calling an empty std::function throws.
    model().functions.clipExport = nullptr;
    const QString video = id(game42().video);
    EXPECT_EQ(run(c::ClipSave{video, highlightStarts()[0]}), QStringLiteral("clipSave: not offered now"));
    EXPECT_EQ(run(c::ClipHere{video, 400}), QStringLiteral("clipHere: not offered now"));
}

TEST_F(PlaybackCommands, ClipHereIsRefusedOnlyWhileTheLastOneIsSaving) {
    playing(game42());
    const QString video = id(game42().video);
    // Both helpers write the state of the last clip straight into the player, so the test does not
    // depend on how fast an export ends. They dereference playing, so something must be playing
    // first.
    const auto saving = [this] {
        tovlin::model::test::RecordingsSeam::mutate(model().recordings(), [](tovlin::model::test::RecordingsSeam::State& v) { v.playing->here = recording::Playing::Clip::saving(); });
    };
    const auto saved = [this] {
        tovlin::model::test::RecordingsSeam::mutate(model().recordings(), [](tovlin::model::test::RecordingsSeam::State& v) {
            v.playing->here = recording::Playing::Clip::saved(QStringLiteral("/nonexistent/Tovlin/x-0700.mp4"));
        });
    };
    saving();
    EXPECT_EQ(run(c::ClipHere{video, 400}), QStringLiteral("clipHere: not offered now"));
    EXPECT_TRUE(exports.empty());
    saved();
    EXPECT_EQ(run(c::ClipHere{video, 400}), std::nullopt);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return exports.size() == 1; }));
    // The expected range comes from the recording's own clipRange for second 400, so this checks
    // that the command passes that range on, not how the range is chosen.
    const auto range = recording::clipRange(400, game42().sidecar.duration, game42().sidecar.markers);
    EXPECT_EQ(exports[0].start, range.start);
    EXPECT_EQ(exports[0].end, range.end);
    EXPECT_EQ(run(c::ClipHere{id(game43().clips[0]), 400}), QStringLiteral("clipHere: not offered now"));
}

TEST_F(PlaybackCommands, RevealShowsThePlayingFileAndTheClipsSavedWhileItPlays) {
    playing(game42());
    EXPECT_EQ(run(c::Reveal{id(game42().clips[0])}), QStringLiteral("reveal: not offered now"))
        << "an older clip of the recording is not shown by the player";
    EXPECT_EQ(run(c::Reveal{id(game42().video)}), std::nullopt);
    const QString clip = QStringLiteral("/nonexistent/Tovlin/new-0700.mp4");
    tovlin::model::test::RecordingsSeam::mutate(model().recordings(), [&](tovlin::model::test::RecordingsSeam::State& v) {
        v.playing->here = recording::Playing::Clip::saved(clip);
        // The new clip needs an id of its own, as Reveal names files by id and id(clip) below
        // would throw without one.
        v.mediaIds[clip] = recording::newMediaId();
    });
    EXPECT_EQ(run(c::Reveal{id(clip)}), std::nullopt);
    EXPECT_EQ(revealed, (std::vector<QString>{game42().video, clip}));

    model().functions.revealFile = nullptr;
    EXPECT_EQ(run(c::Reveal{id(game42().video)}), QStringLiteral("reveal: not offered now"));
    model().functions.revealFile = [this](const QString& file) { revealed.push_back(file); };
    // The recording is still in the list, but reveal belongs to the player: once nothing plays,
    // its video can no longer be revealed.
    tovlin::model::test::RecordingsSeam::mutate(model().recordings(), [](tovlin::model::test::RecordingsSeam::State& v) { v.playing.reset(); });
    EXPECT_EQ(run(c::Reveal{id(game42().video)}), QStringLiteral("reveal: not offered now"));
    EXPECT_EQ(revealed.size(), 2u);
}

// The optional bool is the answer to the row's question about clips, and nullopt means that no
// question was asked. An answer that does not fit the row gets its own refusal text, apart from
// the plain "not offered now".
TEST_F(PlaybackCommands, TrashAndMoveAnswerTheRowsQuestion) {
    // Without a backup folder the moves below would be refused as not offered, before their answer
    // is looked at.
    model().settings().setRecordBackupFolder(backup.path());
    const QString both = id(game42().video);      // video and clips: both questions ask
    const QString clipsOnly = id(game43().video);  // no question asks about the clips
    struct Case {
        const char* what;
        Command command;
        std::optional<QString> refusal;
    };
    const QString onlyWhereAsked = QStringLiteral(": clips only where it asks");
    const Case refused[] = {
        {"trash without the asked answer", c::RecordTrash{both, std::nullopt},
         QStringLiteral("recordTrash") + onlyWhereAsked},
        {"move without the asked answer", c::RecordMove{both, std::nullopt},
         QStringLiteral("recordMove") + onlyWhereAsked},
        {"trash with an answer nobody asked for", c::RecordTrash{clipsOnly, false},
         QStringLiteral("recordTrash") + onlyWhereAsked},
        {"move with an answer nobody asked for", c::RecordMove{clipsOnly, true},
         QStringLiteral("recordMove") + onlyWhereAsked},
        {"a recording no row shows", c::RecordTrash{QString(32, QLatin1Char('e')), std::nullopt},
         QStringLiteral("recordTrash: not offered now")},
    };
    for (const Case& k : refused) EXPECT_EQ(run(k.command), k.refusal) << k.what;
    EXPECT_TRUE(rec().acting().empty());

    // A delete or move under way, a clip being cut from the video or the recording being written: not now.
    tovlin::model::test::RecordingsSeam::mutate(model().recordings(), [&](tovlin::model::test::RecordingsSeam::State& v) { v.acting.insert(both); });
    EXPECT_EQ(run(c::RecordTrash{both, false}), QStringLiteral("recordTrash: not offered now"));
    tovlin::model::test::RecordingsSeam::mutate(model().recordings(), [](tovlin::model::test::RecordingsSeam::State& v) { v.acting.clear(); });
    playing(game42());
    tovlin::model::test::RecordingsSeam::mutate(model().recordings(), [](tovlin::model::test::RecordingsSeam::State& v) { v.playing->here = recording::Playing::Clip::saving(); });
    EXPECT_EQ(run(c::RecordTrash{both, false}), QStringLiteral("recordTrash: not offered now"));
    tovlin::model::test::RecordingsSeam::mutate(model().recordings(), [](tovlin::model::test::RecordingsSeam::State& v) { v.playing.reset(); });
    model().recordings().setRecordingFile(game42().video);
    EXPECT_EQ(run(c::RecordTrash{both, false}), QStringLiteral("recordTrash: not offered now"));
    model().recordings().setRecordingFile(std::nullopt);

    // The answer given decides the files: the video alone here.
    EXPECT_EQ(run(c::RecordTrash{both, false}), std::nullopt);
    // Waits for both signs: no action under way and the change counter raised. The second trash
    // below waits for a count above 1 for the same reason, since the first has already raised it
    // once.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return rec().acting().empty() && rec().recordingsChanged() > 0; }));
    {
        // The lock sits in its own block so that it is released before the second trash, whose
        // trashFile takes it too. Clearing the list keeps the first file out of the second check.
        const std::lock_guard lock(trashedLock);
        EXPECT_EQ(trashed, (QStringList{game42().video}));
        trashed.clear();
    }
    // No question about the clips: they go along.
    const Saved kept = game43();
    EXPECT_EQ(run(c::RecordTrash{clipsOnly, std::nullopt}), std::nullopt);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return rec().acting().empty() && rec().recordingsChanged() > 1; }));
    const std::lock_guard lock(trashedLock);
    for (const QString& clip : kept.clips) EXPECT_TRUE(trashed.contains(clip)) << clip.toStdString();
}

TEST_F(PlaybackCommands, MoveOnlyWithABackupFolder) {
    const QString both = id(game42().video);
    // With no backup folder both answers get the same refusal, even the nullopt that would
    // otherwise be told "clips only where it asks": the offer is checked before the answer.
    EXPECT_EQ(run(c::RecordMove{both, true}), QStringLiteral("recordMove: not offered now"));
    EXPECT_EQ(run(c::RecordMove{both, std::nullopt}), QStringLiteral("recordMove: not offered now"));
    model().settings().setRecordBackupFolder(backup.path());
    EXPECT_EQ(run(c::RecordMove{both, true}), std::nullopt);
    // The files are not there to move: the run ends with the failure on the row.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return rec().actFailed().count(both) > 0; }));
    EXPECT_TRUE(rec().acting().empty());
    // A failed move keeps the recording in the list and its id out of acting.
    EXPECT_EQ(rec().saved().size(), 2u);
}

TEST_F(PlaybackCommands, OpenRecordingsWhereTheFullFolderNoticeOffersIt) {
    EXPECT_EQ(run(c::OpenRecordings{}), QStringLiteral("openRecordings: not offered now")) << "not over the limit";
    model().settings().setRecordLimitGB(5);
    // 6,000,000,000 bytes is over a limit of 5 GB whether a GB is counted as 10^9 bytes or as 2^30
    // (about 5.37 billion in all).
    tovlin::model::test::RecordingsSeam::recordingsBytes(model().recordings()).set(6'000'000'000);
    EXPECT_EQ(run(c::OpenRecordings{}), std::nullopt);
    EXPECT_EQ(opened, (std::vector<QUrl>{QUrl::fromLocalFile(recording::folderURL(QString()))}));
    model().functions.openLink = nullptr;
    EXPECT_EQ(run(c::OpenRecordings{}), QStringLiteral("openRecordings: not offered now"));
}

}  // namespace
}  // namespace tovlin::shell
