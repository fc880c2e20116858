/*
 * Checks the builders that turn a build and its display data into the build page's sections:
 * figures, rune rows, matchups, item options, warnings and ability hovers. The plain text
 * functions take their numbers and language as arguments, while the section builders also take the
 * fixture's model, which holds the language and the game phase. A test fills a league::Build and a
 * BuildDisplay by hand and passes them with an empty BuildPage to buildSections, which writes its
 * results into that page. runeSection and counterList return an optional section instead, so tests
 * assert that it exists before reading it.
 */
#include "shell/builders/build_sections.h"

#include "model/build_display.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/phase_groups.h"
#include "shell/builders/matchup_lists.h"
#include "shell/builders/rune_section.h"
#include "shell_test_model.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tovlin::shell {
namespace {

using Slot = model::BuildDisplay::RuneSlot;

TEST(BuildSectionTexts, GamesCountText) {
    struct Case {
        std::int64_t games;
        bool withGames;
        const char* rest;
    };
    // From 1,000 games on the pick rate takes the place of the count, and withGames adds the count
    // after it. Zero games with withGames set still reads as a count, with no pick rate before it.
    for (const Case& c : {Case{999, false, "· 999 games"}, Case{1000, false, "· 12% pick rate"},
                          Case{1500, true, "· 12% pick rate · 1,500 games"}, Case{0, true, "· 0 games"}}) {
        const GamesCount count = gamesCountText(c.games, c.withGames, 0.523, 0.12, Lang::en);
        EXPECT_EQ(count.rest, QString::fromUtf8(c.rest)) << c.games;
        EXPECT_EQ(count.rate, QStringLiteral("52.3%"));
    }
    // A rate that is not a number, as a division by zero games would give, is shown as zero and
    // never reaches the text as nan.
    EXPECT_EQ(gamesCountText(1500, true, std::nan(""), 0.12, Lang::en).rate, QStringLiteral("0.0%"));
    // No games means no hover at all; otherwise the rate comes from the two counts, 6 wins of 10
    // games giving 60.0%.
    EXPECT_FALSE(choiceHover(0, 0, Lang::en));
    EXPECT_EQ(choiceHover(10, 6, Lang::en)->text, QStringLiteral("60.0% · 10 games"));
}

// `recommended`: the rune is on the recommended page.
Slot sectionsSlot(std::int64_t id, bool chosen, bool recommended = false) {
    // The value after the id is true only for a recommended rune that is not chosen, that is, one
    // swapped out. The last value keeps the plain recommended mark whether or not the rune is
    // chosen.
    return Slot{gamedata::Described{QStringLiteral("Rune %1").arg(id), {}, {}, {}}, chosen, id, recommended && !chosen,
                recommended};
}

// A running client in champion select, with style names set but the rune trees left empty for each
// test to fill. The phase matters: it puts the shell on the draft step, where the rune section
// offers no edit.
class BuildSections : public ::testing::Test {
protected:
    BuildSections() {
        model::test::runningOf(m.model()).set(true);
        model::test::phaseOf(m.model()).set(model::phases::champSelect);
        m.match().unsupported.set(false);
        display.primaryStyle = QStringLiteral("Domination");
        display.secondaryStyle = QStringLiteral("Sorcery");
    }
    test::ShellModel m;
    model::BuildDisplay display;
};

// In Hungarian the sections' figures, the very-little-data warning and the matchup rows group
// their counts as the formatter does: with a no-break space, never a narrow one.
TEST_F(BuildSections, HungarianCountsKeepTheFormattersSpace) {
    // buildSections and counterList get no language argument, so theirs has to be set on the
    // model; gamesCountText takes Hungarian directly.
    m.settings().setLang(Lang::hu);
    const QString grouped = QStringLiteral("12\u00a0345");
    const GamesCount count = gamesCountText(12345, true, 0.5, 0.08, Lang::hu);
    EXPECT_TRUE(count.rest.endsWith(grouped + QStringLiteral(" meccs"))) << count.rest.toStdString();
    EXPECT_FALSE(count.rest.contains(QChar(0x202F))) << count.rest.toStdString();

    league::Build build;
    build.games = 57;
    // The position's 12,345 games and the build's 57 differ on purpose. The 57 sets off the
    // warning, and the larger number is the one that needs grouping inside it.
    build.positionStats = league::PositionStats{12345, 0.5, 0.1, 0, 2, 3};
    build.counters = {{238, QStringLiteral("Zed"), 12345, 6000, 0.49}};
    view::BuildPage page;
    buildSections(m.model(), page, display, build, false);
    ASSERT_TRUE(page.veryLow);
    EXPECT_TRUE(QString::fromStdString(*page.veryLow).contains(grouped)) << *page.veryLow;
    const std::optional<view::Matchups> hard = counterList(m.model(), L10n::Key::hardMatchups, build.counters);
    ASSERT_TRUE(hard);
    EXPECT_EQ(QString::fromStdString(hard->rows[0].games), grouped);
}

TEST_F(BuildSections, OpenRowsWaitForAPick) {
    // The third primary row has no chosen rune, so both of its runes should be open, the
    // recommended one included. The other rows are already settled.
    display.primaryTree = {{sectionsSlot(1, true)}, {sectionsSlot(2, true)}, {sectionsSlot(3, false, true), sectionsSlot(4, false)},
                           {sectionsSlot(5, true)}};
    // The secondary tree has three rows but takes two picks. With one made in the first row, the
    // two empty rows still wait; the first does not.
    display.secondaryTree = {{sectionsSlot(6, true)}, {sectionsSlot(7, false)}, {sectionsSlot(8, false)}};
    display.shardRows = {{sectionsSlot(9, false)}};
    auto runes = runeSection(m.model(), display, false);
    ASSERT_TRUE(runes);
    EXPECT_FALSE(runes->primary.rows[0][0].open);
    EXPECT_TRUE(runes->primary.rows[2][0].open);
    EXPECT_TRUE(runes->primary.rows[2][1].open);
    EXPECT_TRUE(runes->primary.rows[2][0].recommended);
    EXPECT_EQ(runes->primary.rows[2][0].note, "on the recommended page");
    EXPECT_FALSE(runes->secondary.rows[0][0].open);
    EXPECT_TRUE(runes->secondary.rows[1][0].open) << "one of two secondary picks";
    EXPECT_FALSE(runes->shards[0][0].open) << "shards never wait";
    EXPECT_FALSE(runes->edit) << "the build page is not offered on the draft step";

    // Choosing rune 4 closes its whole row, so rune 3 beside it is no longer open.
    display.primaryTree[2][1].chosen = true;
    // The second secondary pick is made in the last row. It also closes the middle row, which has
    // no chosen rune, because the count of picks decides and not each row by itself.
    display.secondaryTree[2][0].chosen = true;
    runes = runeSection(m.model(), display, false);
    EXPECT_FALSE(runes->primary.rows[2][0].open);
    EXPECT_FALSE(runes->secondary.rows[1][0].open);
    // Without a primary tree there is no section, even though the secondary tree and the shards
    // are still filled.
    display.primaryTree.clear();
    EXPECT_FALSE(runeSection(m.model(), display, false));
}

// Every rune of the recommended page says so, shown or swapped out; a rune the player put in
// does not.
TEST_F(BuildSections, EveryRuneOfTheRecommendedPageIsMarked) {
    // The second row holds a swap: rune 3 is on the recommended page but not chosen, and rune 4 is
    // chosen without being on it.
    display.primaryTree = {{sectionsSlot(1, true, true), sectionsSlot(2, false)},
                           {sectionsSlot(3, false, true), sectionsSlot(4, true)}};
    display.secondaryTree = {{sectionsSlot(6, true, true)}, {sectionsSlot(7, true, true)}};
    display.shardRows = {{sectionsSlot(9, true, true), sectionsSlot(10, false)}};
    const auto runes = runeSection(m.model(), display, false);
    ASSERT_TRUE(runes);
    struct Case {
        const char* name;
        // Refers into the section held by runes, which must outlive the cases.
        const view::Runes::Rune& rune;
        bool on;
        bool recommended;
        std::optional<std::string> note;
    };
    const std::string note = "on the recommended page";
    const std::vector<Case> cases{
        {"shown and recommended", runes->primary.rows[0][0], true, true, note},
        {"neither", runes->primary.rows[0][1], false, false, std::nullopt},
        {"swapped out", runes->primary.rows[1][0], false, true, note},
        {"put in by hand", runes->primary.rows[1][1], true, false, std::nullopt},
        {"secondary, shown and recommended", runes->secondary.rows[1][0], true, true, note},
        {"a shard: marked, without a note", runes->shards[0][0], true, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.rune.on, c.on);
        EXPECT_EQ(static_cast<bool>(c.rune.recommended), c.recommended);
        EXPECT_EQ(c.rune.note, c.note);
    }
}

TEST_F(BuildSections, NumbersOptionsAndWarnings) {
    league::Build build;
    build.games = 57;
    build.winRate = 0.5;
    // Spells sit one game below the 1,000 limit and so show their count; core is above it and
    // shows its 20% pick rate. Starter items get no stats, so their entry has to be missing.
    build.spellStats = league::Stats{999, 500, 0.4};
    build.coreStats = league::Stats{1200, 600, 0.2};
    display.core = {gamedata::Described{QStringLiteral("Core"), {}, {}, 3000}};
    display.corePrices = {3000};
    // Five options for three places. Each option's index is also its games count, which gives the
    // first none, the second one game for the singular, and the third two for the plural.
    for (int i = 0; i < 5; ++i)
        display.fourth.push_back({gamedata::Described{QStringLiteral("Fourth %1").arg(i), {}, {}, {}}, league::Stats{i, 0, 0}});
    // Seven combos, of which the page keeps five; none carries a video.
    for (int i = 0; i < 7; ++i) display.combos.push_back(league::Combo{QStringLiteral("Combo %1").arg(i), {}});
    view::BuildPage page;
    buildSections(m.model(), page, display, build, false);
    // The rune figures come from build.games, not from a stats field of their own.
    EXPECT_EQ(page.numbers.at("runes").rest, "· 57 games");
    EXPECT_EQ(page.numbers.at("spells").rest, "· 999 games");
    EXPECT_EQ(page.numbers.at("core").rest, "· 20% pick rate");
    EXPECT_FALSE(page.numbers.contains("starter"));
    ASSERT_EQ(page.options.size(), 1u) << "an empty 5th-item list is left out";
    ASSERT_EQ(page.options[0].rows.size(), 3u);
    EXPECT_EQ(page.options[0].rows[0].rate, "0.0%");
    EXPECT_FALSE(page.options[0].rows[0].item.source) << "no hover without games";
    EXPECT_EQ(page.options[0].rows[1].spoken, "Fourth 1, 0.0%, 1 game") << "the spoken label counts the games";
    EXPECT_EQ(page.options[0].rows[2].spoken, "Fourth 2, 0.0%, 2 games");
    ASSERT_TRUE(page.combos);
    EXPECT_EQ(page.combos->rows.size(), 5u);
    EXPECT_FALSE(page.combos->videos) << "no combo has a video";
    ASSERT_EQ(page.core.size(), 1u);
    EXPECT_EQ(page.core[0].price, "3,000");
    // No position stats are set here, so both figures in the warning are build.games.
    EXPECT_EQ(page.veryLow, "Very little data: about 57 games in this position this patch, 57 with the most common rune page. "
                            "The build's numbers are grey, but you can apply it.");

    // 100 games is the first count without the warning, and the rune figures stay.
    build.games = 100;
    view::BuildPage thick;
    buildSections(m.model(), thick, display, build, false);
    EXPECT_TRUE(thick.numbers.contains("runes"));
    EXPECT_FALSE(thick.veryLow);
    // With zero games the rune figures go too, and there is still no warning: it speaks of little
    // data, not of none. Each case writes to a page of its own so nothing carries over.
    build.games = 0;
    view::BuildPage none;
    buildSections(m.model(), none, display, build, false);
    EXPECT_FALSE(none.numbers.contains("runes"));
    EXPECT_FALSE(none.veryLow);
}

gamedata::ChampionDetail::Ability sectionsAbility(const char* key, const char* name) {
    gamedata::ChampionDetail::Ability ability;
    ability.key = QString::fromLatin1(key);
    ability.name = QString::fromLatin1(name);
    ability.text = QStringLiteral("Text of ") + ability.name;
    return ability;
}

TEST_F(BuildSections, AbilitiesOfTheDetailHandedIn) {
    gamedata::ChampionDetail detail;
    // Q appears twice, at index 1 and index 5, to show which one wins. W at index 2 never gets any
    // values.
    detail.abilities = {sectionsAbility("P", "Essence Theft"), sectionsAbility("Q", "Orb"), sectionsAbility("W", "Fox-Fire"),
                        sectionsAbility("E", "Charm"), sectionsAbility("R", "Spirit Rush"), sectionsAbility("Q", "Orb again")};
    detail.abilities[1].icon = QUrl(QStringLiteral("https://ddragon.test/spell/AhriQ.png"));
    detail.abilities[1].cooldowns = {7, 7, 7, 7, 7};
    detail.abilities[1].costs = {55, 65, 75};
    detail.abilities[1].ranges = {880};
    detail.abilities[3].cooldowns = {14, 13, 12};
    detail.abilities[5].icon = detail.abilities[1].icon;
    detail.abilities[5].cooldowns = {8};

    league::Build build;
    view::BuildPage page;
    buildSections(m.model(), page, display, build, &detail, false);
    // Six abilities give four entries: P is dropped and the two Qs share one key.
    ASSERT_EQ(page.abilities.size(), 4u) << "the passive is left out";
    const view::Item& q = page.abilities.at("Q");
    EXPECT_EQ(q.name, "Orb again") << "a later ability of a key replaces the earlier one";
    EXPECT_EQ(q.text, "Text of Orb again");
    EXPECT_EQ(q.icon, "https://ddragon.test/spell/AhriQ.png");
    // The later Q replaces the earlier one whole. The first one's costs and range are not merged
    // in, so both show a dash beside the 8 second cooldown.
    EXPECT_EQ(q.detail, "Cooldown: 8 s · Cost: – · Range: –");
    EXPECT_FALSE(q.source);
    // Values that differ by rank are all listed, joined with slashes.
    EXPECT_EQ(page.abilities.at("E").detail, "Cooldown: 14/13/12 s · Cost: – · Range: –");
    EXPECT_FALSE(page.abilities.at("W").detail) << "no value at all: no hover";
    EXPECT_FALSE(page.abilities.at("W").icon);

    // Equal values at every rank collapse into one, so five cooldowns of 7 read as 7 s, while the
    // differing costs stay listed.
    EXPECT_EQ(abilityHover(detail.abilities[1], Lang::en), QStringLiteral("Cooldown: 7 s · Cost: 55/65/75 · Range: 880"));
    EXPECT_EQ(abilityHover(detail.abilities[1], Lang::hu), QStringLiteral("Töltési idő: 7 mp · Költség: 55/65/75 · Hatótáv: 880"));

    view::BuildPage without;
    // A null detail is accepted and leaves the abilities empty.
    buildSections(m.model(), without, display, build, nullptr, false);
    EXPECT_TRUE(without.abilities.empty());
}

}  // namespace
}  // namespace tovlin::shell
