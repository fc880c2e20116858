// A Claude Code tool that ignores SIGTERM and never ends, started for a game review through
// the shell's commands: quitting the program ("--serve" at the end of its input,
// "--shell-child" on SIGTERM) leaves no process of the tool's group behind.
#include "serve_peers.h"
#include "serve_process.h"
#include "shell_layout.h"

#include "foundation/json_record.h"
#include "support/coro_test.h"
#include "support/fake_claude.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

namespace tovlin::app {
namespace {

using json::Json;
using tovlin::test::FakeClaude;
using tovlin::test::ServeProcess;
using namespace std::chrono_literals;

constexpr std::int64_t gameId = 7400000000;  // the newest game of the fixture's history

// The League client with a summoner, a history and the newest game's detail and timeline.
struct Peers : tovlin::test::ServePeers {
    Peers() {
        routeHistory();
        routeOwnGame(gameId);
        setPhase("None");
    }
};

// The tool: it ignores SIGTERM, leaves a helper in its group that ignores it too, and never
// writes an answer.
FakeClaude stubbornClaude() {
    return FakeClaude(QStringLiteral(
        "trap '' TERM\n"
        "sh -c 'echo $$ > \"$0/gpid\"; exec sleep 300' \"$d\" &\n"
        "while :; do sleep 0.05; done"));
}

qint64 pidIn(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return f.readAll().trimmed().toLongLong();
}

// The processes, zombies aside, whose process group is `group`.
std::vector<qint64> groupMembers(qint64 group) {
    std::vector<qint64> members;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/") + name + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray text = stat.readAll();
        const qsizetype close = text.lastIndexOf(')');
        if (close < 0) continue;
        const QList<QByteArray> fields = text.mid(close + 2).split(' ');
        if (fields.size() >= 3 && fields[0] != "Z" && fields[2].toLongLong() == group) members.push_back(name.toLongLong());
    }
    return members;
}

// The refusal of one command, or nothing when it was taken: a marker line after it tells.
std::optional<std::string> refusal(ServeProcess& serve, Json fields, int marker) {
    fields["t"] = "command";
    serve.writeLine(QByteArray::fromStdString(fields.dump()));
    serve.writeLine(QByteArray::fromStdString(R"({"t":"http","id":)" + std::to_string(marker) + "}"));
    const std::string end = "http: unknown id " + std::to_string(marker);
    std::optional<std::string> refused;
    while (const auto line = serve.nextLine(30s)) {
        const auto value = json::parse(line->toStdString());
        if (!value || !value->is_object() || value->value("t", "") != "error") continue;
        const std::string message = value->value("message", "");
        if (message == end) return refused;
        refused = message;
    }
    return std::string("no answer");
}

// Sends the command until it is taken (the page it needs may still be loading).
bool taken(ServeProcess& serve, const Json& fields, int& marker) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto refused = refusal(serve, fields, ++marker);
        if (!refused) return true;
        if (*refused == "no answer") return false;
        (void)serve.nextLine(500ms);  // a round later
    }
    return false;
}

// Starts the review of the newest game through the shell's commands; the tool's group.
std::optional<qint64> startReview(ServeProcess& serve, const FakeClaude& fake) {
    int marker = 0;
    if (!tovlin::test::installClaude(fake, serve.home())) return std::nullopt;
    for (const Json& command : {Json{{"do", "setting"}, {"key", "coach"}, {"value", "claude"}},
                                Json{{"do", "navigate"}, {"page", "profile"}},
                                Json{{"do", "profileTab"}, {"value", "matches"}},
                                Json{{"do", "openMatch"}, {"game", gameId}}, Json{{"do", "analyse"}}}) {
        if (!taken(serve, command, marker)) {
            ADD_FAILURE() << "not taken: " << command.dump() << serve.errors().toStdString();
            return std::nullopt;
        }
    }
    if (!tovlin::test::spinUntil([&] { return pidIn(fake.file(QStringLiteral("gpid"))) > 0; }, 30s)) return std::nullopt;
    return pidIn(fake.file(QStringLiteral("pid")));
}

// Kills what a failed test left of the group.
struct GroupReaper {
    qint64 group = 0;
    ~GroupReaper() {
        if (group > 0) ::kill(static_cast<pid_t>(-group), SIGKILL);
    }
};

TEST(CoachQuit, TheEndOfInputOfTheServerEndsAToolThatIgnoresSigterm) {
    Peers peers;
    const FakeClaude fake = stubbornClaude();
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    const auto group = startReview(serve, fake);
    ASSERT_TRUE(group);
    GroupReaper reaper{*group};
    EXPECT_FALSE(groupMembers(*group).empty());

    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(30s), 0);
    EXPECT_EQ(groupMembers(*group), std::vector<qint64>{}) << "left after the program ended";
}

TEST(CoachQuit, SigtermToTheShellChildEndsAToolThatIgnoresIt) {
    tovlin::test::ShellLayout layout;
    ASSERT_TRUE(layout.ready());
    Peers peers;
    const FakeClaude fake = stubbornClaude();
    ServeProcess child(layout.childArguments(), peers.environment(), layout.shell());
    ASSERT_TRUE(child.started());
    const auto group = startReview(child, fake);
    ASSERT_TRUE(group);
    GroupReaper reaper{*group};
    const auto pid = tovlin::test::childOf(child.pid());
    ASSERT_TRUE(pid);

    ASSERT_EQ(::kill(*pid, SIGTERM), 0);
    EXPECT_EQ(child.waitForExit(30s), 0);
    EXPECT_EQ(groupMembers(*group), std::vector<qint64>{}) << "left after the program ended";
}

}  // namespace
}  // namespace tovlin::app
