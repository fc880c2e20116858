/*
 * Checks what fillOpenGameRecording adds to an opened game when a recording of it is stored. A
 * test builds a fresh game, passes it with a recording and the model, and looks at the parts
 * changed in place: the playable mark, the hint on the gold curve, the highlights, the places of
 * the coach's moments and the note about frames. The coach settings and functions in the model
 * decide only about the note.
 */
#include "shell/builders/open_game_recording.h"

#include "recording/highlight_text.h"
#include "recording/preview_recordings.h"
#include "settings/app_settings.h"
#include "shell/builders/recording_records.h"
#include "shell_test_model.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

// Compared character by character, so a change to the wording has to be made here too.
const std::string framesNote =
    "The frames before your deaths go too, from the recording (2 a death, 4 deaths at most), so Claude sees the "
    "minimap as well. They show what your screen showed, other players' names included.";

// An opened game with its gold curve, end card and a coach review of two moments.
view::OpenGame opened() {
    view::OpenGame open;
    open.game = 42;
    open.gold = view::GoldCurve{};
    open.end = view::GameEnd{};
    view::Coach coach;
    coach.button = "Analyse again";
    coach.review = view::Coach::Review{};
    // The first time is a clock time and can be found in the video; the second is a plain word and
    // cannot.
    coach.review->moments = {{"5:10", "a", "b", std::nullopt, std::nullopt}, {"late", "c", "d", std::nullopt, std::nullopt}};
    open.coach = coach;
    return open;
}

class OpenGameRecording : public ::testing::Test {
protected:
    OpenGameRecording() {
        model().settings().setCoach(coach::Engine::claude);
        // It returns no frames, as the tests need it only to be set: the note depends on whether a
        // reader is there.
        model().functions.deathFrames = [](recording::Saved) -> QCoro::Task<std::vector<coach::Frame>> {
            co_return std::vector<coach::Frame>{};
        };
    }
    model::TovlinModel& model() { return m.model(); }

    // The preview's recording of game 42: a video with four markers and two clips.
    const recording::Saved withVideo = recording::previewSaved(0, 42, Date::fromUnix(1'765'000'000), 1800);
    test::ShellModel m;
};

// Neither no recording nor one with clips alone may change the game. Comparing with a fresh copy
// catches a change in a part that the other tests do not look at.
TEST_F(OpenGameRecording, AddsNothingWithoutAVideo) {
    recording::Saved clipsOnly = withVideo;
    clipsOnly.hasVideo = false;
    for (const std::optional<recording::Saved>& saved : {std::optional<recording::Saved>{}, std::optional(clipsOnly)}) {
        view::OpenGame open = opened();
        fillOpenGameRecording(open, saved, model());
        EXPECT_EQ(open, opened());
    }
}

TEST_F(OpenGameRecording, APlayableRecordingFillsEveryPart) {
    view::OpenGame open = opened();
    fillOpenGameRecording(open, withVideo, model());
    EXPECT_TRUE(open.playable);
    EXPECT_EQ(open.gold->hint, "Click a moment: the recording jumps there.");
    EXPECT_EQ(open.highlights, highlightRows(withVideo.sidecar, false, Lang::en));
    EXPECT_FALSE(open.highlights.empty());
    EXPECT_EQ(open.coach->line, framesNote);
    const auto& moments = open.coach->review->moments;
    // The place is worked out from the recording's own data, not taken as 310 seconds, so the
    // expected value comes from the same function.
    EXPECT_EQ(moments[0].at, recording::momentPosition(QStringLiteral("5:10"), withVideo.sidecar));
    EXPECT_TRUE(moments[0].at.has_value());
    EXPECT_EQ(moments[0].help, "Play the recording");
    EXPECT_FALSE(moments[1].at) << "a time that is no clock";
    EXPECT_FALSE(moments[1].help) << "a moment that cannot play has no help";
}

TEST_F(OpenGameRecording, TheFramesNoteOnlyForClaudeWithFramesAndAnEmptyLine) {
    struct Case {
        const char* what;
        coach::Engine engine;
        bool frames;
        std::optional<std::string> line;
        std::optional<std::string> expected;
        bool onDevice = false;  // an on-device review put in place
    };
    // The first two cases store the same engine and differ only in whether an on-device review is
    // available. With one, no frames leave the device and there is no note; without one, Claude
    // Code does the work and the note appears.
    const Case cases[] = {
        {"on-device coach", coach::Engine::apple, true, std::nullopt, std::nullopt, true},
        {"a stored on-device choice works as Claude Code here", coach::Engine::apple, true, std::nullopt, framesNote},
        {"coach off", coach::Engine::off, true, std::nullopt, std::nullopt},
        {"no frame reader", coach::Engine::claude, false, std::nullopt, std::nullopt},
        {"a line shown already", coach::Engine::claude, true, "Analysing…", "Analysing…"},
    };
    for (const Case& k : cases) {
        model().settings().setCoach(k.engine);
        if (!k.frames) model().functions.deathFrames = nullptr;
        // Cleared on each pass, so the on-device function of one case does not reach the next.
        model().functions.appleAnalysis = nullptr;
        if (k.onDevice)
            model().functions.appleAnalysis = [](QString, Lang) -> QCoro::Task<coach::Review> { co_return coach::Review{}; };
        // Built anew for each case, because the call changes the game in place and an earlier note
        // would count as a line shown already.
        view::OpenGame open = opened();
        open.coach->line = k.line;
        fillOpenGameRecording(open, withVideo, model());
        EXPECT_EQ(open.coach->line, k.expected) << k.what;
        // The moments get their places in the video whatever the coach.
        EXPECT_TRUE(open.coach->review->moments[0].at) << k.what;
    }
}

// The game has no gold curve, coach or end card. Filling must skip them and not create them,
// though the video can still be played.
TEST_F(OpenGameRecording, PartsTheRecordLacksStayAbsent) {
    view::OpenGame open;
    open.game = 42;
    fillOpenGameRecording(open, withVideo, model());
    EXPECT_TRUE(open.playable);
    EXPECT_FALSE(open.gold);
    EXPECT_FALSE(open.coach);
    EXPECT_TRUE(open.highlights.empty()) << "highlights only with the end card";
}

}  // namespace
}  // namespace tovlin::shell
