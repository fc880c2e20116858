/*
 * Exercises the log writer at three levels: appending to and rotating a file by size, escaping and
 * stamping a single line, and the whole path from log() to the file on disk. The LogFile tests
 * call appendToLog directly on a path in their own temporary folder. The FileLog tests go through
 * log() and clearLog(), so they call flush() before reading what was written. File logging is a
 * switch shared by the whole process, which the fixture turns on before each of its tests and off
 * again afterwards.
 */
#include "foundation/log.h"

#include "foundation/paths.h"

#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <thread>

namespace tovlin {
namespace {

constexpr std::uint64_t limit = logging::sizeLimit;

// A file that cannot be opened gives the same empty array as an empty file, so a test that must
// tell the two apart has to check existence as well.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A sparse file of `size` bytes.
void makeFileOfSize(const QString& path, qint64 size) {
    QFile file(path);
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(size));
}

QByteArray tail(const QString& path, qint64 bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Only the last bytes are read, so a file as large as the limit is not loaded whole. `bytes`
    // must not exceed the file's size, or the offset turns negative.
    file.seek(file.size() - bytes);
    return file.readAll();
}

TEST(LogFile, AFileAtTheLimitGetsTheLineAppended) {
    test::TempDir dir;
    const QString file = dir.file(QStringLiteral("tovlin.log"));
    makeFileOfSize(file, static_cast<qint64>(limit));
    logging::appendToLog("line\n", file, limit);
    // The size is judged before the write: a file of exactly the limit still takes the five bytes
    // of "line\n" and ends up past it.
    EXPECT_EQ(QFileInfo(file).size(), static_cast<qint64>(limit) + 5);
    EXPECT_EQ(tail(file, 5), QByteArray("line\n"));
    EXPECT_FALSE(QFileInfo::exists(logging::rotatedPath(file)));
}

TEST(LogFile, AFileOverTheLimitRotatesAndReplacesTheOldCopy) {
    test::TempDir dir;
    const QString file = dir.file(QStringLiteral("tovlin.log"));
    const QString rotated = dir.file(QStringLiteral("tovlin.1.log"));
    EXPECT_EQ(logging::rotatedPath(file), rotated);
    // These 18 bytes must be gone after the rotation; the size check on the rotated file below
    // fails if they survive.
    dir.write(QStringLiteral("tovlin.1.log"), "older rotated copy");
    makeFileOfSize(file, static_cast<qint64>(limit) + 1);
    logging::appendToLog("fresh\n", file, limit);
    EXPECT_EQ(contents(file), QByteArray("fresh\n"));
    EXPECT_EQ(QFileInfo(rotated).size(), static_cast<qint64>(limit) + 1);
    // One current file and one rotated copy: the older copy is replaced, not moved on to a further
    // name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST(LogFile, AMissingFileIsCreatedWithTheLine) {
    test::TempDir dir;
    const QString file = dir.file(QStringLiteral("tovlin.log"));
    logging::appendToLog("first\n", file, limit);
    // The second call finds the file already there and must add to it rather than start it afresh.
    logging::appendToLog("second\n", file, limit);
    EXPECT_EQ(contents(file), QByteArray("first\nsecond\n"));
}

TEST(LogFile, RotatedNameReplacesOnlyTheFilesExtension) {
    EXPECT_EQ(logging::rotatedPath(QStringLiteral("/a/Logs/Tovlin/tovlin.log")), QStringLiteral("/a/Logs/Tovlin/tovlin.1.log"));
    // The dot in the folder name "a.b" must not be taken for the start of an extension; a name
    // without one gets ".1.log" added whole.
    EXPECT_EQ(logging::rotatedPath(QStringLiteral("/a.b/tovlin")), QStringLiteral("/a.b/tovlin.1.log"));
    EXPECT_EQ(logging::logFilePath(), paths::logs() + QStringLiteral("/tovlin.log"));
}

TEST(LogLine, LineBreaksAndControlCharactersAreEscaped) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"plain text", "plain text"},
        {"", ""},
        {"a\nb", "a\\nb"},
        {"a\r\nb\n", "a\\r\\nb\\n"},
        {"tab\there", "tab\\there"},
        {"bell\a, escape\x1b[2J, nul" + std::string(1, '\0') + "end", "bell\\x07, escape\\x1b[2J, nul\\x00end"},
        {"delete\x7f", "delete\\x7f"},
        {"next line\u0085here", "next line\\u0085here"},
        {"line\u2028para\u2029end", "line\\u2028para\\u2029end"},
        {"Fiú \u00e9\u2026 \u202e", "Fiú \u00e9\u2026 \u202e"},
        {"cut at the end \xc2", "cut at the end \xc2"},
    };
    for (const auto& [message, escaped] : cases) EXPECT_EQ(logging::escapeMessage(message), escaped);

    test::LogCapture capture;
    // Text with a line break and a time stamp of its own must stay one message, so that it cannot
    // pass for a second entry.
    log("200 from client\n2026-01-01T00:00:00.000Z forged line");
    EXPECT_EQ(capture.messages(),
              std::vector<std::string>{"200 from client\\n2026-01-01T00:00:00.000Z forged line"});
}

TEST(LogLine, TimeStampIsUtcWithMilliseconds) {
    const QRegularExpression format(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$)"));
    const std::string stamp = logging::timeStamp();
    EXPECT_TRUE(format.match(QString::fromStdString(stamp)).hasMatch()) << stamp;
    const QDateTime when = QDateTime::fromString(QString::fromStdString(stamp), Qt::ISODateWithMs);
    ASSERT_TRUE(when.isValid());
    // Local time written with a Z would miss by the zone's offset, far more than these five
    // seconds, wherever that offset is not zero.
    EXPECT_LE(std::abs(when.msecsTo(QDateTime::currentDateTimeUtc())), 5000);
}

// The writer's file under the test's private logs folder.
class FileLog : public testing::Test {
protected:
    // Logging goes on before the clear, because clearLog() creates no file while it is off. The
    // flush makes sure the clear is done before the test body starts.
    void SetUp() override {
        logging::setFileLogging(true);
        clearLog();
        logging::flush();
    }
    void TearDown() override {
        logging::flush();
        logging::setFileLogging(false);
    }
    static QString file() { return logging::logFilePath(); }
    static QList<QByteArray> lines() {
        QList<QByteArray> out = contents(file()).split('\n');
        // "a\nb\n" splits into "a", "b" and an empty piece after the last break, which is dropped.
        // An empty file gives a single empty piece and so no lines.
        if (!out.isEmpty() && out.back().isEmpty()) out.pop_back();
        return out;
    }
};

TEST_F(FileLog, EveryThreadsLinesArriveWholeAndInOrder) {
    constexpr int threads = 8;
    constexpr int perThread = 250;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([t] {
            // The break before "next" has to be escaped, or one call would show up as two lines
            // and upset the count.
            for (int n = 0; n < perThread; ++n) log("worker " + std::to_string(t) + " line " + std::to_string(n) + "\nnext");
        });
    for (auto& w : workers) w.join();
    logging::flush();

    const QRegularExpression format(
        QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z worker (\d+) line (\d+)\\nnext$)"));
    // Holds the line number expected next from each worker, starting at 0. Workers may interleave
    // freely, but the numbers of any one of them must run from 0 to 249 without a gap.
    std::map<int, int> next;
    const auto all = lines();
    EXPECT_EQ(all.size(), threads * perThread);
    for (const QByteArray& line : all) {
        const QRegularExpressionMatch match = format.match(QString::fromUtf8(line));
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        const int t = match.captured(1).toInt();
        EXPECT_EQ(match.captured(2).toInt(), next[t]++) << line.toStdString();
    }
    for (int t = 0; t < threads; ++t) EXPECT_EQ(next[t], perThread);
}

TEST_F(FileLog, ClearLeavesAnEmptyFileAndNoRotatedCopy) {
    log("before");
    logging::flush();
    ASSERT_EQ(lines().size(), 1);
    // A single short line does not trigger a rotation, so the rotated copy is made by hand.
    QFile rotated(logging::rotatedPath(file()));
    ASSERT_TRUE(rotated.open(QIODevice::WriteOnly));
    rotated.write("old");
    rotated.close();

    clearLog();
    logging::flush();
    EXPECT_TRUE(QFileInfo(file()).isFile());
    EXPECT_EQ(QFileInfo(file()).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(logging::rotatedPath(file())));

    // Also when the file is missing; lines after the clear land in the new file.
    QFile::remove(file());
    clearLog();
    log("after");
    logging::flush();
    ASSERT_EQ(lines().size(), 1);
    EXPECT_TRUE(lines().front().endsWith(" after"));
}

TEST(LogFileOff, NothingIsCreatedWhenFileLoggingIsOff) {
    logging::setFileLogging(false);
    // Earlier tests may have left the logs folder behind; with it removed, finding it at the end
    // means that one of the calls below created it.
    QDir(paths::logs()).removeRecursively();
    test::LogCapture capture;
    log("only to the sink");
    clearLog();
    logging::flush();
    EXPECT_EQ(capture.messages(), std::vector<std::string>{"only to the sink"});
    EXPECT_FALSE(QFileInfo::exists(paths::logs()));
}

}  // namespace
}  // namespace tovlin
