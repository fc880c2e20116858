/*
 * Checks the text printed for a champion's build, from the OP.GG answer to the eight lines shown.
 * The first tests run the whole printout over a rig that scripts the tool's answers and supplies
 * static data, and they look at both the printed text and the recorded calls. The fixture-based
 * tests pass hand-made builds straight to the report, over static data loaded once for the suite,
 * to reach cases such as unknown ids and empty lists.
 */
#include "app/tool_build_printout.h"

#include "tool_rig.h"

#include "support/qt_print.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tovlin::app {
namespace {

using test::ToolRig;
using tovlin::test::runTask;

// Answers the analysis call alone; for another tool the script returns nothing.
ToolRig::Script ahriAnalysis() {
    return [](const std::string& tool, const json::Json&) -> std::optional<std::string> {
        if (tool == "lol_get_champion_analysis") return tovlin::test::fixture(QStringLiteral("opgg/analysis_ahri_mid.txt")).toStdString();
        return std::nullopt;
    };
}

// Ends inside a word because the report cuts the text at a fixed length, without looking for a
// word's end or adding an ellipsis.
const QString ludensText = QStringLiteral(
    "Luden's Companion stores charges over time. Damaging an enemy champion with an ability spends every charge to deal bonus "
    "magic damage to the target and to nearb");

TEST(BuildPrintout, PrintsTheBuildWithStaticDataNames) {
    ToolRig rig(ahriAnalysis());
    ASSERT_TRUE(runTask(buildPrintout(BuildPrintoutArguments{QStringLiteral("Ahri"), QStringLiteral("mid")}, rig.services(), rig.print())));
    ASSERT_EQ(rig.printed.size(), 1);  // one message
    const QStringList lines = rig.lines();
    ASSERT_EQ(lines.size(), 8);
    // The time taken differs from run to run, so this line is matched by a pattern, while the
    // other seven are compared exactly.
    static const QRegularExpression first(QStringLiteral("^Ahri mid \\[ranked\\] · 30120 games · 53\\.2% · OP\\.GG \\d+\\.\\d\\ds$"));
    EXPECT_TRUE(first.match(lines[0]).hasMatch()) << lines[0].toStdString();
    // The core list is printed as it comes, so boots that are part of it appear there and again
    // after "boots:".
    const QStringList rest{
        QStringLiteral("runes:   Domination / Sorcery: Electrocute, TasteOfBlood, Eyeball Collection, TreasureHunter, Manaflow Band, "
                       "Transcendence, Adaptive Force, Adaptive Force, Health Scaling"),
        QStringLiteral("spells:  D Flash, F Ignite"),
        QStringLiteral("starter: Doran's Ring, Health Potion, Health Potion"),
        QStringLiteral("core:    Luden's Companion › Sorcerer's Shoes › Shadowflame   boots: Sorcerer's Shoes"),
        QStringLiteral("skills:  max Q > W > E, start Q E W"),
        QStringLiteral("combos:  Combo 0 | Combo 1 | Combo 2 | Combo 3 | Combo 4 | Combo 5 | Flash charm"),
        QStringLiteral("first item text: ") + ludensText,
    };
    EXPECT_EQ(lines.mid(1), rest);

    const auto calls = rig.calls("lol_get_champion_analysis");
    ASSERT_EQ(calls.size(), 1u);
    // The champion goes out in upper case, while the printed line keeps the spelling that was
    // typed: "ahri" also becomes AHRI in the request of the next test.
    EXPECT_EQ(calls[0]["champion"], "AHRI");
    EXPECT_EQ(calls[0]["position"], "mid");
    EXPECT_EQ(calls[0]["game_mode"], "ranked");
    EXPECT_FALSE(calls[0].contains("tier"));
    // Both caches are filled: the static data and the OP.GG answer under the data's version.
    EXPECT_TRUE(QDir(rig.dir.file(QStringLiteral("ddragon/15.24.1/en_US"))).exists());
    EXPECT_FALSE(QDir(rig.dir.file(QStringLiteral("opgg/15.24.1"))).isEmpty());
}

TEST(BuildPrintout, HungarianNamesAndTheProTier) {
    ToolRig rig(ahriAnalysis());
    // The final `true` asks for the pro tier, which shows in two places: "master_plus" in the
    // brackets of the first line and the "tier" argument of the request. Without it that argument
    // is left out altogether.
    const BuildPrintoutArguments a{QStringLiteral("ahri"), QStringLiteral("mid"), QStringLiteral("ranked"), Lang::hu, true};
    ASSERT_TRUE(runTask(buildPrintout(a, rig.services(), rig.print())));
    const QStringList lines = rig.lines();
    ASSERT_EQ(lines.size(), 8);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("ahri mid [ranked, master_plus] · 30120 games · "))) << lines[0].toStdString();
    EXPECT_EQ(lines[2], QStringLiteral("spells:  D Villanás, F Gyújtás"));
    // The language changes the names and not the labels. TasteOfBlood and TreasureHunter read the
    // same in both languages.
    EXPECT_EQ(lines[1], QStringLiteral("runes:   Uralom / Boszorkányság: Áramütés, TasteOfBlood, Szemgolyó-gyűjtemény, TreasureHunter, "
                                       "Manafolyam-szalag, Transzcendencia, Adaptív erő, Adaptív erő, Életerő-növekedés"));
    EXPECT_EQ(lines[3], QStringLiteral("starter: Doran gyűrűje, Életerő-ital, Életerő-ital"));
    EXPECT_EQ(lines[4], QStringLiteral("core:    Luden társa › Varázslócipő › Árnyláng   boots: Varázslócipő"));
    const auto calls = rig.calls("lol_get_champion_analysis");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["champion"], "AHRI");
    EXPECT_EQ(calls[0]["tier"], "master_plus");
}

TEST(BuildPrintout, FailuresPrintOneLine) {
    {
        ToolRig rig(ahriAnalysis());
        // The rig's cache is still empty, so with the server stopped there is no static data from
        // either source. It is loaded before OP.GG is asked, which is why no tool call is
        // recorded.
        rig.staticData.stop();
        ASSERT_TRUE(runTask(buildPrintout(BuildPrintoutArguments{QStringLiteral("Ahri")}, rig.services(), rig.print())));
        EXPECT_EQ(rig.printed, QStringList{QStringLiteral("error: cannot load from the network and no saved version")});
        EXPECT_TRUE(rig.mcp.calls().empty());  // no OP.GG request
    }
    {
        ToolRig rig;  // every tool call fails
        ASSERT_TRUE(runTask(buildPrintout(BuildPrintoutArguments{QStringLiteral("Ahri"), QStringLiteral("mid")}, rig.services(), rig.print())));
        EXPECT_EQ(rig.printed, QStringList{QStringLiteral("error: OP.GG tool error: no such answer")});
    }
}

// The report's edge cases over the fixture's static data.
class BuildReportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ToolRig rig;
        // The rig ends with this function, so the loaded data is kept in an object of its own on
        // the heap until the suite is torn down.
        game = new gamedata::GameData(*runTask(rig.services().dataDragon.load(QStringLiteral("en_US"))));
    }
    static void TearDownTestSuite() { delete game; }
    static gamedata::GameData* game;

    // A build whose ids the static data knows: styles 8100 and 8200 are Domination and Sorcery,
    // rune 8112 is Electrocute, spells 4 and 14 are Flash and Ignite, item 6655 is Luden's
    // Companion. Starter items and combos stay empty. Each test changes the fields it is about.
    static league::Build base() {
        league::Build b;
        b.primaryStyleId = 8100;
        b.subStyleId = 8200;
        b.perkIds = {8112, 5008};
        b.spellIds = {4, 14};
        b.coreItemIds = {6655};
        b.bootsId = 3020;
        b.skillOrder = {QStringLiteral("Q"), QStringLiteral("W"), QStringLiteral("E"), QStringLiteral("Q")};
        b.skillMasteries = {QStringLiteral("Q"), QStringLiteral("E"), QStringLiteral("W")};
        b.games = 1204;
        b.winRate = 0.5123;
        return b;
    }
    static QStringList report(const league::Build& b, bool pro = false, double seconds = 0.8312) {
        BuildPrintoutArguments a{QStringLiteral("Ahri"), QStringLiteral("mid"), QStringLiteral("ranked"), Lang::en, pro};
        return buildReport(a, b, *game, seconds).split(QLatin1Char('\n'));
    }
};
gamedata::GameData* BuildReportTest::game = nullptr;

TEST_F(BuildReportTest, FirstLineNumbersAndTheProMark) {
    // The win rate is a fraction shown as a percentage with one decimal, so 0.5123 becomes 51.2%.
    // Seconds get two decimals, so 0.8312 becomes 0.83.
    EXPECT_EQ(report(base())[0], QStringLiteral("Ahri mid [ranked] · 1204 games · 51.2% · OP.GG 0.83s"));
    EXPECT_EQ(report(base(), true, 12.005)[0], QStringLiteral("Ahri mid [ranked, master_plus] · 1204 games · 51.2% · OP.GG 12.01s"));
    auto none = base();
    none.games = 0;
    none.winRate = 0;
    EXPECT_EQ(report(none, false, 0)[0], QStringLiteral("Ahri mid [ranked] · 0 games · 0.0% · OP.GG 0.00s"));
}

TEST_F(BuildReportTest, SpellsInFlashOrder) {
    struct Case {
        std::vector<std::int64_t> spells;
        QString line;
    };
    // Flash (4) goes on D whichever way round the pair comes; a pair without it keeps its order,
    // so {14, 7} gives D Ignite, F Heal. An id missing from the static data is printed as "#99".
    // With one or three spells instead of two, the line keeps just its label.
    const std::vector<Case> cases = {
        {{4, 14}, QStringLiteral("spells:  D Flash, F Ignite")},
        {{14, 4}, QStringLiteral("spells:  D Flash, F Ignite")},
        {{14, 7}, QStringLiteral("spells:  D Ignite, F Heal")},
        {{4, 99}, QStringLiteral("spells:  D Flash, F #99")},
        {{4}, QStringLiteral("spells:  ")},
        {{4, 14, 7}, QStringLiteral("spells:  ")},
    };
    for (const auto& c : cases) {
        auto b = base();
        b.spellIds = c.spells;
        EXPECT_EQ(report(b)[2], c.line);
    }
}

TEST_F(BuildReportTest, ItemsSkillsAndText) {
    auto empty = base();
    empty.coreItemIds.clear();
    empty.bootsId.reset();
    empty.skillOrder = {QStringLiteral("Q"), QStringLiteral("E")};
    empty.skillMasteries.clear();
    const QStringList lines = report(empty);
    ASSERT_EQ(lines.size(), 8);
    // An empty core list leaves the label's padding and the gap before "boots:" side by side, and
    // missing boots show as a dash.
    EXPECT_EQ(lines[4], QStringLiteral("core:       boots: -"));
    // With no mastery list the order falls back to Q > W > E. The start shows at most three steps,
    // so this order of two is printed whole, while Q W E Q in the base build gives Q W E.
    EXPECT_EQ(lines[5], QStringLiteral("skills:  max Q > W > E, start Q E"));
    EXPECT_EQ(lines[6], QStringLiteral("combos:  "));
    // The text belongs to the first core item, so without core items there is none.
    EXPECT_EQ(lines[7], QStringLiteral("first item text: "));

    auto full = base();
    full.coreItemIds = {6655, 424242};
    full.starterItemIds = {1056, 2003};
    full.combos = {league::Combo{QStringLiteral("Q flash"), std::nullopt}, league::Combo{QStringLiteral("E R"), std::nullopt}};
    full.perkIds = {8112, 1};
    // 2 to the power 40 is 1099511627776, which does not fit in 32 bits; cut down to them it would
    // be 0. The whole number has to appear after the "#".
    full.starterItemIds.push_back(std::int64_t{1} << 40);  // beyond the tables' ids
    const QStringList l = report(full);
    EXPECT_EQ(l[1], QStringLiteral("runes:   Domination / Sorcery: Electrocute, #1"));
    EXPECT_EQ(l[3], QStringLiteral("starter: Doran's Ring, Health Potion, #1099511627776"));
    EXPECT_EQ(l[4], QStringLiteral("core:    Luden's Companion › #424242   boots: Sorcerer's Shoes"));
    EXPECT_EQ(l[5], QStringLiteral("skills:  max Q > E > W, start Q W E"));
    EXPECT_EQ(l[6], QStringLiteral("combos:  Q flash | E R"));
    EXPECT_EQ(l[7], QStringLiteral("first item text: ") + ludensText);  // cut to 160 characters
    EXPECT_EQ(ludensText.size(), 160);

    auto shortText = base();
    shortText.coreItemIds = {4645};
    shortText.primaryStyleId = 1;
    // Shorter than the cut, so the text is printed in full.
    EXPECT_EQ(report(shortText)[7], QStringLiteral("first item text: Magic damage from you ignores part of the target's magic resist."));
    EXPECT_TRUE(report(shortText)[1].startsWith(QStringLiteral("runes:   #1 / Sorcery: ")));
}

}  // namespace
}  // namespace tovlin::app
