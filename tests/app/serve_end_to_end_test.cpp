// "--serve" run as a process against the League client, OP.GG and static-data stand-ins,
// talked to as a shell would.
#include "peer_environment.h"
#include "serve_peers.h"
#include "serve_process.h"

#include "foundation/date.h"
#include "foundation/json_record.h"
#include "records/match_store.h"
#include "support/fake_static_data.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

namespace tovlin::app {
namespace {

using tovlin::test::FakeStaticData;
using tovlin::test::HttpAnswer;
using tovlin::test::ServeProcess;

// The client in the lobby.
struct ServeEndToEndPeers : tovlin::test::ServePeers {
    // Set on construction, before any process starts, so the first phase the program reads is the
    // lobby.
    ServeEndToEndPeers() { setPhase("Lobby"); }
};

// The state of a snapshot line, or nothing for another line.
std::optional<json::Json> snapshotOf(const QByteArray& line) {
    // The object check has to come before value(), which throws on an array or a plain value.
    const auto value = json::parse(line.toStdString());
    if (!value || !value->is_object() || value->value("t", "") != "snapshot") return std::nullopt;
    return value->at("snapshot");
}

// The message of an error line, or nothing for another line.
std::optional<std::string> errorOf(const QByteArray& line) {
    // An error line without a message gives an empty string and not nothing, so it still counts as
    // an error.
    const auto value = json::parse(line.toStdString());
    if (!value || !value->is_object() || value->value("t", "") != "error") return std::nullopt;
    return value->value("message", "");
}

// The error messages up to and including `last`, skipping snapshots.
std::vector<std::string> errorsUntil(ServeProcess& serve, const std::string& last) {
    // Stops at the first line equal to `last`, so that message must not occur earlier in the run.
    // If it never comes, the loop ends after 30 seconds without a line, and the caller's
    // comparison shows what did arrive.
    std::vector<std::string> seen;
    while (auto line = serve.nextLine(std::chrono::seconds(30))) {
        if (auto message = errorOf(*line)) {
            seen.push_back(*message);
            if (*message == last) break;
        }
    }
    return seen;
}

TEST(ServeMode, SnapshotsFollowTheClientAndTheEndOfInputEndsTheProcess) {
    ServeEndToEndPeers peers;
    // The extra argument after --serve must not keep the mode from starting.
    ServeProcess serve({QStringLiteral("--serve"), QStringLiteral("ignored")}, peers.environment());
    ASSERT_TRUE(serve.started());

    // "snapshot" sorts before "t" among the keys, so a snapshot line can be known by its beginning
    // without being parsed.
    const auto first = serve.nextLineStarting("{\"snapshot\":");
    ASSERT_TRUE(first) << serve.errors().toStdString();
    ASSERT_TRUE(snapshotOf(*first));

    // The model finds the client and shows its phase; a pushed change follows in a round.
    std::optional<json::Json> lobby;
    // Keeps the latest line, whatever it is, for the failure message.
    std::string last = first->toStdString();
    while (auto line = serve.nextLine(std::chrono::seconds(15))) {
        last = line->toStdString();
        lobby = snapshotOf(*line);
        if (lobby && lobby->at("shell").value("phase", "") == "Lobby") break;
        // Without this a snapshot of another phase would stay in `lobby` when the lines run out,
        // and the assertion below would pass on it.
        lobby.reset();
    }
    ASSERT_TRUE(lobby) << "the client's phase never showed: " << last.substr(0, 600) << serve.errors().toStdString();
    // The process is running by now, so the change is pushed as well as set.
    peers.setPhase("ChampSelect", true);
    std::optional<json::Json> select;
    while (auto line = serve.nextLine(std::chrono::seconds(6))) {
        select = snapshotOf(*line);
        if (select && select->at("shell").value("phase", "") == "ChampSelect") break;
        select.reset();
    }
    EXPECT_TRUE(select) << "the pushed phase never showed";

    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);
}

TEST(ServeMode, EveryBadLineGetsOneErrorLineAndTheLoopGoesOn) {
    ServeEndToEndPeers peers;
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    ASSERT_TRUE(serve.nextLineStarting("{\"snapshot\":"));

    // `reason` is the message expected back, and an empty one marks a line that must get no
    // answer.
    struct Case {
        QByteArray line;
        std::string reason;
    };
    // The lines go from broken JSON over sheer size and deep nesting to well-formed messages that
    // are refused for their content. The 100,000 brackets appear twice: alone they are no object,
    // while as the value of "t" they are refused for the type of that field.
    const std::vector<Case> cases = {
        {"{\"t\":", "not a JSON object"},
        {"[1,2]", "not a JSON object"},
        {QByteArray(50 * 1024 * 1024, 'x'), "line too long"},
        {"{\"t\":" + QByteArray(100'000, '['), "wrong type: t"},
        {QByteArray(100'000, '['), "not a JSON object"},
        {"{\"t\":\"\xff\xfe\"}", "unknown message type"},
        {"{\"t\":\"command\",\"do\":\"accept\"}", "accept: no ready check to accept"},
        {"{\"t\":\"command\"}", "unknown command"},
        {"{\"t\":\"http\",\"id\":7}", "http: unknown id 7"},
        {"{\"t\":\"login\",\"state\":\"enabled\"}", "login: not here"},
        {"", ""},  // ignored: no answer
    };
    // Built in the order of sending. Ten of the eleven cases expect an answer, and the closing
    // client line makes eleven messages in all.
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        serve.writeLine(c.line);
        if (!c.reason.empty()) expected.push_back(c.reason);
    }
    // The last line shows the loop still reads after all of them.
    serve.writeLine(R"({"t":"client","running":true})");
    // No other case gives this message, so errorsUntil cannot stop on it too early.
    expected.emplace_back("client: no shell transport here");
    // The lists are compared whole, so a missing answer, a second answer to one line or a changed
    // order all fail.
    EXPECT_EQ(errorsUntil(serve, expected.back()), expected);

    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);
}

// Two commands that must be refused are followed by a third line whose refusal marks the end, so
// everything written before that mark can be sorted and checked.
TEST(ServeMode, AChoiceOfFolderOrAnErasureAnswersOnlyWhenAccepted) {
    ServeEndToEndPeers peers;
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    ASSERT_TRUE(serve.nextLineStarting("{\"snapshot\":"));
    // Refused commands write their refusal and nothing of what an accepted one writes.
    serve.writeLine(R"({"t":"command","do":"eraseAll"})");
    serve.writeLine(R"({"t":"command","do":"setting","key":"loginLaunch","on":true})");
    serve.writeLine(R"({"t":"client","running":false})");
    // Takes lines that are neither an error nor a snapshot, which is where the answer to an
    // accepted command would land.
    std::vector<QByteArray> others;
    std::vector<std::string> errors;
    while (auto line = serve.nextLine(std::chrono::seconds(30))) {
        if (auto message = errorOf(*line)) {
            errors.push_back(*message);
            if (*message == "client: no shell transport here") break;
        } else if (!snapshotOf(*line)) {
            others.push_back(*line);
        }
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"eraseAll: not offered now", "setting: loginLaunch not here",
                                                "client: no shell transport here"}));
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(others.empty()) << others.front().toStdString();
    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);
}

TEST(ServeMode, TheSettingsPageOffersNoEraseAndNoStoredFileIsTouched) {
    ServeEndToEndPeers peers;
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    // What a windowed run left in the same private folders: a store with a game, an OP.GG copy.
    const QString dataFolder = serve.home() + QStringLiteral("/xdg_data_home/Tovlin");
    // One game is enough: the store must still hold exactly this row after the program has ended.
    client::RecentGame game;
    game.championId = 266;
    game.gameId = 7;
    game.queueId = 420;
    game.position = QStringLiteral("top");
    game.duration = 1800;
    game.played = Date::fromUnix(1'765'000'000);
    (void)records::MatchStore::open(dataFolder).mergedRecentGames({game}, QStringLiteral("puuid-a"));
    const QString opggCopy = serve.home() + QStringLiteral("/xdg_cache_home/Tovlin/opgg/16.1.1/answer.txt");
    // Opening a file for writing does not create its folders, so they are made first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(opggCopy).path()));
    {
        // The inner block closes the file at its end, so the text is on disk before the test goes
        // on.
        QFile copy(opggCopy);
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write("kept answer");
    }

    ASSERT_TRUE(serve.nextLineStarting("{\"snapshot\":"));
    serve.writeLine(R"({"t":"command","do":"navigate","page":"settings"})");
    std::optional<json::Json> settings;
    while (auto line = serve.nextLine(std::chrono::seconds(30))) {
        settings = snapshotOf(*line);
        if (settings && settings->contains("settings")) break;
        // Cleared for snapshots without the settings part, so that a value after the loop means
        // the page did show.
        settings.reset();
    }
    ASSERT_TRUE(settings) << "the settings page never showed";
    EXPECT_FALSE(settings->at("settings").contains("erase")) << settings->at("settings").dump();

    // The command is sent although the page offers no such button, so the refusal is tested as
    // well as the missing offer.
    serve.writeLine(R"({"t":"command","do":"eraseAll"})");
    serve.writeLine(R"({"t":"client","running":false})");
    std::vector<QByteArray> others;
    std::vector<std::string> errors;
    while (auto line = serve.nextLine(std::chrono::seconds(30))) {
        if (auto message = errorOf(*line)) {
            errors.push_back(*message);
            if (*message == "client: no shell transport here") break;
        } else if (!snapshotOf(*line)) {
            others.push_back(*line);
        }
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"eraseAll: not offered now", "client: no shell transport here"}));
    EXPECT_TRUE(others.empty()) << others.front().toStdString();
    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);

    // Opened again only after the process has ended, so the count covers everything the program
    // did up to its exit. An erasure would leave no row here.
    const auto rows = records::MatchStore::open(dataFolder).allRows();
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 1U);
    EXPECT_TRUE(QFile::exists(opggCopy));
}

TEST(ServeMode, APartialLastLineIsHandledBeforeTheEnd) {
    ServeEndToEndPeers peers;
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    // This text has no line end; the close that follows is what completes it. The answer about id
    // 3 shows the program handled the rest of its input before ending.
    serve.write(R"({"t":"http","id":3})");
    serve.closeInput();
    EXPECT_EQ(errorsUntil(serve, "http: unknown id 3"), std::vector<std::string>{"http: unknown id 3"});
    EXPECT_EQ(serve.waitForExit(), 0);
}

// The resident memory of a process in KiB (VmRSS in /proc/PID/status); 0 when unknown.
long residentKiB(qint64 pid) {
    // Asks the system about the process from outside, so the program needs no command of its own
    // for it.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    // For "VmRSS:   1234 kB" the first six characters are cut, the spaces trimmed and the part
    // before the next space taken, which gives 1234.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}

// Both ends of the program's standard input and output as named pipes the test holds, so it
// decides when the output is read.
class HeldPipes {
public:
    // Both pipes are made and opened here, before the program starts, because the program is given
    // only their paths.
    HeldPipes() {
        EXPECT_EQ(::mkfifo(m_dir.file(QStringLiteral("in")).toUtf8().constData(), 0600), 0);
        EXPECT_EQ(::mkfifo(m_dir.file(QStringLiteral("out")).toUtf8().constData(), 0600), 0);
        // Held for reading and writing, so the program's opening of either end never waits.
        m_out = ::open(m_dir.file(QStringLiteral("out")).toUtf8().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        // On Linux a pipe opens at once for reading and writing, while a non-blocking open for
        // writing alone fails as long as nobody reads. O_CLOEXEC matters as much: a child that
        // inherited this descriptor would hold its own input open and never see its end.
        m_in = ::open(m_dir.file(QStringLiteral("in")).toUtf8().constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        EXPECT_GE(m_out, 0);
        EXPECT_GE(m_in, 0);
    }
    // The input may already have been closed by the test, which closeInput allows for. Both
    // descriptors are closed before m_dir, a member, is destroyed.
    ~HeldPipes() {
        closeInput();
        if (m_out >= 0) ::close(m_out);
    }
    [[nodiscard]] ServeProcess::Files files() const {
        return {m_dir.file(QStringLiteral("in")), m_dir.file(QStringLiteral("out"))};
    }
    void closeInput() {
        if (m_in >= 0) ::close(m_in);
        // Marks the pipe as closed, so a second call does nothing and cannot close a descriptor
        // number that has since been given to something else.
        m_in = -1;
    }
    // Writes what the pipe takes now; the bytes written.
    std::size_t writeSome(const char* data, std::size_t size) {
        // The pipe does not block: when it is full the call fails at once and counts as 0, and
        // with little room it may take only part. The caller goes on from the returned count.
        const ssize_t n = ::write(m_in, data, size);
        return n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    // Waits up to `within` for room in the input pipe.
    bool waitForRoom(std::chrono::milliseconds within) {
        pollfd fd{m_in, POLLOUT, 0};
        // Only a result of 1 counts as room; a timeout gives 0 and an error -1.
        return ::poll(&fd, 1, static_cast<int>(within.count())) == 1;
    }
    // The whole lines read now (waiting up to `within` for the first bytes).
    std::vector<std::string> readLines(std::chrono::milliseconds within) {
        // The result is not needed: after a timeout the read below finds nothing and the loop ends
        // at once.
        pollfd fd{m_out, POLLIN, 0};
        (void)::poll(&fd, 1, static_cast<int>(within.count()));
        char chunk[65536];
        ssize_t n;
        while ((n = ::read(m_out, chunk, sizeof chunk)) > 0) m_buffer.append(chunk, static_cast<std::size_t>(n));
        std::vector<std::string> lines;
        // Takes out whole lines together with their newline and leaves the rest for the next call:
        // "ab\ncd" gives "ab" and keeps "cd" until its newline arrives.
        for (std::size_t end; (end = m_buffer.find('\n')) != std::string::npos; m_buffer.erase(0, end + 1))
            lines.push_back(m_buffer.substr(0, end));
        return lines;
    }

private:
    tovlin::test::TempDir m_dir;
    // -1 stands for not open, here and for m_out.
    int m_in = -1;
    int m_out = -1;
    // Bytes of a line whose end has not been read yet, carried from one readLines call to the
    // next.
    std::string m_buffer;
};

TEST(ServeMode, AShellThatStopsReadingKeepsTheMemoryBoundedAndLosesNoAnswer) {
    // No peer answers: this test turns no event loop while it writes and reads.
    QProcessEnvironment env;
    for (const char* name : {"TOVLIN_DDRAGON_ROOT", "TOVLIN_CDRAGON_ROOT"})
        env.insert(QString::fromLatin1(name), QStringLiteral("http://127.0.0.1:1/"));
    env.insert(QStringLiteral("TOVLIN_OPGG_URL"), QStringLiteral("http://127.0.0.1:1/mcp"));
    // Under the address sanitizer freed memory is held back for a while; the resident size
    // should show only what is kept.
    const QString asan = qEnvironmentVariable("ASAN_OPTIONS");
    // Options already set are kept and the new one is added after a colon, where it overrides an
    // earlier value: "a=1" becomes "a=1:quarantine_size_mb=1".
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("quarantine_size_mb=1"));
    HeldPipes pipes;
    ServeProcess serve({QStringLiteral("--serve")}, env, tovlin::test::programPath(), pipes.files());
    ASSERT_TRUE(serve.started());
    bool snapshot = false;
    // At most 300 reads of 100 ms each, so about 30 seconds while nothing arrives.
    for (int i = 0; i < 300 && !snapshot; ++i)
        for (const std::string& line : pipes.readLines(std::chrono::milliseconds(100)))
            snapshot = snapshot || line.starts_with(R"({"snapshot":)");
    ASSERT_TRUE(snapshot);
    // Taken after the first snapshot, so the memory used for starting up does not count as growth.
    // An unknown size reads as 0 and ends the test below, since no difference could be trusted.
    const long before = residentKiB(serve.pid());
    ASSERT_GT(before, 0);

    // 600,000 two-byte lines, each refused with a 44-byte answer, while nobody reads: the
    // program stops taking input, so the pipe stays full (all kept, they would take 70 MiB).
    constexpr std::size_t lines = 600'000;
    // 600,000 lines of two bytes make 1,200,000 bytes, built ahead so that writing can resume at
    // any offset.
    const std::string input = [] {
        std::string text;
        for (std::size_t i = 0; i < lines; ++i) text += "x\n";
        return text;
    }();
    std::size_t written = 0;
    while (written < input.size()) {
        written += pipes.writeSome(input.data() + written, input.size() - written);
        // Three seconds without room are taken as the sign that the program has stopped reading.
        // Part of the input is then still unsent and goes out further down.
        if (written < input.size() && !pipes.waitForRoom(std::chrono::seconds(3))) break;
    }
    // Measured while the answers are still unread, which is when a growing backlog would show.
    const long held = residentKiB(serve.pid());
    EXPECT_LT(written, input.size()) << "the whole input was taken while no answer was read";
    // The limit is 48 MiB of growth, below the 70 MiB that keeping everything would take.
    EXPECT_LT(held - before, 48 * 1024) << "resident " << before << " KiB, then " << held << " KiB";

    // Read again: every line is answered, none dropped, and the end of input ends the program.
    std::size_t answers = 0;
    // `idle` counts reads in a row that bring no line. A hundred of them, about ten seconds, end
    // the loop, so a lost answer makes the test fail and not hang.
    for (int idle = 0; answers < lines && idle < 100;) {
        // Writing and reading take turns in one thread, which works because neither end blocks. A
        // blocking write could wait for a program that is itself waiting for its answers to be
        // read.
        if (written < input.size()) written += pipes.writeSome(input.data() + written, input.size() - written);
        // Reached on every turn once all is sent; the repeated calls do nothing.
        if (written == input.size()) pipes.closeInput();
        const std::vector<std::string> got = pipes.readLines(std::chrono::milliseconds(100));
        idle = got.empty() ? idle + 1 : 0;
        // Only this exact text counts. Snapshots that come in between reset `idle` but do not
        // raise the number of answers.
        for (const std::string& line : got)
            if (line == R"({"message":"not a JSON object","t":"error"})") ++answers;
    }
    EXPECT_EQ(answers, lines);
    // Needed when the loop gave up before all the input was sent: the pipe is then still open, and
    // the program would wait for more.
    pipes.closeInput();
    EXPECT_EQ(serve.waitForExit(std::chrono::seconds(30)), 0);
}

TEST(ServeMode, APreviewWithoutASceneIsAUsageError) {
    ServeProcess serve({QStringLiteral("--serve"), QStringLiteral("--preview")});
    ASSERT_TRUE(serve.started());
    // 64 is the usual exit code for a command line used wrongly (EX_USAGE), so a caller can tell
    // it from a failure while running.
    EXPECT_EQ(serve.waitForExit(), 64);
    EXPECT_TRUE(serve.errors().startsWith("usage: --preview <scene>; scenes: "));
}

TEST(ServeMode, EachPreviewSceneOpensOnItsPhaseAndPage) {
    FakeStaticData staticData;
    staticData.serveFixtures();
    QProcessEnvironment env;
    tovlin::test::pointAtStaticData(env, staticData);
    // An empty `parts` means that only the phase and the page are checked for that scene.
    struct Scene {
        const char* name;
        const char* phase;
        const char* page;
        std::vector<const char*> parts;  // besides "shell"
    };
    // The values describe the first snapshot of a scene, not where it leads: "ready-check" is
    // expected to open in Matchmaking, with the lobby shown.
    const std::vector<Scene> scenes{
        {"lobby", "Lobby", "live", {"lobby"}},
        {"draft", "ChampSelect", "live", {}},
        {"build", "ChampSelect", "live", {}},
        {"aram", "ChampSelect", "live", {}},
        {"game", "InProgress", "live", {"game"}},
        {"home", "None", "live", {"home"}},
        {"aftergame", "EndOfGame", "live", {}},
        {"coach", "None", "coach", {}},
        {"mayhem", "ChampSelect", "live", {}},
        {"swiftplay", "Lobby", "live", {"lobby"}},
        {"draft-ban", "ChampSelect", "live", {}},
        {"draft-mine", "ChampSelect", "live", {}},
        {"draft-full", "ChampSelect", "live", {}},
        {"lobby-full", "Lobby", "live", {"lobby"}},
        {"draft-all", "ChampSelect", "live", {}},
        {"draft-error", "ChampSelect", "live", {}},
        {"ready-check", "Matchmaking", "live", {"lobby"}},
    };
    for (const Scene& scene : scenes) {
        // Adds the scene's name to every failure inside this turn of the loop.
        SCOPED_TRACE(scene.name);
        ServeProcess serve({QStringLiteral("--serve"), QStringLiteral("--preview"), QString::fromLatin1(scene.name)},
                           env);
        ASSERT_TRUE(serve.started());
        const auto line = serve.nextLineStarting("{\"snapshot\":", std::chrono::seconds(20));
        ASSERT_TRUE(line) << serve.errors().toStdString();
        const auto snapshot = snapshotOf(*line);
        ASSERT_TRUE(snapshot);
        EXPECT_EQ(snapshot->at("shell").value("phase", ""), scene.phase);
        EXPECT_EQ(snapshot->at("shell").value("page", ""), scene.page);
        for (const char* part : scene.parts) EXPECT_TRUE(snapshot->contains(part)) << part;
        serve.closeInput();
        EXPECT_EQ(serve.waitForExit(), 0);
    }
}

TEST(ServeMode, AnUnknownPreviewSceneIsAUsageError) {
    ServeProcess serve({QStringLiteral("--serve"), QStringLiteral("--preview"), QStringLiteral("nope")});
    ASSERT_TRUE(serve.started());
    EXPECT_EQ(serve.waitForExit(), 64);
    const QByteArray errors = serve.errors();
    // The list of scenes has to begin with lobby, and the check below wants ready-check at its
    // end, so a scene added at either end of the list means changing this test.
    EXPECT_TRUE(errors.startsWith("usage: --preview <scene>; scenes: lobby, ")) << errors.toStdString();
    EXPECT_TRUE(errors.endsWith("ready-check\n")) << errors.toStdString();
}

}  // namespace
}  // namespace tovlin::app
