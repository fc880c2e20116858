/*
 * Checks how recording files are named from start time and game id, and how a free name is
 * reserved on disk. Names use local time, so the tests pin the time zone before formatting
 * anything.
 */
#include "recording/recording_names.h"

#include "support/qt_print.h"
#include "support/temp_dir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <ctime>

namespace tovlin::recording {
namespace {

// Runs with the given time zone, restoring the previous one.
class TimeZone {
public:
    // The old value is saved before it is overwritten. tzset() makes the C library pick up the
    // change.
    explicit TimeZone(const char* zone) : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        ::tzset();
    }
    ~TimeZone() {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        ::tzset();
    }

private:
    QByteArray m_old;
    // Kept apart from m_old because qgetenv returns an empty array both for an unset and for an
    // empty variable.
    bool m_had;
};

// 2025-03-14 21:05:09 UTC
const Date march14 = Date::fromUnix(1741986309);

TEST(RecordingNames, BaseNameFromLocalStartTimeAndGameId) {
    TimeZone utc("UTC");
    EXPECT_EQ(fileName(march14, std::nullopt), QStringLiteral("2025-03-14_21-05-09"));
    // The fraction is cut, not rounded: 9.9 seconds still gives 09.
    EXPECT_EQ(fileName(Date{march14.sinceReference + 0.9}, 7223456789), QStringLiteral("2025-03-14_21-05-09_7223456789"));
    TimeZone budapest("Europe/Budapest");
    // Budapest is one hour ahead of UTC on this date, so 21 becomes 22.
    EXPECT_EQ(fileName(march14, 5), QStringLiteral("2025-03-14_22-05-09_5"));
}

TEST(RecordingNames, SidecarBesideTheVideo) {
    EXPECT_EQ(sidecarPathOf(QStringLiteral("/r/2025-03-14_21-05-09_5.mp4")), QStringLiteral("/r/2025-03-14_21-05-09_5.json"));
    EXPECT_EQ(sidecarPathOf(QStringLiteral("/r/B (2).mp4")), QStringLiteral("/r/B (2).json"));
}

TEST(RecordingNames, TwoRecordingsOfOneSecondGetTheirOwnNames) {
    TimeZone utc("UTC");
    test::TempDir dir;
    const QString first = reserveVideo(dir.path(), march14, std::nullopt);
    // The same arguments give another name because the first call left an empty file behind, which
    // holds the name.
    const QString second = reserveVideo(dir.path(), march14, std::nullopt);
    EXPECT_EQ(first, dir.file(QStringLiteral("2025-03-14_21-05-09.mp4")));
    EXPECT_EQ(second, dir.file(QStringLiteral("2025-03-14_21-05-09 (2).mp4")));
    // A sidecar left by an earlier recording (its video deleted) keeps its name as well.
    dir.write(QStringLiteral("2025-03-14_21-05-09_8.json"), "{}");
    // No video has this name, yet the leftover sidecar alone pushes the new one to (2); otherwise
    // both would share one .json path.
    EXPECT_EQ(reserveVideo(dir.path(), march14, 8), dir.file(QStringLiteral("2025-03-14_21-05-09_8 (2).mp4")));
    EXPECT_EQ(QFileInfo(first).size(), 0);
}

}  // namespace
}  // namespace tovlin::recording
