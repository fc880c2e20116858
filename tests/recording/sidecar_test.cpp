/*
 * Checks the JSON sidecar of a recording at two levels: encoding and decoding in memory, and
 * writing and reading on disk. The codec tests fix the text form and which input is refused; the
 * file tests fix that a write replaces the old content and that a read gives nothing for a path it
 * cannot use. Reads that might block run on their own thread with a time limit. A failed decode or
 * read is an empty result, while a failed write throws FileError.
 */
#include "recording/sidecar.h"

#include "recording/file_error.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>

namespace tovlin::recording {
namespace {

using Kind = Marker::Kind;

TEST(Sidecar, RoundTripsEveryField) {
    // The first number is above 2,147,483,647 and would not fit a signed 32-bit integer. The
    // markers cover ally as true, false and unset, which must stay three different values.
    const Sidecar full{4242424242, Date{764000000.25}, 103, 1834.5,
                       {{Kind::kill, 75.5, 60, std::nullopt}, {Kind::dragon, 600, 585, true}, {Kind::turret, 700, 685, false},
                        {Kind::death, 1, 0, std::nullopt}, {Kind::assist, 2, 1, std::nullopt}, {Kind::multikill, 3, 2, std::nullopt},
                        {Kind::baron, 4, 3, true}, {Kind::herald, 5, 4, std::nullopt}}};
    EXPECT_EQ(decodeSidecar(encodeSidecar(full)), full);
    const Sidecar bare{std::nullopt, Date{1}, std::nullopt, std::nullopt, {}};
    EXPECT_EQ(decodeSidecar(encodeSidecar(bare)), bare);
    // Unset fields are left out of the text, not written as null. The keys come in alphabetical
    // order, and a whole number is written without a decimal part.
    EXPECT_EQ(encodeSidecar(bare), QByteArray(R"({"markers":[],"start":1})"));
}

TEST(Sidecar, AFinishedSidecarWithOneAssist) {
    const Sidecar sidecar{77, Date{760000000.5}, 103, 1800, {{Kind::assist, 130, 100, std::nullopt}}};
    const QByteArray text = encodeSidecar(sidecar);
    EXPECT_FALSE(text.contains(' '));
    const auto parsed = json::parse(text.toStdString());
    ASSERT_TRUE(parsed);
    std::vector<std::string> keys;
    for (const auto& [key, value] : parsed->items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"championId", "duration", "gameId", "markers", "start"}));
    const auto& marker = (*parsed)["markers"][0];
    // Three keys mean that an unset ally is left out of the marker as well.
    EXPECT_EQ(marker.size(), 3u);
    EXPECT_EQ(marker["kind"], "assist");
    EXPECT_EQ((*parsed)["start"], 760000000.5);  // seconds since 2001-01-01
}

TEST(Sidecar, ReadingIsStrictAboutShapeAndLenientAboutOrderNullsAndExtras) {
    // start and markers are required, and so are kind, time and gameTime in a marker; null does
    // not count as a value for the required ones tried here. Optional fields may be null. Types
    // are not converted: "1" is no number, 1.5 is no gameId, true is no time and 1 is no ally. One
    // bad marker refuses the whole text.
    const struct {
        const char* text;
        bool readable;
    } cases[] = {
        {R"({"start":1,"markers":[]})", true},
        {R"({"markers":[{"gameTime":2,"time":3,"kind":"kill"}],"start":1.5,"gameId":9})", true},
        {R"({"start":1,"markers":[],"gameId":null,"championId":null,"duration":null,"extra":{"x":[1]}})", true},
        {R"({"start":1,"markers":[{"kind":"dragon","time":3,"gameTime":2,"ally":null}]})", true},
        {R"({"markers":[]})", false},
        {R"({"start":null,"markers":[]})", false},
        {R"({"start":1})", false},
        {R"({"start":1,"markers":null})", false},
        {R"({"start":1,"markers":[{"kind":"pentakill","time":3,"gameTime":2}]})", false},
        {R"({"start":1,"markers":[{"kind":"kill","time":3}]})", false},
        {R"({"start":1,"markers":[{"time":3,"gameTime":2}]})", false},
        {R"({"start":"1","markers":[]})", false},
        {R"({"start":1,"markers":[],"gameId":"12"})", false},
        {R"({"start":1,"markers":[],"gameId":1.5})", false},
        {R"({"start":1,"markers":[{"kind":"kill","time":true,"gameTime":2}]})", false},
        {R"({"start":1,"markers":[{"kind":"dragon","time":3,"gameTime":2,"ally":1}]})", false},
        {R"({"start":1,"markers":{}})", false},
        {R"([])", false},
        {R"("start")", false},
        {R"({"start":1,"markers":[])", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeSidecar(QByteArray(c.text)).has_value(), c.readable) << c.text;
    const auto nullAlly = decodeSidecar(R"({"start":1,"markers":[{"kind":"dragon","time":3,"gameTime":2,"ally":null}]})");
    ASSERT_TRUE(nullAlly);
    EXPECT_FALSE(nullAlly->markers.at(0).ally);
}

TEST(Sidecar, WritesReplaceTheWholeFile) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("a.json"));
    Sidecar sidecar{1, Date{2}, std::nullopt, std::nullopt, {{Kind::kill, 3, 4, std::nullopt}}};
    writeSidecar(path, sidecar);
    EXPECT_EQ(readSidecar(path), sidecar);
    // The second content is shorter than the first: dropping the marker saves more than the
    // duration adds. Overwriting without cutting the file would leave old bytes at the end and
    // break the JSON.
    sidecar.duration = 99;
    sidecar.markers.clear();
    writeSidecar(path, sidecar);
    EXPECT_EQ(readSidecar(path), sidecar);
    // Hidden files are included in the listing, so a temporary file left behind by a write would
    // show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.json")});
    // Writing does not create missing folders, it throws. Reading a missing file is an ordinary
    // case and gives an empty result.
    EXPECT_THROW(writeSidecar(dir.file(QStringLiteral("no/such/folder/a.json")), sidecar), FileError);
    EXPECT_FALSE(readSidecar(dir.file(QStringLiteral("missing.json"))));
}

// What a sidecar of a long game holds at most: a marker for each of hundreds of events, every
// number at its longest, each objective with its side.
Sidecar longGame(int markers) {
    // The digits matter more than the values: a long fraction, a sign and an exponent make each
    // number's text long. ally comes from a comparison, so it is true or false and is written for
    // each marker: marker 0 is a turret with true, marker 1 a multikill with false.
    Sidecar s{4242424242424242, Date{-123456789.123456789}, 4242424242, 98765.43210987654, {}};
    for (int i = 0; i < markers; ++i)
        s.markers.push_back({i % 2 ? Kind::multikill : Kind::turret, -1.2345678901234567e-300, 98765.43210987654, i % 3 == 0});
    return s;
}

TEST(SidecarRead, AReadableSidecarOfAVeryLongGameIsFarBelowTheCap) {
    test::TempDir dir;
    const Sidecar sidecar = longGame(2000);
    const QString path = dir.write(QStringLiteral("long.json"), encodeSidecar(sidecar));
    // With 2000 markers the file must stay below a fiftieth of the limit, so a change to the
    // format or to sidecarMaxBytes that eats up this margin fails here.
    EXPECT_LT(QFileInfo(path).size() * 50, sidecarMaxBytes) << QFileInfo(path).size();
    // Comparing for equality also requires the long fractions to come back from the text
    // unchanged.
    EXPECT_EQ(readSidecar(path), sidecar);
}

TEST(SidecarRead, WhatIsNoRegularFileOrTooLargeIsUnreadableAtOnce) {
    test::TempDir dir;
    const QString fifo = dir.file(QStringLiteral("fifo.json"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.file(QStringLiteral("zero.json"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString folder = dir.file(QStringLiteral("folder.json"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // A valid sidecar of 200 MB: an unknown key is ignored, so only its size makes it unreadable.
    const QString huge = dir.file(QStringLiteral("huge.json"));
    {
        // The inner block closes the file, so its buffered bytes are on disk before the size is
        // checked. 200 blocks of 1,048,576 bytes make 209,715,200, above the 200,000,000 asked for
        // below.
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"start":1,"markers":[],"pad":")");
        const QByteArray block(1 << 20, 'x');
        for (int i = 0; i < 200; ++i) ASSERT_EQ(file.write(block), block.size());
        file.write(R"("})");
    }
    ASSERT_GT(QFileInfo(huge).size(), 200'000'000);
    const QString linked = dir.file(QStringLiteral("linked.json"));
    const QString good = dir.write(QStringLiteral("good.json"), encodeSidecar(longGame(3)));
    ASSERT_TRUE(QFile::link(good, linked));

    // Each read on a thread of its own, so a read that blocks fails the test instead of
    // hanging it; the pipe is opened for writing afterwards to let such a read go.
    for (const QString& path : {fifo, zero, folder, huge}) {
        SCOPED_TRACE(path.toStdString());
        // path is captured by value, so the thread does not depend on the loop variable.
        auto read = std::async(std::launch::async, [path] { return readSidecar(path); });
        const bool ended = read.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        if (!ended && path == fifo) {
            // O_NONBLOCK makes this fail at once if no reader waits. It has to come before the
            // assertion, because leaving the loop body destroys the future, and that waits for the
            // thread.
            const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
        }
        ASSERT_TRUE(ended) << "the read did not end";
        EXPECT_FALSE(read.get());
    }
    // Refusing links outright would be too strict: what the link leads to decides, so the link to
    // /dev/zero fails and this one is read.
    EXPECT_EQ(readSidecar(linked), longGame(3)) << "a link to a regular file is followed";
}

}  // namespace
}  // namespace tovlin::recording
