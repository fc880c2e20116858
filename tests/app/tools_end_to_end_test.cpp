// The program's diagnostic tools run as a process against the League client stand-in.
#include "program_run.h"
#include "support/fake_league_client.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <QDir>

namespace tovlin::app {
namespace {

using tovlin::test::FakeLeagueClient;
using tovlin::test::HttpAnswer;

QProcessEnvironment toolsEndToEndClientEnvironment(const FakeLeagueClient& fake) {
    QProcessEnvironment env;
    env.insert(QStringLiteral("TOVLIN_LOCKFILE"), fake.lockfilePath());
    env.insert(QStringLiteral("TOVLIN_CLIENT_CA"), FakeLeagueClient::testRootPath());
    return env;
}

TEST(ProbeTool, PrintsPhaseAndPageRoom) {
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    // The phase is a bare JSON string, so the body needs its own quotation marks.
    fake.route("GET", "/lol-gameflow/v1/gameflow-phase", HttpAnswer::json("\"ChampSelect\""));
    fake.route("GET", "/lol-perks/v1/inventory", HttpAnswer::json(R"({"canAddCustomPage":true,"ownedPageCount":2})"));
    // The extra word must not change the result.
    const auto run = tovlin::test::runProgram({QStringLiteral("--probe"), QStringLiteral("extra")}, toolsEndToEndClientEnvironment(fake));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(run.out), QStringLiteral("phase: ChampSelect \u00B7 canAddCustomPage: true\n"));
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // The password never shows.
    EXPECT_FALSE(run.out.contains(fake.password()->toUtf8()));
}

TEST(ProbeTool, ControlCharactersFromTheClientAreShownEscaped) {
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    // In a raw string the escapes reach the program as JSON text, and its parser turns them into a
    // real NUL and ESC. Printed as they are, ESC[2J would clear a terminal.
    fake.route("GET", "/lol-gameflow/v1/gameflow-phase", HttpAnswer::json(R"("Champ\u0000Select\u001b[2J")"));
    fake.route("GET", "/lol-perks/v1/inventory", HttpAnswer::json(R"({"canAddCustomPage":false,"ownedPageCount":2})"));
    const auto run = tovlin::test::runProgram({QStringLiteral("--probe")}, toolsEndToEndClientEnvironment(fake));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    // The doubled backslashes stand for visible text: the control characters come out as escapes
    // with upper-case digits. The bytes C2 B7 are the middle dot in UTF-8.
    EXPECT_EQ(run.out, QByteArray("phase: Champ\\u0000Select\\u001B[2J \xC2\xB7 canAddCustomPage: false\n"));
}

TEST(ProbeTool, FailedReadsShowAsQuestionMarks) {
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    // The two marks have different causes: the phase has no route and its request fails, while the
    // inventory answers without the wanted field. Neither changes the exit status.
    fake.route("GET", "/lol-perks/v1/inventory", HttpAnswer::json(R"({"ownedPageCount":2})"));
    const auto run = tovlin::test::runProgram({QStringLiteral("--probe")}, toolsEndToEndClientEnvironment(fake));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(run.out), QStringLiteral("phase: ? \u00B7 canAddCustomPage: ?\n"));
}

TEST(ProbeTool, WithoutALockfile) {
    QProcessEnvironment env;
    env.insert(QStringLiteral("TOVLIN_LOCKFILE"), QStringLiteral("/nonexistent/tovlin-test/lockfile"));
    // Both tools treat an absent client as a normal answer, with status 0.
    for (const auto& args : {QStringList{QStringLiteral("--probe")}, QStringList{QStringLiteral("--events"), QStringLiteral("1")}}) {
        const auto run = tovlin::test::runProgram(args, env);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, QByteArray("League client not running\n")) << args.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(EventsTool, SummarisesWhatTheClientPushed) {
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    // Push once the program has subscribed.
    QTimer poll;
    // The timer fires every 20 ms, so this flag keeps the events from being sent again, which
    // would change the counts below. An event sent before the subscription would be missed.
    bool pushed = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (pushed || fake.subscriptionCount() == 0) return;
        pushed = true;
        // The two phases differ in value but share path, type and data form, so the summary joins
        // them into one line with a count of 2.
        fake.sendEvent(QStringLiteral("/lol-gameflow/v1/gameflow-phase"), QStringLiteral("Update"), QByteArray("\"ChampSelect\""));
        fake.sendEvent(QStringLiteral("/lol-gameflow/v1/gameflow-phase"), QStringLiteral("Update"), QByteArray("\"Lobby\""));
        // The team member lacks cellId, which gives the line that names myTeam.0.cellId as the
        // place where decoding stops.
        fake.sendEvent(QStringLiteral("/lol-champ-select/v1/session"), QStringLiteral("Update"),
                       QByteArray(R"({"localPlayerCellId":1,"myTeam":[{"team":1}],"theirTeam":[],"actions":[]})"));
        fake.sendEvent(QStringLiteral("/lol-lobby/v2/lobby"), QStringLiteral("Delete"), std::nullopt);
        // This path is the one that counts under events of other paths and gets no line of its
        // own.
        fake.sendEvent(QStringLiteral("/lol-lobby/v2/lobby/members"), QStringLiteral("Update"), QByteArray("[]"));
        // The object has 14 keys and the summary lists the first ten, a to j. The event still
        // decodes, although state is not among the keys shown.
        fake.sendEvent(QStringLiteral("/lol-matchmaking/v1/ready-check"), QStringLiteral("Update"),
                       QByteArray(R"({"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"i":9,"j":10,"k":11,"l":12,"m":13,"state":"InProgress"})"));
        // Broken text and an array that is no event must be counted as frames without ending the
        // connection, since the event after them has to arrive too.
        fake.sendText("not json");
        fake.sendText("[0,1,2,3]");
        // An event in a binary frame is read like one in a text frame.
        fake.sendBinary(R"([8,"OnJsonApiEvent",{"uri":"/lol-gameflow/v1/session","eventType":"Create","data":{"phase":"Lobby"}}])");
    });
    poll.start(20);

    // The timer needs a running event loop in this thread, so the pushes happen while runProgram
    // waits for the process.
    const auto run = tovlin::test::runProgram({QStringLiteral("--events"), QStringLiteral("2")}, toolsEndToEndClientEnvironment(fake));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(pushed);
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("OnJsonApiEvent \u00B7 2 s"));
    // The socket is closed after the two seconds; a loaded machine may take longer to see it close.
    const auto head = QRegularExpression(QStringLiteral("^handshake 101 \u00B7 subprotocol: wamp \u00B7 ended after ([0-9]+) s: "
                                                        "EventSocketError [0-9]+ \u00B7 "))
                          .match(lines[1]);
    ASSERT_TRUE(head.hasMatch()) << lines[1].toStdString();
    EXPECT_GE(head.captured(1).toInt(), 2);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" \u00B7 1 events of other paths"))) << lines[1].toStdString();
    const QStringList kinds = lines.mid(2);
    // Lines come in text order and not by arrival: champ-select was sent third and stands first.
    // The counts add up to 8, which with the one event of another path makes the 9 frames sent.
    // The empty last entry comes from the final line feed.
    EXPECT_EQ(kinds, (QStringList{
                         QStringLiteral("  1\u00D7 event OnJsonApiEvent \u00B7 uri /lol-champ-select/v1/session \u00B7 Update \u00B7 data: actions,localPlayerCellId,myTeam,theirTeam \u00B7 DOES NOT DECODE at myTeam.0.cellId"),
                         QStringLiteral("  2\u00D7 event OnJsonApiEvent \u00B7 uri /lol-gameflow/v1/gameflow-phase \u00B7 Update \u00B7 data: not an object \u00B7 decodes"),
                         QStringLiteral("  1\u00D7 event OnJsonApiEvent \u00B7 uri /lol-gameflow/v1/session \u00B7 Create \u00B7 data: phase \u00B7 decodes"),
                         QStringLiteral("  1\u00D7 event OnJsonApiEvent \u00B7 uri /lol-lobby/v2/lobby \u00B7 Delete \u00B7 data: not an object \u00B7 a Delete (the GET's 404)"),
                         QStringLiteral("  1\u00D7 event OnJsonApiEvent \u00B7 uri /lol-matchmaking/v1/ready-check \u00B7 Update \u00B7 data: a,b,c,d,e,f,g,h,i,j \u00B7 decodes"),
                         QStringLiteral("  1\u00D7 frame: WAMP 0, 4 fields"),
                         QStringLiteral("  1\u00D7 frame: not WAMP JSON"),
                         QString(),
                     }))
        << run.out.toStdString();
    // The first message must be the WAMP subscribe call, code 5, for this one topic.
    EXPECT_EQ(fake.received().value(0), QStringLiteral("[5,\"OnJsonApiEvent\"]"));
}

// A socket that cannot be opened listened to nothing: the summary comes, and the run fails.
TEST(EventsTool, ARefusedHandshakeStillWaitsAndSummarisesThenFails) {
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    QTemporaryDir dir;
    QFile lockfile(dir.filePath(QStringLiteral("lockfile")));
    ASSERT_TRUE(lockfile.open(QIODevice::WriteOnly));
    // The fields are name, process id, port, password and protocol. The port is the real one, so
    // the connection succeeds and only the password causes the refusal. The test's own process id
    // names a process that is surely running.
    lockfile.write("LeagueClient:" + QByteArray::number(QCoreApplication::applicationPid()) + ':' +
                   QByteArray::number(fake.port()) + ":wrong-password:https");
    // Closing writes out the buffered text before the program reads the file.
    lockfile.close();
    QProcessEnvironment env = toolsEndToEndClientEnvironment(fake);
    // This replaces the lockfile path set by the helper and keeps its certificate setting.
    env.insert(QStringLiteral("TOVLIN_LOCKFILE"), lockfile.fileName());

    const auto run = tovlin::test::runProgram({QStringLiteral("--events"), QStringLiteral("1")}, env);
    ASSERT_TRUE(run.finished);
    // Status 1 sets this apart from a missing client, which ends with 0.
    EXPECT_EQ(run.exitCode, 1);
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << run.out.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("OnJsonApiEvent \u00B7 1 s"));
    // A handshake of 0 and no subprotocol show that the socket never opened.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^handshake 0 \u00B7 subprotocol: none \u00B7 ended after [0-9]+ s: "
                                                  "EventSocketError [0-9]+ \u00B7 0 events of other paths$"))
                    .match(lines[1])
                    .hasMatch())
        << lines[1].toStdString();
    EXPECT_EQ(fake.subscriptionCount(), 0);
}

TEST(ProcessEntry, ABadOptionIsAUsageError) {
    const auto run = tovlin::test::runProgram({QStringLiteral("--bogus")});
    ASSERT_TRUE(run.finished);
    // Status 64 is the usual code for a usage error. The text goes to standard error, so standard
    // output stays empty for callers that read it.
    EXPECT_EQ(run.exitCode, 64);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err, QByteArray("usage: tovlin [--test CHAMPION [POSITION [MODE [hu [pro]]]] | --probe | --events [seconds] | "
                                  "--player NAME#TAG REGION | --otp CHAMPION POSITION [REGION] | --preview <scene>]\n"));

    // A scene name that does not exist counts as a usage error too.
    const auto preview = tovlin::test::runProgram({QStringLiteral("--preview"), QStringLiteral("nowhere")});
    EXPECT_EQ(preview.exitCode, 64);
}

TEST(ProcessEntry, TheWindowedPreviewLooksForTheSameFixturesAsTheServedOne) {
    // The build's own fixtures are found: no usage error, the window stays open until closed.
    QProcessEnvironment offscreen;
    // These settings let the window open without a display or graphics hardware.
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    offscreen.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    const auto found = tovlin::test::runProgram({QStringLiteral("--preview"), QStringLiteral("lobby")}, offscreen,
                                                std::chrono::milliseconds{3000});
    // Running into the 3 second limit is the success here, since a preview that works does not end
    // by itself. The two checks on standard error rule out a window that stays open without its
    // content.
    EXPECT_FALSE(found.finished) << found.err.toStdString();
    EXPECT_FALSE(found.err.contains("--preview:")) << found.err.toStdString();
    EXPECT_FALSE(found.err.contains("did not load")) << found.err.toStdString();

    QProcessEnvironment env;
    const QString missing = QDir::tempPath() + QStringLiteral("/tovlin-no-such-preview-folder");
    env.insert(QStringLiteral("TOVLIN_PREVIEW_DIR"), missing);
    const auto moved = tovlin::test::runProgram({QStringLiteral("--preview"), QStringLiteral("lobby")}, env);
    EXPECT_EQ(moved.exitCode, 64);
    // The message must name the folder from the variable, which shows that the setting replaced
    // the built-in place.
    EXPECT_EQ(moved.err, (QStringLiteral("--preview: no fixtures at ") + missing + QLatin1Char('\n')).toUtf8());
}

}  // namespace
}  // namespace tovlin::app
