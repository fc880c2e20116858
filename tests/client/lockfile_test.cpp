/*
 * Checks the way from a lockfile on disk to a usable LCUClient. parseLockfile splits the text,
 * readLockfile adds the checks on the file itself, and LCUClient::discover picks the file, from
 * TOVLIN_LOCKFILE if that is set and otherwise from the Wine prefixes under the home directory.
 * Bad input at any of these steps gives an empty result. The discovery tests change environment
 * variables, which the whole process shares, so they have to set or clear them before they call
 * discover.
 */
#include "client/lcu_client.h"
#include "client/lockfile.h"

#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace tovlin::client {
namespace {

// Rows that must not parse leave the remaining fields at their defaults, since those are not
// compared.
struct LockfileCase {
    const char* text;
    bool parses;
    std::int32_t pid = 0;
    int port = 0;
    const char* password = "";
};

TEST(Lockfile, ParsingTable) {
    // The fields are name, pid, port, password and protocol, with whitespace around the whole text
    // ignored. Empty pieces do not count, and at least five must remain. Numbers may carry a sign
    // but no inner space, letter or hex prefix; the pid must fit 32 bits and the port must lie in
    // 1 to 65535. Further pieces are ignored.
    const LockfileCase cases[] = {
        {"LeagueClient:4242:51234:s3cr3t:https", true, 4242, 51234, "s3cr3t"},
        {"  LeagueClient:4242:51234:s3cr3t:https\r\n", true, 4242, 51234, "s3cr3t"},
        {"LeagueClient:4242:51234::https", false},            // empty password: four pieces
        {"LeagueClient:4242:51234:pa:ss:https", true, 4242, 51234, "pa"},  // cut at the first ":"
        {"LeagueClient:+42:51234:pw:https", true, 42, 51234, "pw"},
        {"LeagueClient:-7:51234:pw:https", true, -7, 51234, "pw"},
        {"LeagueClient:2147483648:51234:pw:https", false},    // pid beyond 32 bits
        {"LeagueClient:2147483647:65535:pw:https", true, 2147483647, 65535, "pw"},
        {"LeagueClient:1:0:pw:https", false},
        {"LeagueClient:1:65536:pw:https", false},
        {"LeagueClient:1:-80:pw:https", false},
        {"LeagueClient:1:999999999999999999999999999999:pw:https", false},
        {"LeagueClient:1:0x50:pw:https", false},
        {"LeagueClient:1: 80:pw:https", false},
        {"LeagueClient:+:80:pw:https", false},
        {"LeagueClient:12a:80:pw:https", false},
        {"LeagueClient:1:80:pw", false},                      // short
        {"", false},
        {"::::::", false},
        {"garbled \x01\x02 text without fields", false},
        {"a:1:2:p:e:extra:fields", true, 1, 2, "p"},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, as the assertions alone would not tell which text
        // was being parsed.
        SCOPED_TRACE(c.text);
        const auto parsed = parseLockfile(QString::fromUtf8(c.text));
        ASSERT_EQ(parsed.has_value(), c.parses);
        if (!parsed) continue;
        EXPECT_EQ(parsed->pid, c.pid);
        EXPECT_EQ(parsed->port, c.port);
        EXPECT_EQ(parsed->password, QString::fromUtf8(c.password));
    }
}

TEST(Lockfile, FileProblemsGiveNothing) {
    test::TempDir dir;
    EXPECT_FALSE(readLockfile(dir.file(QStringLiteral("missing"))));
    // The text has all five pieces, but the bytes ff fe are not valid UTF-8, so the file is
    // refused before its fields matter.
    EXPECT_FALSE(readLockfile(dir.write(QStringLiteral("utf8"), QByteArray("LeagueClient:1:2:p\xff\xfe:https"))));
    // The start is a valid lockfile and trailing spaces would be trimmed, so the size above
    // lockfileSizeLimit is the only reason to refuse it.
    QByteArray huge = "LeagueClient:1:2:password:https";
    huge.append(QByteArray(lockfileSizeLimit, ' '));
    EXPECT_FALSE(readLockfile(dir.write(QStringLiteral("huge"), huge)));
    EXPECT_FALSE(readLockfile(dir.write(QStringLiteral("short"), "LeagueClient:1:2")));
    EXPECT_FALSE(readLockfile(dir.write(QStringLiteral("port"), "LeagueClient:1:70000:p:https")));
    // A password outside ASCII must come through decoding intact, and the final newline must not
    // disturb the last field.
    const auto good = readLockfile(dir.write(QStringLiteral("good"), "LeagueClient:12:3456:pässword:https\n"));
    ASSERT_TRUE(good);
    EXPECT_EQ(good->password, QStringLiteral("pässword"));
}

TEST(Lockfile, ANamedPipeIsRefusedWithoutWaiting) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("lockfile"));
    // Opening a pipe for reading normally blocks until some process opens it for writing, and
    // nobody does here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    test::LogCapture capture;
    qputenv("TOVLIN_LOCKFILE", path.toUtf8());
    // Discovery runs on its own thread so that a blocked open cannot hang the test, which waits
    // five seconds at most before it steps in.
    auto found = std::async(std::launch::async, [] { return LCUClient::discover().has_value(); });
    if (found.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Opening the writing end releases a reader blocked in open().
        const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        // A non-blocking open for writing fails with -1 when no reader is waiting, so there may be
        // nothing to close.
        if (writer >= 0) ::close(writer);
        ADD_FAILURE() << "discovery waited on the named pipe";
    }
    // get() also waits for the thread to finish, so the variable is cleared only after discovery
    // is done with it.
    EXPECT_FALSE(found.get());
    qunsetenv("TOVLIN_LOCKFILE");
    // The refusal is logged once, with the path and the reason.
    EXPECT_EQ(capture.startingWith("lockfile: ").size(), 1u);
    EXPECT_TRUE(capture.contains("lockfile: " + path.toStdString() + ": not a regular file, no client read from it"));
}

TEST(Lockfile, DiscoverUsesTheNamedLockfile) {
    test::TempDir dir;
    const QString path = dir.write(QStringLiteral("lockfile"), "LeagueClient:99999:51234:s3cr3t:https");
    qputenv("TOVLIN_LOCKFILE", path.toUtf8());
    const auto client = LCUClient::discover();
    ASSERT_TRUE(client);
    EXPECT_EQ(client->port, 51234);
    EXPECT_EQ(client->password, QStringLiteral("s3cr3t"));
    EXPECT_EQ(client->timeout, std::chrono::milliseconds(5000));

    // The file is rewritten under the same path. discover reads it anew and refuses port 0, so the
    // earlier client is not reused.
    dir.write(QStringLiteral("lockfile"), "LeagueClient:1:0:s3cr3t:https");
    EXPECT_FALSE(LCUClient::discover());
    qputenv("TOVLIN_LOCKFILE", dir.file(QStringLiteral("missing")).toUtf8());
    EXPECT_FALSE(LCUClient::discover());
    qunsetenv("TOVLIN_LOCKFILE");
}

TEST(Lockfile, DiscoverLooksInTheWinePrefixes) {
    // With both variables cleared, the search depends on the home directory alone.
    qunsetenv("TOVLIN_LOCKFILE");
    qunsetenv("WINEPREFIX");
    EXPECT_FALSE(LCUClient::discover());  // the test's home holds no client
    test::TempDir home;
    // Kept so that the real value can be put back at the end.
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    home.write(QStringLiteral(".wine/drive_c/Riot Games/League of Legends/lockfile"), "LeagueClient:5:4000:pw:https");
    auto client = LCUClient::discover();
    ASSERT_TRUE(client);
    EXPECT_EQ(client->port, 4000);
    // The Lutris prefix comes first.
    home.write(QStringLiteral("Games/league-of-legends/drive_c/Riot Games/League of Legends/lockfile"),
               "LeagueClient:5:4001:pw:https");
    // The .wine lockfile with port 4000 still exists, so getting 4001 shows that the order of the
    // prefixes decides.
    client = LCUClient::discover();
    ASSERT_TRUE(client);
    EXPECT_EQ(client->port, 4001);
    qputenv("HOME", oldHome);
}

TEST(LCUClientValue, EqualityIgnoresTheTransport) {
    const LCUClient a{1234, QStringLiteral("pw"), std::chrono::milliseconds(5000)};
    LCUClient b = a;
    // The transport is never called here; it is set only to make the two clients differ in that
    // one member.
    b.transport = [](http::Request) -> QCoro::Task<http::Reply> { co_return http::Reply{200, {}, {}}; };
    EXPECT_EQ(a, b);
    // Each of these three differs from the first client in a single field: password, port, then
    // timeout.
    EXPECT_FALSE(a == (LCUClient{1234, std::nullopt, std::chrono::milliseconds(5000)}));
    EXPECT_FALSE(a == (LCUClient{1235, QStringLiteral("pw"), std::chrono::milliseconds(5000)}));
    EXPECT_FALSE(a == (LCUClient{1234, QStringLiteral("pw"), std::chrono::milliseconds(2000)}));
    EXPECT_EQ((LCUClient{2999, std::nullopt, std::chrono::milliseconds(2000)}), (LCUClient{2999, std::nullopt, std::chrono::milliseconds(2000)}));
}

}  // namespace
}  // namespace tovlin::client
