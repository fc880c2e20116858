/*
 * Checks the records built for recordings: the row under a game, the player, the loose recordings
 * and the notice of a full folder. The fixture has the model read the preview's two recordings,
 * then leaves the preview so that their actions can be used. From there the tests change the
 * recordings state through a seam and build the record again, since a record shows the state at
 * the moment it was built. Media ids join the parts: a row, a clip or a player names its file by
 * id, and a video without one has neither row nor player.
 */
#include "model/gameflow_seam.h"
#include "model/recordings_seam.h"
#include "shell/builders/recording_records.h"

#include "model/matches_page.h"
#include "model/matches_page_seam.h"
#include "model/phase_groups.h"
#include "model/stored_games_seam.h"
#include "recording/recordings_list.h"
#include "shell_test_model.h"
#include "support/coro_test.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tovlin::shell {
namespace {

using namespace std::chrono_literals;
using recording::Playing;
using recording::Saved;

// Sets just what these tests rely on: the id that ties a recording to a listed game, the date and
// the length in seconds.
client::RecentGame recordingRecordsRecent(std::int64_t id, Date played, std::int64_t duration) {
    client::RecentGame g;
    g.gameId = id;
    g.played = played;
    g.duration = duration;
    return g;
}

// The two made-up recordings of the preview for games 42 and 43, listed as a read gives them.
class RecordingRecords : public ::testing::Test {
protected:
    // The order matters: the games are listed first, then the preview is turned on and its
    // recordings are read, and the preview is left once the read has ended. Leaving it earlier
    // could change what is read.
    RecordingRecords() {
        model::test::StoredGamesSeam::games(model().storedGames())
            .set({recordingRecordsRecent(42, Date::fromUnix(1'765'000'000), 1800),
                  recordingRecordsRecent(43, Date::fromUnix(1'764'900'000), 1500)});
        model().setPreview(true);
        model().recordings().followRecordingsKey(model().recordings().recordingsKey());
        // The read is a task that ends later. Without the wait the list could still be empty and
        // first() and second() would reach past its end.
        EXPECT_TRUE(tovlin::test::spinUntil([&] { return model().recordings().recordingsRead().task().isFinished(); }));
        EXPECT_EQ(model().recordings().saved().size(), 2u);
        // In the preview the actions are disabled, which would hide the states that the tests want
        // to tell apart. The list that was read stays.
        model().setPreview(false);
        // Exports nothing and returns an empty name. The tests write the states of a clip into the
        // player themselves.
        model().functions.clipExport = [](QString, double, double, double) -> QCoro::Task<QString> { co_return {}; };
        // No reveal operation at first, so that the player test can see the button go from
        // disabled to enabled.
        model().functions.revealFile = nullptr;
    }
    model::TovlinModel& model() { return m.model(); }
    // first() and second() look into the list anew on each call. Don't keep the reference across a
    // change of the list; copy the entry, as the tests do when they alter one.
    const Saved& first() { return model().recordings().saved()[0]; }
    const Saved& second() { return model().recordings().saved()[1]; }
    // For files that already have an id, as this looks one up and does not give it.
    std::string id(const QString& file) { return model().recordings().mediaIds().at(file).toStdString(); }
    // Opens the player by writing the state, without a start position, which is why `start` is
    // empty in the player test.
    void play(const Saved& saved) {
        Playing playing;
        playing.file = saved.video;
        playing.saved = saved;
        tovlin::model::test::RecordingsSeam::mutate(model().recordings(), [&](tovlin::model::test::RecordingsSeam::State& v) { v.playing = playing; });
    }
    // The state of each highlight's clip mark in order, "-" where there is none. A player must be
    // open, as its record is used unchecked.
    std::vector<std::string> marks() {
        std::vector<std::string> out;
        const auto player = playerState(model());
        for (const auto& h : player->highlights) out.push_back(h.clip ? h.clip->state : "-");
        return out;
    }

    test::ShellModel m;
};

TEST_F(RecordingRecords, RowsOfThePreviewRecordings) {
    // The first has its video and two clips captioned from the kill and the death.
    const auto row = recordingRow(model(), first());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->id, id(first().video));
    ASSERT_EQ(row->clips.size(), 2u);
    // Captions pad the minutes, "05:10", while the player shows the same moment as "5:10".
    EXPECT_EQ(row->clips[0], (view::Clip{id(first().clips[0]), "Kill 05:10", "kill", view::Tint::signal}));
    EXPECT_EQ(row->clips[1], (view::Clip{id(first().clips[1]), "Death 12:34", "death", view::Tint::alert}));
    EXPECT_EQ(row->play, "Play the recording");
    ASSERT_TRUE(row->actions);
    EXPECT_EQ(row->actions->trashAsk.text, "This video has saved clips: 2. Should they go to the Trash too?");
    // With a video and clips there are two ways to delete, so the plain "yes" is absent and the
    // two named choices stand in its place.
    EXPECT_FALSE(row->actions->trashAsk.yes);
    EXPECT_EQ(row->actions->trashAsk.videoOnly, "The video only");
    EXPECT_EQ(row->actions->trashAsk.withClips, "With the clips");
    EXPECT_FALSE(row->actions->move) << "no backup folder";
    EXPECT_TRUE(row->actions->enabled);

    // The second kept only its clips: no play, the clips-only question, a move without asking.
    model().settings().setRecordBackupFolder(QStringLiteral("/mnt/backup"));
    const auto clipsOnly = recordingRow(model(), second());
    ASSERT_TRUE(clipsOnly && clipsOnly->actions);
    // There is no video left, so nothing to play and a single plain "yes" for the question.
    EXPECT_FALSE(clipsOnly->play);
    EXPECT_EQ(clipsOnly->actions->trashAsk.text, "The game's 2 clips and their marks go to the Trash.");
    EXPECT_EQ(clipsOnly->actions->trashAsk.yes, "Move to Trash");
    EXPECT_FALSE(clipsOnly->actions->trashAsk.withClips);
    EXPECT_EQ(clipsOnly->actions->move, "Move to the backup folder");
    EXPECT_FALSE(clipsOnly->actions->moveAsk);
    // The backup folder set above makes moving possible here too. This recording has both a video
    // and clips, so moving it has to ask about the clips.
    EXPECT_TRUE(recordingRow(model(), first())->actions->moveAsk->withClips);

    // In the preview nothing can be used; during a game only the recording being written is
    // out of reach; a failure and a run show.
    model().setPreview(true);
    EXPECT_FALSE(recordingRow(model(), first())->actions->enabled);
    model().setPreview(false);
    model::test::phaseOf(model()).set(model::phases::inProgress);
    EXPECT_TRUE(recordingRow(model(), first())->actions->enabled) << "an older game's recording";
    // The same file spelled with a trailing "/.", so the row must compare cleaned paths; comparing
    // the raw strings would leave the actions enabled.
    model().recordings().setRecordingFile(first().video + QStringLiteral("/."));
    EXPECT_FALSE(recordingRow(model(), first())->actions->enabled) << "the file being written";
    EXPECT_TRUE(recordingRow(model(), second())->actions->enabled);
    // The file and the phase are both put back, so that the next checks see the running action and
    // its failure alone.
    model().recordings().setRecordingFile(std::nullopt);
    model::test::phaseOf(model()).set(QString());
    // Running actions and failures are kept under the media id, not the path.
    const QString firstId = model().recordings().mediaIds().at(first().video);
    tovlin::model::test::RecordingsSeam::mutate(model().recordings(), [&](tovlin::model::test::RecordingsSeam::State& v) {
        v.acting.insert(firstId);
        v.actFailed[firstId] = QStringLiteral("Didn't work: gone");
    });
    EXPECT_TRUE(recordingRow(model(), first())->actions->working);
    EXPECT_EQ(recordingRow(model(), first())->actions->failure, "Didn't work: gone");

    // A video without a media id has no row.
    Saved unknown = first();
    // The copy keeps its clips and marks; the changed path alone takes away the id and with it the
    // row.
    unknown.video = QStringLiteral("/nonexistent/other.mp4");
    EXPECT_FALSE(recordingRow(model(), unknown));
}

TEST_F(RecordingRecords, ThePlayerWithItsHighlightsAndClipMarks) {
    EXPECT_FALSE(playerState(model()));
    play(first());
    const auto player = playerState(model());
    ASSERT_TRUE(player);
    EXPECT_EQ(player->video, id(first().video));
    EXPECT_FALSE(player->start);
    ASSERT_EQ(player->highlights.size(), 3u);
    EXPECT_EQ(player->highlights[0].label, "Kill");
    EXPECT_EQ(player->highlights[0].time, "5:10");
    // The highlight is labelled 5:10, which is 310 seconds, yet its position is 290, 20 seconds
    // ahead of the moment.
    EXPECT_EQ(player->highlights[0].at, 290);
    EXPECT_EQ(player->highlights[1].label, "Dragon (us) + Assist");  // merged in the player
    // The merged highlight joins both labels but takes its kind from the dragon.
    EXPECT_EQ(player->highlights[1].kind, "dragon");
    EXPECT_EQ(player->highlights[1].tint, view::Tint::mist);
    EXPECT_EQ(player->highlights[2].tint, view::Tint::alert);
    EXPECT_EQ(player->highlightsTitle, "Highlights");
    EXPECT_EQ(player->clipHere, "Clip from here");
    EXPECT_TRUE(player->clipHereOn);
    EXPECT_FALSE(player->here);
    // The reveal button always stands; it works wherever there is a reveal operation.
    EXPECT_EQ(player->reveal, "Show in the file manager");
    EXPECT_FALSE(player->revealOn) << "no reveal operation";
    // The hook does nothing: its presence alone enables the button. The record has to be built
    // again to show it.
    model().functions.revealFile = [](const QString&) {};
    EXPECT_TRUE(playerState(model())->revealOn);
    model().setPreview(true);
    EXPECT_TRUE(playerState(model())->revealOn) << "a preview too";
    model().setPreview(false);
    EXPECT_EQ(marks(), (std::vector<std::string>{"save", "save", "save"}));
    // The opened game's rows: the first marker's plain label, no clip marks.
    const auto opened = highlightRows(first().sidecar, false, Lang::en);
    EXPECT_EQ(opened[1].label, "Dragon");
    EXPECT_FALSE(opened[1].clip);

    // A clip saving at the dragon, a saved one without a media id around the playhead.
    tovlin::model::test::RecordingsSeam::mutate(model().recordings(), [](tovlin::model::test::RecordingsSeam::State& v) {
        // Clips are kept by position in seconds; 575 is the dragon's, so the middle mark alone
        // changes to "saving".
        v.playing->clips.emplace(575, Playing::Clip::saving());
        v.playing->here = Playing::Clip::saved(QStringLiteral("/nonexistent/new.mp4"));
    });
    EXPECT_EQ(marks(), (std::vector<std::string>{"save", "saving", "save"}));
    // The saved clip has no media id, so the mark says that it was saved but has no id to play it
    // by.
    EXPECT_EQ(playerState(model())->here, (view::ClipMark{"saved", "Clip saved", std::nullopt}));
    // One clip still being saved makes the whole recording busy. That disables the actions of this
    // row and not those of the other.
    EXPECT_TRUE(recordingBusy(model(), first()));
    EXPECT_FALSE(recordingRow(model(), first())->actions->enabled) << "while its clip is saved";
    EXPECT_TRUE(recordingRow(model(), second())->actions->enabled);

    // No clipping while a game runs, in the preview or while the recording is being deleted:
    // the clip-here row still stands, its button disabled.
    const auto noClips = [&] {
        // Built anew in each call, so one lambda serves all three causes.
        const auto p = playerState(model());
        EXPECT_EQ(p->highlights.size(), 3u);
        EXPECT_EQ(p->clipHere, "Clip from here");
        EXPECT_TRUE(p->clipHereHelp);
        // One check for two conditions: the button is disabled and the mark around the playhead is
        // gone, although the saved clip set above is still in the state.
        EXPECT_FALSE(p->clipHereOn || p->here);
        EXPECT_EQ(marks(), (std::vector<std::string>{"off", "off", "off"})) << "shown, disabled";
    };
    // Each cause is undone before the next one is set, so each is shown to be enough by itself.
    model::test::phaseOf(model()).set(model::phases::inProgress);
    noClips();
    model::test::phaseOf(model()).set(QString());
    model().setPreview(true);
    noClips();
    model().setPreview(false);
    tovlin::model::test::RecordingsSeam::mutate(model().recordings(), [&](tovlin::model::test::RecordingsSeam::State& v) { v.acting.insert(v.mediaIds.at(first().video)); });
    noClips();
}

TEST_F(RecordingRecords, AClipPlaysWithoutHighlightsAndAFileWithoutIdHasNoPlayer) {
    // playClip takes a media id, not a path. The clip belongs to the recording without a video, so
    // it can be played on its own.
    ASSERT_TRUE(model().recordings().playClip(QString::fromStdString(id(second().clips[0]))));
    auto player = playerState(model());
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->highlights.empty());
    EXPECT_FALSE(player->highlightsTitle);
    EXPECT_TRUE(player->clipHere) << "a clip can still be cut around the playhead";

    // The player is still open in the state, but without an id for its file there is nothing to
    // name the video by, so no record is built.
    tovlin::model::test::RecordingsSeam::mutate(model().recordings(), [](tovlin::model::test::RecordingsSeam::State& v) { v.playing->file = QStringLiteral("/nonexistent/x.mp4"); });
    EXPECT_FALSE(playerState(model()));
}

// Clip counts in the trash and move questions group as every other number: Hungarian with a
// no-break space, four digits too.
TEST_F(RecordingRecords, ClipCountsInTheQuestionsGroupAsEveryNumber) {
    // Without a backup folder there would be no question about moving to look at.
    model().settings().setRecordBackupFolder(QStringLiteral("/mnt/backup"));
    struct Case {
        Lang lang;
        bool hasVideo;
        qsizetype clips;
        std::string count;
    };
    // 1234 shows that four digits are grouped in both languages, 12345 covers the clips-only
    // question, and 999 is the largest number that needs no separator.
    for (const Case& c : {Case{Lang::hu, true, 1234, "1\u00A0234"}, Case{Lang::hu, false, 12345, "12\u00A0345"},
                          Case{Lang::en, true, 1234, "1,234"}, Case{Lang::hu, true, 999, "999"}}) {
        model().settings().setLang(c.lang);
        Saved saved = first();
        saved.hasVideo = c.hasVideo;
        saved.clips.clear();
        // The paths are made up, as the questions use no more than the number of clips.
        for (qsizetype i = 0; i < c.clips; ++i) saved.clips.push_back(QStringLiteral("/nonexistent/clip-%1.mp4").arg(i));
        const view::RecordingActions actions = recordingActions(model(), saved, model().recordings().mediaIds().at(first().video));
        SCOPED_TRACE(actions.trashAsk.text);
        EXPECT_NE(actions.trashAsk.text.find(c.count), std::string::npos);
        // U+202F is the narrow no-break space, a group separator in some locale data. It looks
        // much like U+00A0, so it is ruled out by itself.
        EXPECT_EQ(actions.trashAsk.text.find("\u202F"), std::string::npos);
        // A recording with clips alone is moved without a question, so there is no text to search.
        if (c.hasVideo) {
            ASSERT_TRUE(actions.moveAsk);
            EXPECT_NE(actions.moveAsk->text.find(c.count), std::string::npos) << actions.moveAsk->text;
        }
    }
}

TEST_F(RecordingRecords, LooseRecordingsAndTheFullNotice) {
    EXPECT_FALSE(looseRecordings(model())) << "both belong to listed games";
    Saved other;
    other.video = QStringLiteral("/nonexistent/2025-12-01_20-00-00_99.mp4");
    other.hasVideo = true;
    // Games 42 and 43 are listed and 99 is not, which makes this recording loose.
    other.sidecar.gameId = 99;
    other.sidecar.championId = 103;
    other.sidecar.start = Date::fromUnix(1'764'000'000);
    other.sidecar.duration = 95.7;
    // Starts as a copy, so the path has to change as well: ids are given by file, and the two
    // would otherwise share one.
    Saved untimed = other;
    untimed.video = QStringLiteral("/nonexistent/2025-12-01_21-00-00_98.mp4");
    untimed.sidecar.gameId = 98;
    untimed.sidecar.championId.reset();
    untimed.sidecar.duration.reset();
    // One default marker is enough to get the singular "1 moment" beside the plural "0 moments" of
    // the other row.
    untimed.sidecar.markers = {recording::Marker{}};
    tovlin::model::test::RecordingsSeam::mutate(model().recordings(), [&](tovlin::model::test::RecordingsSeam::State& v) {
        v.recordings.push_back(other);
        v.recordings.push_back(untimed);
        // The ids must be given after both entries are added, since a recording without one gets
        // no row.
        recording::giveMediaIds(v.recordings, v.mediaIds);
    });
    const auto loose = looseRecordings(model());
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->title, "Recordings of games not in the list");
    ASSERT_EQ(loose->rows.size(), 2u);
    EXPECT_EQ(loose->rows[0].recording.id, id(other.video));
    ASSERT_TRUE(loose->rows[0].champion);
    EXPECT_EQ(loose->rows[0].champion->name, "Ahri");
    // Cut, not rounded: 95.7 seconds are 1 minute and 35.7, shown as 1:35.
    EXPECT_EQ(loose->rows[0].duration, "1:35");
    EXPECT_EQ(loose->rows[0].moments, "0 moments");
    EXPECT_FALSE(loose->rows[0].when.empty());
    EXPECT_FALSE(loose->rows[1].champion);
    // An unknown length is shown as a dash, not as 0:00.
    EXPECT_EQ(loose->rows[1].duration, "\u2013");
    EXPECT_EQ(loose->rows[1].moments, "1 moment");

    EXPECT_FALSE(recordingsFull(model()));
    model().settings().setRecordLimitGB(5);
    // A gigabyte is 10^9 bytes here: 6,000,000,000 gives 6.0 GB, above the limit of 5. Counted in
    // units of 2^30 it would read 5.6.
    tovlin::model::test::RecordingsSeam::recordingsBytes(model().recordings()).set(6'000'000'000);
    // The command that opens the folder is refused without a link hook, so one is in place before
    // the notice is built.
    model().functions.openLink = [](const QUrl&) {};
    const auto full = recordingsFull(model());
    ASSERT_TRUE(full);
    EXPECT_EQ(full->text, "The recordings folder is full: 6.0 GB / 5 GB");
    EXPECT_EQ(full->settings, "Settings");
    EXPECT_EQ(full->open, "Open folder");
}

}  // namespace
}  // namespace tovlin::shell
