// The recordings size limit and folder notices on real folders, the screen-capture access
// and the blocked text.
#include "model/gameflow_seam.h"
#include "model/recordings_seam.h"
#include "model_rig.h"

#include "model/record_limit.h"
#include "support/coro_test.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <limits>

namespace tovlin::model {
namespace {

// A recordings folder holding one sparse file of `bytes`.
class RecordLimit : public ::testing::Test {
protected:
    // The limit of 10 GB is counted in decimal units, 10'000'000'000 bytes. Shell notices are
    // switched on because without them a full folder is measured but not counted.
    void SetUp() override {
        folder = rig.dir.file(QStringLiteral("Recordings"));
        ASSERT_TRUE(QDir().mkpath(folder));
        rig.settings->setRecordFolder(folder);
        rig.settings->setRecordLimitGB(10);
        rig.model().setShellNotices(true);
    }
    // Opening for reading and writing creates the file if needed, and the resize both grows and
    // shrinks it, so one test can call this several times. A failed assertion leaves only this
    // helper, not the test that called it.
    void sizeTo(qint64 bytes) {
        QFile file(folder + QStringLiteral("/game.mp4"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(bytes));
    }
    void measure() { ASSERT_TRUE(tovlin::test::runTask(rig.model().recordings().measureRecordings())); }

    test::ModelRig rig;
    QString folder;
};

TEST_F(RecordLimit, ExactlyTheLimitCountsOneNoticeUntilItDropsBelowAndRisesAgain) {
    TovlinModel& m = rig.model();
    // Being equal to the limit already counts as reached. The first measurement counts a notice
    // and stores the mark in the settings; the second finds the mark and stays quiet.
    sizeTo(10'000'000'000);
    measure();
    EXPECT_EQ(m.recordings().recordingsBytes(), 10'000'000'000);
    EXPECT_EQ(m.recordings().fullNotices(), 1);
    EXPECT_TRUE(rig.settings->recordLimitNotified());
    measure();
    EXPECT_EQ(m.recordings().fullNotices(), 1);

    // One byte below the limit clears the mark without counting anything, and that is what lets
    // the next rise count as the second notice.
    sizeTo(9'999'999'999);
    measure();
    EXPECT_FALSE(rig.settings->recordLimitNotified());
    EXPECT_EQ(m.recordings().fullNotices(), 1);
    sizeTo(10'000'000'001);
    measure();
    EXPECT_EQ(m.recordings().fullNotices(), 2);
}

TEST_F(RecordLimit, LimitMarkedReachedInAnEarlierRunDoesNotCountAgain) {
    // The mark lives in the settings, while the count belongs to the model and starts at 0.
    // Setting the mark before the first measurement therefore stands for a limit reached in an
    // earlier run.
    rig.settings->setRecordLimitNotified(true);
    sizeTo(20'000'000'000);
    measure();
    EXPECT_EQ(rig.model().recordings().fullNotices(), 0);
    EXPECT_TRUE(rig.settings->recordLimitNotified());
}

TEST_F(RecordLimit, WindowedInterfaceCountsNothingAndStoresNothing) {
    TovlinModel& m = rig.model();
    m.setShellNotices(false);
    sizeTo(20'000'000'000);
    measure();
    EXPECT_EQ(m.recordings().recordingsBytes(), 20'000'000'000);  // measured all the same
    EXPECT_EQ(m.recordings().fullNotices(), 0);
    // The mark stays clear because no notice was counted; storing it here would keep a later
    // notice from counting.
    EXPECT_FALSE(rig.settings->recordLimitNotified());
}

TEST_F(RecordLimit, LimitOfZeroOrBelowIsNeverReached) {
    TovlinModel& m = rig.model();
    // A single byte is already more than a limit of zero or below would allow if it were taken as
    // a plain number of bytes, so the zero count shows that such a setting turns the limit off.
    sizeTo(1);
    for (int gb : {0, -5}) {
        rig.settings->setRecordLimitGB(gb);
        measure();
        EXPECT_EQ(m.recordings().fullNotices(), 0) << gb;
        EXPECT_FALSE(rig.settings->recordLimitNotified()) << gb;
    }
    rig.settings->setRecordLimitGB(std::numeric_limits<int>::max());
    // No real file can have this size, so the measured value is set directly and the check is
    // called by itself; measuring again would replace it with the one byte on disk. The limit is
    // 2147483647 times 1'000'000'000, about 2.1e18, which still fits in 64 bits.
    tovlin::model::test::RecordingsSeam::recordingsBytes(m.recordings()).set(std::numeric_limits<std::int64_t>::max());
    m.recordings().checkRecordLimit();
    EXPECT_EQ(m.recordings().fullNotices(), 1);  // the largest setting still fits and is reached
}

TEST(RecordLimitBytes, MultipliesWithoutOverflow) {
    // The largest count of gigabytes that fits is 9'223'372'036. One more would give
    // 9'223'372'037'000'000'000, above the 64-bit maximum of 9'223'372'036'854'775'807, and has to
    // come back empty instead of wrapping round.
    constexpr std::int64_t maxGb = std::numeric_limits<std::int64_t>::max() / 1'000'000'000;
    const struct {
        std::int64_t gigabytes;
        std::optional<std::int64_t> bytes;
    } cases[] = {
        {10, 10'000'000'000},
        {1, 1'000'000'000},
        {0, std::nullopt},
        {-1, std::nullopt},
        {maxGb, maxGb * 1'000'000'000},
        {maxGb + 1, std::nullopt},
        {std::numeric_limits<std::int64_t>::max(), std::nullopt},
        {std::numeric_limits<std::int64_t>::min(), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(recordLimitBytes(c.gigabytes), c.bytes) << c.gigabytes;
}

// The folder check at the start of champion select.
struct FolderCase {
    const char* name;
    bool shellNotices;
    bool preview;
    bool recordGames;
    bool usable;          // the chosen folder exists
    bool emptySetting;    // the default folder
    bool phaseMovesOn;    // the phase is no longer champion select when the check ends
    int notices;
};

TEST(RecordFolder, UnusableFolderCountsOneNoticeOnlyWhenEverythingStillHolds) {
    // The first row is the only one that counts a notice, and every other row differs from it in
    // exactly one flag. A condition dropped from the check thus shows up in the row named after
    // it.
    const FolderCase cases[] = {
        {"unusable", true, false, true, false, false, false, 1},
        {"usable", true, false, true, true, false, false, 0},
        {"default folder", true, false, true, false, true, false, 0},
        {"windowed", false, false, true, false, false, false, 0},
        {"preview", true, true, true, false, false, false, 0},
        {"not recording", true, false, false, false, false, false, 0},
        {"phase moved on", true, false, true, false, false, true, 0},
    };
    for (const FolderCase& c : cases) {
        test::ModelRig rig;
        TovlinModel& m = rig.model();
        // The path is only a name at this point; unless the case creates it below, the chosen
        // folder doesn't exist and is unusable.
        const QString folder = rig.dir.file(QStringLiteral("chosen"));
        if (c.usable) {
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        rig.settings->setRecordFolder(c.emptySetting ? QString() : folder);
        rig.settings->setRecordGames(c.recordGames);
        m.setShellNotices(c.shellNotices);
        m.setPreview(c.preview);
        // A fast check may end before checkRecordFolder returns, so the moved-on phase is set
        // first: only the phase at the check's end counts.
        test::phaseOf(m).set(c.phaseMovesOn ? QStringLiteral("InProgress") : QStringLiteral("ChampSelect"));
        m.recordings().checkRecordFolder();
        // A notice that is expected can be waited for, but one that must not come gives nothing to
        // wait on.
        if (c.notices > 0) {
            EXPECT_TRUE(tovlin::test::spinUntil([&] { return m.recordings().folderNotices() == c.notices; })) << c.name;
        }
        // The pending events are handled in the first case as well, so that a second notice would
        // be seen by the exact comparison.
        tovlin::test::drainEvents();
        EXPECT_EQ(m.recordings().folderNotices(), c.notices) << c.name;
    }
}

TEST(RecordingAccess, RefreshTakesWhatScreenCaptureAnswers) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    rig.settings->setRecordGames(true);
    // With no screen capture at all the permission is unknown, which is a third state beside true
    // and false, and only a known false produces the blocked text.
    m.functions.screenCapture.reset();
    m.recordings().refreshRecordingAccess();
    EXPECT_FALSE(m.recordings().recordPermitted().has_value());
    EXPECT_FALSE(m.recordings().recordDisplay().has_value());
    EXPECT_FALSE(m.recordings().recordingBlockedText().has_value()) << "no access at all is not a missing permission";

    bool permitted = false;
    // The permission is captured by reference, so assigning the variable later changes the answer,
    // though the model sees it only at the next refresh. The last member is left empty, which
    // counts as no missing module.
    m.functions.screenCapture = ScreenCapture{[&] { return permitted; }, [] {}, [] {
        return std::optional<std::pair<int, int>>(std::pair{2560, 1440});
    }, {}};
    m.recordings().refreshRecordingAccess();
    EXPECT_EQ(m.recordings().recordPermitted(), std::optional<bool>(false));
    EXPECT_EQ(m.recordings().recordDisplay(), std::optional<Display>(Display{2560, 1440}));
    EXPECT_EQ(m.recordings().recordingBlockedText(), std::optional<QString>(QStringLiteral("Recording needs an X11 or XWayland display: Settings › Recording")));
    // The text is built when it is asked for, so a change of language shows without a refresh.
    rig.settings->setLang(Lang::hu);
    EXPECT_EQ(m.recordings().recordingBlockedText(), std::optional<QString>(QStringLiteral("A felvételhez X11- vagy XWayland-kijelző kell: Beállítások › Felvétel")));
    rig.settings->setLang(Lang::en);
    EXPECT_FALSE(m.recordings().recordMediaMissing());

    // A missing media module is named as the cause, and only while capture is refused.
    bool mediaMissing = true;
    m.functions.screenCapture->mediaMissing = [&] { return mediaMissing; };
    m.recordings().refreshRecordingAccess();
    EXPECT_TRUE(m.recordings().recordMediaMissing());
    EXPECT_EQ(m.recordings().recordingBlockedText(), std::optional<QString>(QStringLiteral("Recording needs its media module: Settings › Recording")));
    // The module is still reported missing here, yet the mark clears, because a granted permission
    // means that nothing is blocked.
    permitted = true;
    m.recordings().refreshRecordingAccess();
    EXPECT_FALSE(m.recordings().recordMediaMissing());
    permitted = false;
    mediaMissing = false;
    m.recordings().refreshRecordingAccess();
    EXPECT_FALSE(m.recordings().recordMediaMissing());
    // No refresh follows, and the stored permission is still false: the text disappears because
    // recording is switched off.
    rig.settings->setRecordGames(false);
    EXPECT_FALSE(m.recordings().recordingBlockedText().has_value());

    // Without the native interface, or in a preview, nothing is asked.
    permitted = true;
    m.setNativeParts(false);
    m.recordings().refreshRecordingAccess();
    EXPECT_EQ(m.recordings().recordPermitted(), std::optional<bool>(false));
    m.setNativeParts(true);
    m.setPreview(true);
    // A size other than the stored 2560 by 1440 shows that the preview did read the display.
    m.functions.screenCapture->display = [] { return std::optional<std::pair<int, int>>(std::pair{3840, 2160}); };
    m.recordings().refreshRecordingAccess();
    EXPECT_EQ(m.recordings().recordPermitted(), std::optional<bool>(false));
    // A preview reads the screen's mode alone, and keeps it when none is known.
    EXPECT_EQ(m.recordings().recordDisplay(), std::optional<Display>(Display{3840, 2160}));
    m.functions.screenCapture->display = [] { return std::optional<std::pair<int, int>>(); };
    m.recordings().refreshRecordingAccess();
    EXPECT_EQ(m.recordings().recordDisplay(), std::optional<Display>(Display{3840, 2160}));
    // With the preview off and the native interface back on, the same refresh takes over the
    // granted permission, so the earlier refusals came from those two switches.
    m.setPreview(false);
    m.recordings().refreshRecordingAccess();
    EXPECT_EQ(m.recordings().recordPermitted(), std::optional<bool>(true));
}

}  // namespace
}  // namespace tovlin::model
