/*
 * Tests the logic that ties saved recordings to listed games and decides which media files are
 * offered under which ids. Games and recordings are built in memory by two helpers, so the /rec
 * paths are plain strings with no files behind them. Media ids are handed out first and the media
 * line is then built from them, so a file without an id can't be offered. The last test covers the
 * made-up recordings used for previews.
 */
#include "recording/preview_recordings.h"
#include "recording/recording_folder.h"
#include "recording/recordings_list.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tovlin::recording {
namespace {

// Without a played time the game has no start to match against, so only a tag can tie a recording
// to it.
ListedGame game(std::optional<std::int64_t> id, std::optional<double> played, std::int64_t duration = 1800) {
    ListedGame g;
    g.gameId = id;
    if (played) g.played = Date{*played};
    g.duration = duration;
    return g;
}

Saved recordingAt(double start, std::optional<std::int64_t> gameId = std::nullopt, const char* name = "r") {
    Saved s;
    s.video = QStringLiteral("/rec/%1.mp4").arg(QString::fromUtf8(name));
    s.sidecar.start = Date{start};
    s.sidecar.gameId = gameId;
    s.hasVideo = true;
    return s;
}

TEST(RecordingsKey, TheFirstGameTheFolderTheRecorderAndTheChanges) {
    // The fields are the first game's id, the folder, the negated flag and the counter. No games
    // gives 0.
    EXPECT_EQ(recordingsKey({}, QString(), false, 0), QStringLiteral("0||true|0"));
    // Only the first game counts: it has no id, so the key starts with 0 although the next game
    // has 7.
    EXPECT_EQ(recordingsKey({game(std::nullopt, 0), game(7, 0)}, QString(), true, 1), QStringLiteral("0||false|1"));
    EXPECT_EQ(recordingsKey({game(42, 0), game(7, 0)}, QStringLiteral("/Volumes/Media/Games"), false, 3),
              QStringLiteral("42|/Volumes/Media/Games|true|3"));
}

TEST(MediaIds, FreshIdsOnlyForFilesWithoutOne) {
    const QRegularExpression form(QStringLiteral("^[0-9a-f]{32}$"));
    EXPECT_TRUE(form.match(newMediaId()).hasMatch());
    EXPECT_NE(newMediaId(), newMediaId());
    Saved gone = recordingAt(10);
    gone.hasVideo = false;
    gone.clips = {QStringLiteral("/rec/r-0510.mp4")};
    std::map<QString, QString> ids{{gone.video, QStringLiteral("kept")}};
    giveMediaIds({gone}, ids);
    // The video is gone, but its earlier id stays untouched; the clip gets the second entry.
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[gone.video], QStringLiteral("kept"));
    EXPECT_TRUE(form.match(ids[gone.clips[0]]).hasMatch());
}

TEST(MediaLine, OffersExistingVideosAndClipsWithTheirFolders) {
    Saved kept = recordingAt(20, 1, "kept");
    Saved gone = recordingAt(10, 2, "gone");
    gone.hasVideo = false;
    gone.clips = {QStringLiteral("/rec/gone-0510.mp4")};
    // Left out of giveMediaIds below, so it has a video but no id and must not appear in the line.
    Saved unnamed = recordingAt(5, 3, "unnamed");
    std::map<QString, QString> ids;
    giveMediaIds({kept, gone}, ids);

    const MediaLine line = mediaLine({kept, gone, unnamed}, ids, QString(), false);
    // The direction flips here: ids maps path to id, while files maps id to path.
    EXPECT_EQ(line.files, (std::map<QString, QString>{{ids[kept.video], kept.video}, {ids[gone.clips[0]], gone.clips[0]}}));
    EXPECT_EQ(line.folders, std::vector<QString>{defaultFolder()});  // the default folder named once

    // The chosen folder loses its trailing slash and is listed along with the default one.
    const MediaLine chosen = mediaLine({kept}, ids, QStringLiteral("/aaa/chosen/"), false);
    EXPECT_EQ(chosen.folders, (std::vector<QString>{QStringLiteral("/aaa/chosen"), defaultFolder()}));
    EXPECT_EQ(mediaLine({kept}, ids, QString(), true), MediaLine{});
    // With no file to offer, the folders are left out too and the line equals an empty one.
    EXPECT_EQ(mediaLine({unnamed}, ids, QString(), false), MediaLine{});
}

TEST(RecordingsByGame, TheTieBetweenRecordingsAndGames) {
    const double played = 1000;
    const std::vector<ListedGame> games{game(1, std::nullopt), game(2, played, 1800), game(3, 10000, 600)};
    const struct {
        const char* what;
        Saved recording;
        std::optional<std::int64_t> game;
        bool loose;
    } cases[] = {
        {"tagged with a listed game", recordingAt(50000, 3), 3, false},
        {"tagged with a game not listed", recordingAt(1000, 99), 99, true},
        {"started exactly at the game's start", recordingAt(played), 2, false},
        {"a second before the start", recordingAt(played - 1), std::nullopt, true},
        {"90 s after the end", recordingAt(played + 1800 + 90), 2, false},
        {"121 s after the end", recordingAt(played + 1800 + 121), std::nullopt, true},
        {"the first game has no start date: a later one ties", recordingAt(10100), 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(gameOf(c.recording, games), c.game);
        EXPECT_EQ(looseRecordings({c.recording}, games).size(), c.loose ? 1u : 0u);
    }
}

TEST(RecordingsByGame, TheNewestOfTwoRecordingsOfOneGameStands) {
    const std::vector<ListedGame> games{game(2, 1000, 1800)};
    const Saved newer = recordingAt(1500, std::nullopt, "newer");
    const Saved older = recordingAt(1100, std::nullopt, "older");
    // Both starts, 1500 and 1100, fall within the game's 1000 to 2800, so they compete for one
    // entry.
    const auto byGame = recordingsByGame({newer, older}, games);
    ASSERT_EQ(byGame.size(), 1u);
    EXPECT_EQ(byGame.at(2).video, newer.video);
    // The older recording loses its place in the map but still belongs to a listed game, so it
    // isn't loose.
    EXPECT_TRUE(looseRecordings({newer, older}, games).empty());
}

TEST(PreviewRecordings, TwoMadeUpRecordingsForTheFirstTwoDatedGames) {
    // A game needs both an id and a played time to get a made-up recording; each of these lacks
    // one.
    EXPECT_TRUE(previewRecordings({game(1, std::nullopt), game(std::nullopt, 5)}).empty());
    const auto one = previewRecordings({game(std::nullopt, 5), game(7, 1000, 1500)});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(one[0].hasVideo);
    EXPECT_TRUE(one[0].video.startsWith(QStringLiteral("/nonexistent/Tovlin/")));
    EXPECT_TRUE(one[0].video.endsWith(QStringLiteral("_7.mp4")));
    ASSERT_EQ(one[0].clips.size(), 2);
    // Cutting four characters removes ".mp4", so clip names extend the video's base name.
    EXPECT_EQ(one[0].clips[0], one[0].video.chopped(4) + QStringLiteral("-0510.mp4"));
    EXPECT_EQ(one[0].clips[1], one[0].video.chopped(4) + QStringLiteral("-1234.mp4"));
    EXPECT_EQ(one[0].sidecar.duration, 1500);
    EXPECT_EQ(one[0].sidecar.markers.size(), 4u);
    const auto three = previewRecordings({game(7, 1000), game(8, 2000), game(9, 3000)});
    ASSERT_EQ(three.size(), 2u);
    // The second recording stands for one whose video is missing, and the third game gets none.
    EXPECT_FALSE(three[1].hasVideo);
    EXPECT_EQ(three[1].sidecar.gameId, 8);
}

}  // namespace
}  // namespace tovlin::recording
