// The build, player and one-trick tools run as a process against the static-data and OP.GG
// stand-ins, on private cache folders.
#include "peer_environment.h"
#include "program_run.h"
#include "tool_rig.h"

#include "support/qt_print.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tovlin::app {
namespace {

using test::ToolRig;

// Keeps the raw process result beside the split output, so that a failed check can show the output
// as it came.
struct ToolRun {
    tovlin::test::ProgramRun run;
    QStringList lines;  // standard output without its last line feed
};

// Runs the program with the stand-ins' addresses and the cache folder inside the rig's folder.
ToolRun runTool(ToolRig& rig, const QStringList& arguments) {
    QProcessEnvironment env;
    tovlin::test::pointAtStaticData(env, rig.staticData);
    tovlin::test::pointAtOpgg(env, rig.mcp.url());
    // On Linux, Qt takes the cache location from this variable. Pointing it into the rig's
    // temporary folder gives each test an empty cache of its own.
    env.insert(QStringLiteral("XDG_CACHE_HOME"), rig.dir.file(QStringLiteral("cache")));
    ToolRun r{tovlin::test::runProgram(arguments, env), {}};
    QString out = QString::fromUtf8(r.run.out);
    // EXPECT is used because ASSERT needs a function that returns void. Removing exactly one line
    // feed keeps split from adding an empty last element, while blank lines printed by the tool
    // itself stay visible.
    EXPECT_TRUE(out.endsWith(QLatin1Char('\n'))) << out.toStdString();
    out.chop(1);
    r.lines = out.split(QLatin1Char('\n'));
    return r;
}

// The program adds its own Tovlin folder below the cache home, so the path must include it.
QString cacheFolder(const ToolRig& rig, const char* name) {
    return rig.dir.file(QStringLiteral("cache/Tovlin/") + QString::fromUtf8(name));
}

// One script serves all three tools. The player lookup and the one-trick build both call
// lol_list_summoner_matches, so the player's name decides: Name belongs to the lookup, the other
// three to the leaderboard.
ToolRig::Script services() {
    return [](const std::string& tool, const json::Json& a) -> std::optional<std::string> {
        if (tool == "lol_get_champion_analysis") return tovlin::test::fixture(QStringLiteral("opgg/analysis_ahri_mid.txt")).toStdString();
        if (tool == "lol_get_summoner_profile") return test::appFixture("profile.txt");
        if (tool == "lol_list_champion_leaderboard") return test::appFixture("leaderboard_ahri.txt");
        if (tool == "lol_list_summoner_matches") {
            const std::string name = a["game_name"];
            if (name == "Name") return test::appFixture("matches_tier.txt");
            if (name == "Foxy") return test::appFixture("matches_foxy.txt");
            if (name == "Nine Tails") return test::appFixture("matches_nine_tails.txt");
            if (name == "Aram Only") return test::appFixture("matches_aram_only.txt");
        }
        return std::nullopt;
    };
}

TEST(ToolReports, BuildPrintout) {
    ToolRig rig(services());
    const auto r = runTool(rig, {QStringLiteral("--test"), QStringLiteral("Ahri"), QStringLiteral("mid")});
    // The exit code means nothing for a process that did not end, so this check stops the test
    // first.
    ASSERT_TRUE(r.run.finished);
    EXPECT_EQ(r.run.exitCode, 0);
    EXPECT_TRUE(r.run.err.isEmpty()) << r.run.err.toStdString();
    // The size is asserted before any line is read by index.
    ASSERT_EQ(r.lines.size(), 8) << r.run.out.toStdString();
    // The first line ends with the measured request time, which changes from run to run. It is
    // matched by pattern, with two decimals required, and the other seven lines are compared
    // exactly.
    static const QRegularExpression first(QStringLiteral("^Ahri mid \\[ranked\\] · 30120 games · 53\\.2% · OP\\.GG \\d+\\.\\d\\ds$"));
    EXPECT_TRUE(first.match(r.lines[0]).hasMatch()) << r.lines[0].toStdString();
    // Repeated entries are kept and not merged: Adaptive Force and Health Potion both appear
    // twice. The last line stops inside a word because the printout cuts the item text short.
    EXPECT_EQ(r.lines.mid(1),
              (QStringList{
                  QStringLiteral("runes:   Domination / Sorcery: Electrocute, TasteOfBlood, Eyeball Collection, TreasureHunter, "
                                 "Manaflow Band, Transcendence, Adaptive Force, Adaptive Force, Health Scaling"),
                  QStringLiteral("spells:  D Flash, F Ignite"),
                  QStringLiteral("starter: Doran's Ring, Health Potion, Health Potion"),
                  QStringLiteral("core:    Luden's Companion › Sorcerer's Shoes › Shadowflame   boots: Sorcerer's Shoes"),
                  QStringLiteral("skills:  max Q > W > E, start Q E W"),
                  QStringLiteral("combos:  Combo 0 | Combo 1 | Combo 2 | Combo 3 | Combo 4 | Combo 5 | Flash charm"),
                  QStringLiteral("first item text: Luden's Companion stores charges over time. Damaging an enemy champion with an "
                                 "ability spends every charge to deal bonus magic damage to the target and to nearb"),
              }));
    // The application's caches, in the platform's cache folder.
    EXPECT_TRUE(QDir(cacheFolder(rig, "ddragon") + QStringLiteral("/15.24.1/en_US")).exists());
    // This tool does keep OP.GG answers on disk, in a folder per game version. OneTrickBuild below
    // expects the opposite.
    EXPECT_FALSE(QDir(cacheFolder(rig, "opgg") + QStringLiteral("/15.24.1")).isEmpty());
}

TEST(ToolReports, PlayerLookup) {
    ToolRig rig(services());
    const auto r = runTool(rig, {QStringLiteral("--player"), QStringLiteral("Name#TAG"), QStringLiteral("EUW")});
    ASSERT_TRUE(r.run.finished);
    EXPECT_EQ(r.run.exitCode, 0);
    EXPECT_TRUE(r.run.err.isEmpty()) << r.run.err.toStdString();
    // The raw profile spans several lines, so it is split the same way as the output before the
    // two closing lines are added.
    QStringList wanted = QString::fromStdString(test::appFixture("profile.txt")).split(QLatin1Char('\n'));
    wanted << QStringLiteral("parsed: GOLD II 47 LP, 60-52 · 112 ranked games · 3 champions · pro: -")
           << QStringLiteral("recent ranked solo/duo games' average rank: GOLD I");
    EXPECT_EQ(r.lines, wanted);
}

TEST(ToolReports, OneTrickBuild) {
    ToolRig rig(services());
    const auto r = runTool(rig, {QStringLiteral("--otp"), QStringLiteral("Ahri"), QStringLiteral("mid"), QStringLiteral("EUW")});
    ASSERT_TRUE(r.run.finished);
    EXPECT_EQ(r.run.exitCode, 0);
    EXPECT_TRUE(r.run.err.isEmpty()) << r.run.err.toStdString();
    // This is the same report that the in-process test expects, here after passing through
    // standard output as UTF-8.
    EXPECT_EQ(r.lines, (QStringList{
                           QStringLiteral("Ahri mid EUW · 2 players · 7 games · 4 wins · thin"),
                           QStringLiteral("items:    Luden's Companion, Shadowflame, Archangel's Staff"),
                           QStringLiteral("boots:    Sorcerer's Shoes"),
                           QStringLiteral("spells:   Flash + Ignite"),
                           QStringLiteral("keystone: Electrocute (Domination / Sorcery) 5/7"),
                       }));
    EXPECT_FALSE(QDir(cacheFolder(rig, "opgg")).exists());  // no OP.GG disk cache
    // Leaving out the OP.GG cache does not affect static data, which is still saved.
    EXPECT_TRUE(QDir(cacheFolder(rig, "ddragon") + QStringLiteral("/15.24.1/en_US")).exists());
}

// Without the services: one failure line each, status 0, nothing on standard error.
TEST(ToolReports, FailureLinesWithoutTheServices) {
    // An empty line means that the exact error text is left open, and only its form is checked.
    struct Case {
        QStringList arguments;
        QString line;
    };
    // The lookup gets as far as the OP.GG request, whose error text is not fixed here. The name
    // without a hash gives the usage line even with both services away. The one-trick build
    // reports static data, which it needs first.
    const std::vector<Case> cases = {
        {{QStringLiteral("--test"), QStringLiteral("Ahri"), QStringLiteral("mid")},
         QStringLiteral("error: cannot load from the network and no saved version")},
        {{QStringLiteral("--player"), QStringLiteral("Name#TAG"), QStringLiteral("EUW")}, QString()},
        {{QStringLiteral("--player"), QStringLiteral("NameTAG"), QStringLiteral("EUW")}, QStringLiteral("usage: --player NAME#TAG REGION")},
        {{QStringLiteral("--otp"), QStringLiteral("Ahri"), QStringLiteral("mid")}, QStringLiteral("error: the OTP build failed (StaticDataError)")},
    };
    for (const auto& c : cases) {
        ToolRig rig(services());
        // The server stops before the program starts, so no request can slip through. Its address
        // is still used below, now with nobody listening.
        rig.staticData.stop();
        QProcessEnvironment env;
        env.insert(QStringLiteral("TOVLIN_DDRAGON_ROOT"), rig.staticData.root().toString());
        // A closed loopback port: the request fails at once.
        env.insert(QStringLiteral("TOVLIN_OPGG_URL"), rig.staticData.root().toString() + QStringLiteral("mcp"));
        // runTool would point the program at the rig's MCP server, which is still running, so the
        // program is started directly with its own environment.
        const auto run = tovlin::test::runProgram(c.arguments, env);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        const QString out = QString::fromUtf8(run.out);
        // One line feed in the whole output proves a single line. The other cases compare the
        // complete output, line feed included.
        if (c.line.isEmpty())
            EXPECT_TRUE(out.startsWith(QStringLiteral("error: ")) && out.count(QLatin1Char('\n')) == 1) << out.toStdString();
        else
            EXPECT_EQ(out, c.line + QLatin1Char('\n'));
    }
}

}  // namespace
}  // namespace tovlin::app
