// The damage tab of an opened game: the bars' scale, the share the resistances took, the
// enemies' blocked share, the rune rows against the median, and a game without a profile.
#include "shell/builders/damage_tab.h"

#include "open_game_fixture.h"
#include "shell_test_model.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <limits>

namespace tovlin::shell {
namespace {

using L10n::Key;

class DamageTab : public ::testing::Test {
protected:
    // Reads extras and detail at the moment of the call, so a test fills extras first and calls
    // tab() afterwards. The first line of the game is the one the tab is built for.
    view::DamageTab tab() { return damageTab(m.model(), extras, detail, detail.lines.front()); }
    test::ShellModel m;
    records::MatchDetail detail = test::riftDetail();
    // The optional parts start empty, which is the state the first test checks; the others fill
    // damage or runes.
    model::OpenExtras extras{42, Lang::en, std::nullopt, std::nullopt, std::nullopt};
};

TEST_F(DamageTab, WithoutAProfileOrRuneRowsOnlyTheFixedTextsAndTheStyles) {
    const view::DamageTab t = tab();
    EXPECT_EQ(t.none, L10n::text(Key::dmgNone, Lang::en).toStdString());
    EXPECT_FALSE(t.dealt || t.taken);
    EXPECT_TRUE(t.enemies.empty() && t.runes.empty());
    EXPECT_EQ(t.styles, "#8100");  // the primary style alone, unknown to the data
    EXPECT_EQ(t.title, L10n::text(Key::dmgTitle, Lang::en).toStdString());
}

TEST_F(DamageTab, BarsShareOneScaleAndTheEnemiesTheirBlockedShare) {
    records::DamageProfile::Profile profile;
    // Each pair is the amount landed and the amount before resistances. The largest amount, 12000,
    // is the scale for all bars, so 6000 gives 0.5. Over the three parts 16000 of 21000 landed:
    // 5000 were taken off, or 23.8%, shown as 24%.
    profile.dealt = {{6000, 8000}, {9000, 12000}, {1000, 1000}};
    // Without the floor of 1 the scale would be 0.4 and the first bar 0.5 instead of 0.2.
    profile.taken = {{0.2, 0.4}, {0.1, 0.3}};  // below 1: the scale stays 1
    profile.armor = 80.5;
    profile.mr = 41.4;
    profile.enemies = {{6, 50, 30, 1.2}, {99, 10, 10, 0.5}, {7, 20, 25, std::numeric_limits<double>::quiet_NaN()}};
    extras.damage = profile;
    const view::DamageTab t = tab();
    EXPECT_FALSE(t.none);
    ASSERT_TRUE(t.dealt);
    ASSERT_EQ(t.dealt->parts.size(), 3u);
    EXPECT_EQ(t.dealt->parts[0].kind, "magic");
    EXPECT_DOUBLE_EQ(t.dealt->parts[0].landed, 0.5);
    EXPECT_DOUBLE_EQ(*t.dealt->parts[0].before, 8000.0 / 12000.0);
    EXPECT_DOUBLE_EQ(*t.dealt->parts[1].before, 1.0);
    // Landed and before are equal here at 1000, so there is no second bar and the text says
    // nothing was resisted.
    EXPECT_FALSE(t.dealt->parts[2].before);
    EXPECT_EQ(t.dealt->parts[0].text, "6,000 of 8,000");
    EXPECT_EQ(t.dealt->parts[2].text, L10n::text(Key::dmgNoResist, Lang::en, {QStringLiteral("1,000")}).toStdString());
    EXPECT_EQ(t.dealt->took, L10n::text(Key::dmgTheyTook, Lang::en, {QStringLiteral("24%"), QStringLiteral("5,000")}).toStdString());
    ASSERT_TRUE(t.taken);
    EXPECT_EQ(t.taken->parts.size(), 2u);
    EXPECT_DOUBLE_EQ(t.taken->parts[0].landed, 0.2);
    EXPECT_EQ(t.taken->title, L10n::text(Key::dmgTaken, Lang::en, {QStringLiteral("81"), QStringLiteral("41")}).toStdString());
    // Line 99 is in no line of the game; a blocked share that is not a number is none.
    ASSERT_EQ(t.enemies.size(), 2u);
    EXPECT_EQ(t.enemies[0].title, "Zed · Mid");
    // The bar is capped at 1 while the text keeps the full 1.2 as 120%, led by the Unicode minus
    // sign and not a hyphen.
    EXPECT_DOUBLE_EQ(t.enemies[0].blocked, 1.0);
    EXPECT_EQ(t.enemies[0].text, "\u2212120%");
    EXPECT_DOUBLE_EQ(t.enemies[1].blocked, 0.0);
    EXPECT_EQ(t.enemies[1].title, "Ahri · ADC");
}

TEST_F(DamageTab, RuneRowsAgainstTheMedian) {
    // The delta is the value less the median, rounded: 1234.4 against 1200 gives 34, while 300.4
    // against 300 rounds to 0 and gets the equals sign with no up mark.
    extras.runes = std::vector<records::RuneOutcomes::Row>{{8112, QStringLiteral("Damage dealt: 1234"), 1234.4, 1200.0},
                                                           {8126, QStringLiteral("Bonus damage: 300"), 300.4, 300.0},
                                                           {8138, QStringLiteral("Stacks: 5"), 5.0, std::nullopt}};
    const view::DamageTab t = tab();
    ASSERT_EQ(t.runes.size(), 3u);
    EXPECT_EQ(t.runes[0].text, "Damage dealt: 1234");
    EXPECT_EQ(t.runes[0].median, L10n::text(Key::runeMedian, Lang::en, {QStringLiteral("1,200")}).toStdString());
    EXPECT_EQ(t.runes[0].delta, "▲ 34");
    EXPECT_EQ(t.runes[0].up, true);
    EXPECT_EQ(t.runes[1].delta, "= 0");
    EXPECT_FALSE(t.runes[1].up);
    // With no median there is nothing to compare against, so delta and direction stay empty as
    // well.
    EXPECT_FALSE(t.runes[2].median || t.runes[2].delta || t.runes[2].up);
    EXPECT_FALSE(t.runes[0].rune.detail || t.runes[0].rune.source);
}

}  // namespace
}  // namespace tovlin::shell
