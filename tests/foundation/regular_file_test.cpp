/*
 * Checks that readRegularFile returns the whole content of a regular file and a failure reason for
 * a pipe, a missing path, an oversized file or an unfollowed link. Each test builds what it needs
 * in its own temporary folder.
 */
#include "foundation/regular_file.h"

#include "support/temp_dir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace tovlin::files {
namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is closed when `file` goes out of scope, so the bytes are written out by the time
    // the helper returns.
    file.write(bytes);
}

TEST(RegularFile, ReadsARegularFileWhole) {
    test::TempDir dir;
    writeFile(dir.file(QStringLiteral("a")), "hello");
    const auto result = readRegularFile(dir.file(QStringLiteral("a")));
    ASSERT_TRUE(result.bytes.has_value());
    EXPECT_EQ(*result.bytes, "hello");
}

TEST(RegularFile, ANamedPipeIsRefusedWithoutBlocking) {
    test::TempDir dir;
    const QString pipe = dir.file(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A plain blocking open of a pipe for reading waits for a writer, and none ever comes here, so
    // the test would hang.
    const auto result = readRegularFile(pipe);
    EXPECT_FALSE(result.bytes.has_value());
    EXPECT_EQ(result.failure, ReadFailure::notRegular);
}

TEST(RegularFile, MissingTooLargeAndLinkCases) {
    test::TempDir dir;
    EXPECT_EQ(readRegularFile(dir.file(QStringLiteral("none"))).failure, ReadFailure::missing);

    writeFile(dir.file(QStringLiteral("big")), QByteArray(11, 'x'));
    EXPECT_EQ(readRegularFile(dir.file(QStringLiteral("big")), {.maxBytes = 10}).failure, ReadFailure::tooLarge);
    // The bound is inclusive: 11 bytes fail against 10 but pass against 11.
    EXPECT_TRUE(readRegularFile(dir.file(QStringLiteral("big")), {.maxBytes = 11}).bytes.has_value());

    ASSERT_EQ(::symlink(QFile::encodeName(dir.file(QStringLiteral("big"))).constData(),
                        QFile::encodeName(dir.file(QStringLiteral("link"))).constData()), 0);
    EXPECT_TRUE(readRegularFile(dir.file(QStringLiteral("link"))).bytes.has_value());
    // The link's target is a regular file, but with following turned off the link itself is
    // judged.
    EXPECT_EQ(readRegularFile(dir.file(QStringLiteral("link")), {.followLinks = false}).failure, ReadFailure::notRegular);
}

}  // namespace
}  // namespace tovlin::files
