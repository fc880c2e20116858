/*
 * Checks the recording rows of the settings page: their order, texts, warnings and which buttons
 * are enabled. Each test sets the settings, the phase or the recordings state and then builds the
 * rows again, as rows already built do not follow later changes. The resolution is tested from
 * both sides: as labels derived from the display, and against the size that a real recorder passes
 * to a scripted capture. The two must agree, or the page would promise another size than the file
 * has.
 */
#include "model/gameflow_seam.h"
#include "model/recordings_seam.h"
#include "shell/builders/recording_settings.h"

#include "model/phase_groups.h"
#include "recording/recorder.h"
#include "recording/recording_folder.h"
#include "shell_test_model.h"
#include "support/coro_test.h"
#include "support/free_space.h"
#include "support/scripted_capture.h"
#include "support/temp_dir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace tovlin::shell {
namespace {

using Row = view::SettingsPage::Row;

// Keeps the order of the rows, so comparing the keys also checks their order and number.
std::vector<std::string> keysOf(const std::vector<Row>& rows) {
    std::vector<std::string> keys;
    for (const Row& r : rows) keys.push_back(r.key);
    return keys;
}

// The result refers into the vector passed in. With a temporary such as rows() it can be used
// within the same expression; to keep it longer, copy the row or hold the vector.
const Row& rowOf(const std::vector<Row>& rows, const std::string& key) {
    for (const Row& r : rows)
        if (r.key == key) return r;
    // Fails the test but lets it go on. The static empty row gives the caller something valid to
    // refer to.
    ADD_FAILURE() << "no row " << key;
    static const Row none;
    return none;
}

// Each action as "key:enabled".
std::vector<std::string> actionsOf(const Row& row) {
    std::vector<std::string> out;
    // A row without actions gives an empty list, the same as a row whose list is empty.
    for (const auto& a : row.actions.value_or(std::vector<view::SettingsPage::Action>{}))
        out.push_back(a.key + (a.enabled ? ":on" : ":off"));
    return out;
}

class RecordingSettings : public ::testing::Test {
protected:
    // Builds the rows from the model's state at this moment; call it again after each change.
    std::vector<Row> rows() { return recordingSettingsRows(m.model()); }
    test::ShellModel m;
};

TEST(ShortPath, OnlyInsideTheHomeFolder) {
    struct Case {
        const char* path;
        const char* shown;
    } cases[] = {
        {"/home/u1/Videos/Tovlin", "~/Videos/Tovlin"},
        {"/home/u10/Videos", "/home/u10/Videos"},  // the home path must be followed by "/"
        {"/home/u1", "/home/u1"},                  // the home folder itself is not shortened
        {"/mnt/games", "/mnt/games"},
    };
    // The home folder is passed in, so the result does not depend on the machine.
    for (const Case& c : cases)
        EXPECT_EQ(shortPath(QString::fromUtf8(c.path), QStringLiteral("/home/u1")), QString::fromUtf8(c.shown)) << c.path;
}

TEST_F(RecordingSettings, RowsOutsideAGameWithTheDefaults) {
    // Without a link hook the folder's "open" is not offered, so it is set before the rows are
    // built.
    m.model().functions.openLink = [](const QUrl&) {};
    const auto r = rows();
    EXPECT_EQ(keysOf(r), (std::vector<std::string>{"recordGames", "recordScale", "recordFolder", "recordBackup",
                                                   "recordLimitGB"}));
    EXPECT_EQ(rowOf(r, "recordGames").on, m.settings().recordGames());

    // An unknown display counts as 2560 × 1440; the automatic scale takes it whole.
    const Row& scale = rowOf(r, "recordScale");
    ASSERT_TRUE(scale.options);
    std::vector<std::string> labels;
    for (const auto& o : *scale.options) labels.push_back(o.key + "=" + o.title);
    // Sizes are cut to even numbers: a third of 2560 is 853.3, which becomes 853 and then 852. The
    // height, 1440 / 3 = 480, is even already.
    EXPECT_EQ(labels, (std::vector<std::string>{"0=Native · 2560 × 1440", "1=3/4 · 1920 × 1080", "2=1/2 · 1280 × 720",
                                                "3=1/3 · 852 × 480"}));
    // The value is the key of an option, which is its place in the list and not the scale itself.
    EXPECT_EQ(scale.value, "0");
    EXPECT_FALSE(scale.text);
    EXPECT_TRUE(scale.hint);

    const Row& folder = rowOf(r, "recordFolder");
    const QString defaultShown = shortPath(recording::defaultFolder(), QDir::homePath());
    EXPECT_TRUE(defaultShown.startsWith(QStringLiteral("~/")));
    EXPECT_EQ(folder.text, defaultShown.toStdString());
    // "default" is disabled because the default folder is already in use. "off" below is disabled
    // in the same way while no backup folder is set.
    EXPECT_EQ(actionsOf(folder), (std::vector<std::string>{"choose:on", "default:off", "open:on"}));
    EXPECT_FALSE(folder.hint);
    EXPECT_FALSE(folder.alert.value);

    const Row& backup = rowOf(r, "recordBackup");
    EXPECT_EQ(backup.text, "none");
    EXPECT_EQ(actionsOf(backup), (std::vector<std::string>{"choose:on", "off:off"}));

    const Row& limit = rowOf(r, "recordLimitGB");
    EXPECT_EQ(limit.title, "The folder's size limit: 50 GB");
    EXPECT_FALSE(limit.hint) << "not measured yet";
    EXPECT_EQ(limit.number, (view::SettingsPage::Stepper{50, 5, 2000, 5}));
    EXPECT_FALSE(limit.alert.value);
}

TEST_F(RecordingSettings, TheRefusalRowOnlyWhenRefusedOutsideThePreviewNamingItsCause) {
    // The notice needs three things at once: recording turned on, permission refused and no
    // preview. A missing media module changes the cause that is named but brings up no row by
    // itself, as the case with recording off shows.
    struct Case {
        bool record;
        std::optional<bool> permitted;
        bool mediaMissing;
        bool preview;
        const char* cause;  // a piece of the notice; nullptr: no row
    } cases[] = {
        {true, std::nullopt, false, false, nullptr},  // never asked counts as permitted
        {true, false, false, false, "X11 or XWayland display"},
        {true, false, true, false, "media module"},
        {true, true, false, false, nullptr},
        {false, false, false, false, nullptr},
        {false, false, true, false, nullptr},
        {true, false, false, true, nullptr},
    };
    for (const Case& c : cases) {
        // All four values are set in each round, so nothing carries over from the case before.
        m.settings().setRecordGames(c.record);
        tovlin::model::test::RecordingsSeam::recordPermitted(m.model().recordings()).set(c.permitted);
        tovlin::model::test::RecordingsSeam::recordMediaMissing(m.model().recordings()).set(c.mediaMissing);
        m.model().setPreview(c.preview);
        const auto r = rows();
        if (!c.cause) {
            // Five is the number of rows without the notice. Its place is checked below, where it
            // is the third of six.
            EXPECT_EQ(keysOf(r).size(), 5u);
            continue;
        }
        // Has to stop the test when it fails, as r[2] is read next.
        ASSERT_EQ(keysOf(r).size(), 6u);
        EXPECT_EQ(r[2].key, "recordPermission");  // between the resolution and the folder
        EXPECT_EQ(r[2].title, "");
        ASSERT_TRUE(r[2].hint);
        EXPECT_NE(r[2].hint->find(c.cause), std::string::npos) << *r[2].hint;
        EXPECT_TRUE(r[2].alert.value) << "the refusal is a warning";
        EXPECT_FALSE(r[2].button) << "no settings pane grants this, so nothing to open";
        EXPECT_FALSE(r[2].actions);
    }
    m.model().setPreview(false);
}

TEST_F(RecordingSettings, DuringAGameOnlyTheResolutionIsFixed) {
    m.model().functions.openLink = [](const QUrl&) {};
    // Both folders are set so that "default" and "off" have something to undo; otherwise they
    // would be disabled for a reason that has nothing to do with the game.
    m.settings().setRecordFolder(QStringLiteral("/mnt/rec"));
    m.settings().setRecordBackupFolder(QStringLiteral("/mnt/backup"));
    model::test::phaseOf(m.model()).set(model::phases::inProgress);
    const auto r = rows();
    const Row& scale = rowOf(r, "recordScale");
    EXPECT_EQ(scale.disabled, true);
    // The fixed row still shows the current choice and its options.
    EXPECT_EQ(scale.value, "0");
    ASSERT_TRUE(scale.options);
    EXPECT_EQ((*scale.options)[0].title, "Native · 2560 × 1440");
    EXPECT_EQ(actionsOf(rowOf(r, "recordFolder")), (std::vector<std::string>{"choose:on", "default:on", "open:on"}));
    EXPECT_EQ(actionsOf(rowOf(r, "recordBackup")), (std::vector<std::string>{"choose:on", "off:on"}));
    for (const Row& row : r) {
        if (row.key != "recordScale") {
            // An unset flag counts as enabled.
            EXPECT_FALSE(row.disabled.value_or(false)) << row.key;
        }
    }
}

TEST_F(RecordingSettings, TheCurrentScaleFollowsTheDisplayAndTheSetting) {
    // A setting of 0 means automatic: the largest scale whose width is at most 2560. For 3840 the
    // whole is too wide and so is 3/4 with 2880, while 1/2 gives 1920, so the value is "2". Other
    // settings have to equal a scale: 0.75 is "1", and 0.6 matches none and falls back to "0".
    struct Case {
        std::optional<model::Display> display;
        double setting;
        std::string value;
        std::string third;
    } cases[] = {
        {model::Display{3840, 2160}, 0, "2", "1/2 · 1920 × 1080"},  // the first scale at most 2560 wide
        {model::Display{2560, 1440}, 0, "0", "1/2 · 1280 × 720"},
        {model::Display{1920, 1080}, 0.75, "1", "1/2 · 960 × 540"},
        {model::Display{1920, 1080}, 0.6, "0", "1/2 · 960 × 540"},  // no choice equals it: the first
    };
    for (const Case& c : cases) {
        tovlin::model::test::RecordingsSeam::recordDisplay(m.model().recordings()).set(c.display);
        m.settings().setRecordScale(c.setting);
        const auto r = rows();
        const Row& scale = rowOf(r, "recordScale");
        EXPECT_EQ(scale.value, c.value) << c.setting;
        ASSERT_TRUE(scale.options);
        // The option at place 2 is the half, so its label shows that the sizes follow the display
        // and not the chosen scale.
        EXPECT_EQ((*scale.options)[2].title, c.third);
    }
    // A preview uses the screen's mode when one is known, and 2560 × 1440 only without one.
    m.settings().setRecordScale(0);
    m.model().setPreview(true);
    tovlin::model::test::RecordingsSeam::recordDisplay(m.model().recordings()).set(model::Display{3840, 2160});
    // Copied, because the vector that rows() returns is gone after this statement.
    const Row known = rowOf(rows(), "recordScale");
    tovlin::model::test::RecordingsSeam::recordDisplay(m.model().recordings()).set(std::nullopt);
    const Row unknown = rowOf(rows(), "recordScale");
    m.model().setPreview(false);
    ASSERT_TRUE(known.options);
    EXPECT_EQ(known.value, "2");
    EXPECT_EQ(known.options->front().title, "Native · 3840 × 2160");
    ASSERT_TRUE(unknown.options);
    EXPECT_EQ(unknown.value, "0");
    EXPECT_EQ(unknown.options->front().title, "Native · 2560 × 1440");
    EXPECT_EQ(unknown.options->back().title, "1/3 · 852 × 480");
}

// The label of the chosen resolution names the size of the file the recorder then writes, for
// a window smaller than its display too.
TEST_F(RecordingSettings, TheChosenResolutionIsTheSizeOfTheRecording) {
    // The first case has an odd product: 2900 is wider than 2560, so 3/4 is taken, 2900 × 0.75 =
    // 2175, cut to the even 2174, with a height of 750. Label and recorder must round the same way
    // for it to pass.
    const struct {
        int width;
        int height;
        double setting;
        std::string chosen;
    } cases[] = {
        {2900, 1000, 0, "3/4 · 2174 × 750"},
        {2560, 1440, 0.5, "1/2 · 1280 × 720"},
        {3840, 2160, 0, "1/2 · 1920 × 1080"},
        {1920, 1080, 0, "Native · 1920 × 1080"},
    };
    tovlin::test::TempDir dir;
    tovlin::test::ScriptedCapture capture;
    recording::Recorder::Parts parts;
    // The recorder gets a plain pointer, so the capture is declared before it and thus destroyed
    // after it.
    parts.backend = &capture;
    parts.freeSpace = tovlin::test::ampleFreeSpace;
    recording::Recorder recorder(std::move(parts));
    recorder.setMatch({42, false, 103});
    // One recorder serves all the cases, so each round has to end its recording before the next
    // begins.
    recorder.start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        tovlin::model::test::RecordingsSeam::recordDisplay(m.model().recordings()).set(model::Display{c.width, c.height});
        m.settings().setRecordScale(c.setting);
        // A copy, since the option found below is an iterator into this row.
        const Row scale = rowOf(rows(), "recordScale");
        ASSERT_TRUE(scale.options && scale.value);
        // The value is a key, so the label has to be looked up among the options.
        const auto chosen = std::find_if(scale.options->begin(), scale.options->end(),
                                         [&](const view::Labeled& o) { return o.key == *scale.value; });
        ASSERT_NE(chosen, scale.options->end());
        EXPECT_EQ(chosen->title, c.chosen);

        // A 1280 × 720 window on a display of the case's size. The recording has to follow the
        // display: at 3840 × 2160 it is 1920 × 1080, although the window is smaller.
        capture.content = {{{7, {100, 100, 1280, 720}}}, {{QStringLiteral("one"), {0, 0, c.width, c.height}}}};
        // The content and the settings must be in place before the phase changes, because entering
        // the game starts the recording with them.
        recorder.setSettings({true, dir.path(), c.setting});
        recorder.setPhase(QStringLiteral("InProgress"));
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return recorder.isRecording(); }));
        // The capture keeps its earlier starts, so the last one belongs to this case.
        const recording::CaptureConfig& config = capture.starts.back();
        EXPECT_NE(c.chosen.find(std::to_string(config.width) + " × " + std::to_string(config.height)), std::string::npos)
            << config.width << "x" << config.height;
        recorder.setPhase(QStringLiteral("EndOfGame"));
        // Ending a recording takes time. Without this wait the next round could find the recorder
        // still busy with the old size.
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return !recorder.isBusy(); }));
    }
}

TEST_F(RecordingSettings, APendingRequestDisablesTheOtherFoldersChoice) {
    // The role that is pending may ask again, so its own button stays enabled and the other one is
    // disabled. The first action of both rows is "choose".
    tovlin::model::test::RecordingsSeam::folderAsk(m.model().recordings()).set(model::Recordings::FolderAsk{1, QStringLiteral("record"), std::nullopt});
    EXPECT_EQ(actionsOf(rowOf(rows(), "recordFolder"))[0], "choose:on");
    EXPECT_EQ(actionsOf(rowOf(rows(), "recordBackup"))[0], "choose:off");
    tovlin::model::test::RecordingsSeam::folderAsk(m.model().recordings()).set(model::Recordings::FolderAsk{2, QStringLiteral("backup"), std::nullopt});
    EXPECT_EQ(actionsOf(rowOf(rows(), "recordFolder"))[0], "choose:off");
    EXPECT_EQ(actionsOf(rowOf(rows(), "recordBackup"))[0], "choose:on");
}

TEST_F(RecordingSettings, NoticesOfTheFoldersAndTheSize) {
    // Both notices are set directly, without a folder that really fails.
    m.settings().setRecordFellBack(true);
    m.model().recordings().refuseBackup(true);
    m.settings().setRecordBackupFolder(QDir::homePath() + QStringLiteral("/Backup"));
    // 12,340,000,000 bytes are 12.3 GB at 10^9 bytes each, above the limit of 10, so the size row
    // warns.
    tovlin::model::test::RecordingsSeam::recordingsBytes(m.model().recordings()).set(12'340'000'000);
    m.settings().setRecordLimitGB(10);
    auto r = rows();
    EXPECT_TRUE(rowOf(r, "recordFolder").hint && rowOf(r, "recordFolder").alert.value);
    EXPECT_TRUE(rowOf(r, "recordBackup").hint && rowOf(r, "recordBackup").alert.value);
    EXPECT_EQ(rowOf(r, "recordBackup").text, "~/Backup");
    EXPECT_EQ(actionsOf(rowOf(r, "recordBackup"))[1], "off:on");
    EXPECT_EQ(rowOf(r, "recordLimitGB").hint, "Now: 12.3 GB");
    EXPECT_TRUE(rowOf(r, "recordLimitGB").alert.value) << "over the limit";

    m.settings().setLang(Lang::hu);
    // Built again for the new language; references into the old rows end here.
    r = rows();
    ASSERT_TRUE(rowOf(r, "recordLimitGB").hint);
    // Hungarian writes the decimal with a comma.
    EXPECT_NE(rowOf(r, "recordLimitGB").hint->find("12,3"), std::string::npos);
    // 12.34 is below 20, so the warning goes away though the size is unchanged.
    m.settings().setRecordLimitGB(20);
    EXPECT_FALSE(rowOf(rows(), "recordLimitGB").alert.value);
}

}  // namespace
}  // namespace tovlin::shell
