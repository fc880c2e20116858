/*
 * Checks how each team is presented in champion select: what every seat says, and what the team as
 * a whole says about damage, scaling, checks and hints. The text helpers are tried on plain
 * values, the rest on a model with three seats of ours and two of the enemy's. Tests write single
 * fields of the match and build the team again, since the result is a value of that moment.
 * Several fields compete for the same place, such as a turn against the lane or signals against a
 * profile, so the order in which a test sets and clears them matters.
 */
#include "shell/builders/team_section.h"

#include "client/team_signals.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/phase_groups.h"
#include "shell/builders/chips.h"
#include "shell_test_model.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tovlin::shell {
namespace {

using CaptionList = std::vector<std::pair<QString, view::Tint>>;

// A member without a position argument has no assigned lane at all, which is not the same as an
// empty text.
client::ChampSelectSnapshot::Member teamSectionMember(std::int64_t cell, std::optional<QString> position = {}) {
    client::ChampSelectSnapshot::Member m;
    m.cellId = cell;
    m.assignedPosition = std::move(position);
    return m;
}

class TeamSection : public ::testing::Test {
protected:
    // The player is cell 0 in mid, cell 1 is a jungler who shows champion 103 without having
    // locked it, and cell 2 has neither lane nor champion. Of the enemies only cell 5 holds a
    // champion. On our side cell and seat index are equal; on the enemy's, cell 5 is seat 0.
    TeamSection() {
        model::test::runningOf(m.model()).set(true);
        model::test::phaseOf(m.model()).set(model::phases::champSelect);
        m.match().unsupported.set(false);
        model::Match::Marks marks;
        marks.myTeam = {teamSectionMember(0, QStringLiteral("middle")), teamSectionMember(1, QStringLiteral("jungle")),
                        teamSectionMember(2)};
        marks.theirTeam = {teamSectionMember(5), teamSectionMember(6)};
        marks.theirTeam[0].championId = 238;
        marks.myCell = 0;
        marks.allyShown[1] = {103, false};
        m.match().marks.set(marks);
    }
    // Reads the seats from the model at each call and returns a copy, so it has to be called again
    // after the marks change. The index counts within the chosen team, and at() throws when there
    // is no such seat.
    model::StripSlot seat(bool ours, int index) {
        const auto seats = m.model().champSelect().stripSlots();
        return (ours ? seats.first : seats.second).at(static_cast<std::size_t>(index));
    }

    test::ShellModel m;
};

TEST(TeamSectionTexts, PositionChances) {
    struct Case {
        std::vector<double> chances;
        QString text;
    };
    // The chances stand in the order top, jungle, mid, ADC, support, and the two highest are
    // named. In the first row 0.62 at index 1 gives "Jgl 62%" and 0.21 at index 0 gives "Top 21%".
    // A single chance gives a single lane, and a chance that is not a number sorts last and reads
    // as 0%.
    const std::vector<Case> cases{
        {{0.21, 0.62, 0.1, 0.05, 0.02}, QStringLiteral("Jgl 62% · Top 21%")},
        {{0.4, 0.4, 0.1, 0.05, 0.05}, QStringLiteral("Top 40% · Jgl 40%")},  // equal chances keep lane order
        {{0.0, 0.0, 0.1, 0.3, 0.6}, QStringLiteral("Sup 60% · ADC 30%")},
        {{0.7}, QStringLiteral("Top 70%")},
        {{std::nan(""), 0.2}, QStringLiteral("Jgl 20% · Top 0%")},
        {{}, QString()},  // no chances: a caption with empty text
    };
    for (const Case& c : cases) EXPECT_EQ(positionChanceText(c.chances, Lang::en), c.text) << c.chances.size();
}

TEST(TeamSectionTexts, DamageSplit) {
    client::TeamSignals s;
    s.count = 4;
    s.magic = 2;
    s.physical = 2;
    s.mixed = 1;
    // Two magic against two physical gives no leading kind, hence "Mixed damage". The line that
    // tells how many champions it rests on appears because four is less than five.
    auto note = damageSplitNote(s, Lang::en);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->label, QStringLiteral("Mixed damage"));
    EXPECT_EQ(note->split, QStringLiteral("magic: 2 · physical: 2 · mixed: 1"));
    EXPECT_EQ(note->based, QStringLiteral("based on 4/5 champions"));
    // Starts from fresh signals so that the mixed count is zero again; the split then leaves its
    // mixed part out. With all five champions counted the based-on line goes as well.
    s = client::TeamSignals{};
    s.count = 5;
    s.magic = 4;
    s.physical = 1;
    note = damageSplitNote(s, Lang::en);
    EXPECT_EQ(note->label, QStringLiteral("Mostly magic damage"));
    EXPECT_EQ(note->split, QStringLiteral("magic: 4 · physical: 1"));
    EXPECT_FALSE(note->based);
    EXPECT_FALSE(damageSplitNote(client::TeamSignals{}, Lang::en)) << "nothing counted, nothing divided";
}

TEST_F(TeamSection, Captions) {
    EXPECT_EQ(slotCaption(m.model(), seat(true, 0), true), (CaptionList{{QStringLiteral("Mid"), view::Tint::haze}}));
    // The player's turn takes the place of the lane caption rather than joining it.
    m.match().banTurn.set(true);
    EXPECT_EQ(slotCaption(m.model(), seat(true, 0), true),
              (CaptionList{{QStringLiteral("Your turn · ban"), view::Tint::lumen}}));
    // The ban turn is cleared first, so the next caption comes from the pick turn alone.
    m.match().banTurn.set(false);
    m.match().pickTurn.set(true);
    EXPECT_EQ(slotCaption(m.model(), seat(true, 0), true), (CaptionList{{QStringLiteral("Your turn"), view::Tint::lumen}}));
    // The pick turn is still set, so this also shows that a locked pick wins over "Your turn".
    m.match().pick.set(client::MyPick{238, QStringLiteral("mid"), 4, 14, true});
    EXPECT_EQ(slotCaption(m.model(), seat(true, 0), true), (CaptionList{{QStringLiteral("locked in"), view::Tint::signal}}));

    EXPECT_EQ(slotCaption(m.model(), seat(true, 1), true),
              (CaptionList{{QStringLiteral("would pick · Jungle"), view::Tint::haze}}));
    model::Match::Marks marks = m.match().marks.get();
    // Only the flag beside the champion changes, from shown to locked, and with it "would pick"
    // drops out of the caption.
    marks.allyShown[1] = {103, true};
    m.match().marks.set(marks);
    EXPECT_EQ(slotCaption(m.model(), seat(true, 1), true), (CaptionList{{QStringLiteral("Jungle"), view::Tint::haze}}));
    EXPECT_TRUE(slotCaption(m.model(), seat(true, 2), true).empty()) << "no assigned lane";

    // The opponent is named by champion id, and 238 is the one on the enemy's first seat. The
    // chances are looked up by the same id: 0.8 at index 2 is mid and 0.1 at index 0 is top.
    m.match().laneOpponent.set(238);
    m.match().positionChances.set({{238, {0.1, 0.0, 0.8}}});
    EXPECT_EQ(slotCaption(m.model(), seat(false, 0), false),
              (CaptionList{{QStringLiteral("your likely lane opponent"), view::Tint::alert},
                           {QStringLiteral("Mid 80% · Top 10%"), view::Tint::haze}}));
    m.match().positionChances.set({{238, {}}});
    EXPECT_EQ(slotCaption(m.model(), seat(false, 0), false),
              (CaptionList{{QStringLiteral("your likely lane opponent"), view::Tint::alert}, {QString(), view::Tint::haze}}))
        << "an entry with no chances gives the caption with empty text";
}

TEST_F(TeamSection, SeatsScoutingVerdictsAndOffers) {
    // A scouting card finds its seat by side and cell, so these two belong to our seats 1 and 2.
    // One is still loading, the other came back without data but with a premade group.
    scouting::PlayerCard loading;
    loading.ours = true;
    loading.cell = 1;
    loading.state = scouting::PlayerCard::State::loading;
    scouting::PlayerCard unranked;
    unranked.ours = true;
    unranked.cell = 2;
    unranked.state = scouting::PlayerCard::State::noData;
    unranked.premade = 1;
    m.match().players.set({loading, unranked});
    // 1030 wins in 2000 games are the rate 0.515, shown as "51.5%" with the upward mark and a
    // positive tone.
    m.match().laneVerdicts.set({{1, league::Counter{238, QStringLiteral("Zed"), 2000, 1030, 0.515}}});
    model::Match::Marks marks = m.match().marks.get();
    // One offer for each of two teammates, alike but for the state, so the state alone explains
    // why seat 1 offers a swap and seat 2 does not.
    marks.swaps = {client::Swap{client::Swap::Kind::position, 7, 1, QStringLiteral("AVAILABLE")},
                   client::Swap{client::Swap::Kind::position, 8, 2, QStringLiteral("SENT")}};
    m.match().marks.set(marks);

    m.match().queueId.set(420);
    view::Team ours = teamSection(m.model(), true);
    EXPECT_FALSE(ours.slots[1].player) << "no scouting in solo queue";
    // The scouting cards were there all along; changing the queue is what lets them show.
    m.match().queueId.set(400);
    ours = teamSection(m.model(), true);
    ASSERT_EQ(ours.slots.size(), 3u);
    EXPECT_FALSE(ours.slots[0].player) << "never on the player's own seat";
    // A card that is still loading shows an ellipsis in the player's place.
    EXPECT_EQ(ours.slots[1].player, "\u2026");
    EXPECT_EQ(ours.slots[2].player, "Unranked");
    EXPECT_EQ(ours.slots[2].premade, (view::Premade{1, "Premade group 1"}));
    ASSERT_TRUE(ours.slots[1].verdict);
    EXPECT_EQ(ours.slots[1].verdict->text, "\u25B2 51.5%");
    EXPECT_EQ(ours.slots[1].verdict->tone, "positive");
    EXPECT_EQ(ours.slots[1].verdict->opponent.name, "Zed");
    ASSERT_EQ(ours.slots[1].offers.size(), 1u) << "only an available swap is offered";
    EXPECT_EQ(ours.slots[1].offers[0].kind, "position-swaps");
    EXPECT_EQ(ours.slots[1].offers[0].id, 7);
    EXPECT_TRUE(ours.slots[2].offers.empty());

    const view::Team theirs = teamSection(m.model(), false);
    EXPECT_EQ(theirs.title, "Enemy team");
    EXPECT_EQ(theirs.slots[0].name, "Zed");
    EXPECT_FALSE(theirs.slots[0].verdict);
    EXPECT_FALSE(theirs.tip);
}

TEST_F(TeamSection, ScalingFactsAndTip) {
    // Both teams get the same steps, which is what brings the line about overlapping lines. The
    // second list holds the champions left out for lack of data.
    m.match().ourScaling.set(model::Match::Scaling{{1, 0, -1}, {QStringLiteral("Zed")}});
    m.match().theirScaling.set(model::Match::Scaling{{1, 0, -1}, {}});
    m.match().scalingTip.set(L10n::Key::scalingTipEarly);
    m.match().teamOk.set({QStringLiteral("Enough frontline")});
    m.match().teamHints.set({QStringLiteral("No engage")});
    view::Team ours = teamSection(m.model(), true);
    ASSERT_TRUE(ours.scaling);
    ASSERT_EQ(ours.scaling->phases.size(), 3u);
    // Steps are paired with the phases by position, so the third step, -1, is the late one.
    EXPECT_EQ(ours.scaling->phases[2].name, "late");
    EXPECT_EQ(ours.scaling->phases[2].step, -1);
    EXPECT_EQ(ours.scaling->missing, "Zed: low data, left out");
    EXPECT_EQ(ours.scaling->same, "Both teams' lines overlap.");
    EXPECT_TRUE(ours.tip);
    // Without signals the passed checks come first and the hints follow, told apart by the flag
    // true or false. The hints are also given in a list of their own.
    ASSERT_EQ(ours.facts.size(), 2u);
    EXPECT_EQ(ours.facts[0], (view::Line{"Enough frontline", view::Tint::mist, true, {}}));
    EXPECT_EQ(ours.facts[1], (view::Line{"No engage", view::Tint::mist, false, {}}));
    EXPECT_EQ(ours.hints, std::optional(std::vector<std::string>{"No engage"}));
    const view::Team theirs = teamSection(m.model(), false);
    // The overlap is said once, on our side; the checks and hints are ours too and do not reach
    // the enemy's section.
    EXPECT_FALSE(theirs.scaling->same);
    EXPECT_TRUE(theirs.facts.empty());
    EXPECT_FALSE(theirs.hints);

    // With the team's signals the facts are its tags; the hints stay apart.
    m.match().ourSignals.set(client::TeamSignals{});
    ours = teamSection(m.model(), true);
    EXPECT_TRUE(ours.signals);
    EXPECT_TRUE(std::none_of(ours.facts.begin(), ours.facts.end(),
                             [](const view::Line& fact) { return fact.text == "No engage"; }));
    EXPECT_EQ(ours.hints, std::optional(std::vector<std::string>{"No engage"}));
    // No hints means no list at all, rather than an empty one.
    m.match().teamHints.set({});
    EXPECT_FALSE(teamSection(m.model(), true).hints);

    // Scaling and tip are still set in the match; the phase alone removes them once the game runs.
    model::test::phaseOf(m.model()).set(model::phases::inProgress);
    ours = teamSection(m.model(), true);
    EXPECT_FALSE(ours.scaling);
    EXPECT_FALSE(ours.tip);
}

// The damage split reaches the team with its counts line under the label and the note.
TEST_F(TeamSection, TheDamageSplitCarriesItsCounts) {
    // The smallest split there is: one magic champion counted, which already leads, and still
    // "1/5" for the based-on line. A physical count of zero stays in the text, unlike a mixed
    // count of zero.
    client::TeamSignals signals;
    signals.count = 1;
    signals.magic = 1;
    m.match().ourSignals.set(signals);
    const view::Team ours = teamSection(m.model(), true);
    ASSERT_TRUE(ours.damage);
    EXPECT_EQ(ours.damage->label, "Mostly magic damage");
    EXPECT_EQ(ours.damage->based, "based on 1/5 champions");
    EXPECT_EQ(ours.damage->split, "magic: 1 · physical: 0");
    EXPECT_EQ(ours.damage->magic + ours.damage->mixed + ours.damage->physical, 1);
    EXPECT_FALSE(ours.note) << "the signals come first";
}

// A seat holding a champion the static data lack yet (a new champion in a Mayhem game) names it
// by its id, never "Not picked yet"; a seat without a champion still says so.
TEST_F(TeamSection, ASeatNamesAChampionTheStaticDataLack) {
    // Neither id is in the static data. The player's seat holds 950 as locked, the teammate's 951
    // as only shown, so both kinds of caption are seen next to a name made from the id.
    model::Match::Marks marks = m.match().marks.get();
    marks.allyShown[0] = {950, true};
    marks.allyShown[1] = {951, false};
    m.match().marks.set(marks);
    // The caption "locked in" on the player's own seat comes from this pick; the Captions test
    // gets it with nothing shown for cell 0.
    m.match().pick.set(client::MyPick{950, QStringLiteral("mid"), 4, 14, true});
    const view::Team ours = teamSection(m.model(), true);
    ASSERT_EQ(ours.slots.size(), 3u);
    EXPECT_EQ(ours.slots[0].name, "#950");
    EXPECT_FALSE(ours.slots[0].icon);
    ASSERT_EQ(ours.slots[0].captions.size(), 1u);
    EXPECT_EQ(ours.slots[0].captions[0].text, "locked in");
    EXPECT_EQ(ours.slots[1].name, "#951");
    ASSERT_EQ(ours.slots[1].captions.size(), 1u);
    EXPECT_EQ(ours.slots[1].captions[0].text, "would pick · Jungle");
    EXPECT_EQ(ours.slots[2].name, "Not picked yet");
    // The strip's label names the champion by its id in the same way and adds whose it is.
    EXPECT_EQ(stripSlot(seat(true, 0), true, Lang::en).label, "#950 · your champion");
}

// The card's legend always names the three phases in the interface language, however few steps
// the team has; the phases pair only the steps there are.
TEST_F(TeamSection, ScalingLegendKeepsTheThreePhases) {
    struct Case {
        std::vector<int> steps;
        Lang lang;
        std::vector<std::string> legend;
        std::size_t phases;
    };
    // From zero to three steps the legend stays at three names, while the phases count the steps
    // given. The last row repeats two steps in Hungarian, so only the language differs from the
    // one with the same steps in English.
    const std::vector<Case> cases{
        {{}, Lang::en, {"early", "mid", "late"}, 0},
        {{2}, Lang::en, {"early", "mid", "late"}, 1},
        {{-1, 1}, Lang::en, {"early", "mid", "late"}, 2},
        {{1, 0, -1}, Lang::en, {"early", "mid", "late"}, 3},
        {{-1, 1}, Lang::hu, {"korai", "középső", "késői"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.steps));
        // Set for every row, so that no row depends on the language left by the one before.
        m.settings().setLang(c.lang);
        m.match().ourScaling.set(model::Match::Scaling{c.steps, {}});
        const view::Team ours = teamSection(m.model(), true);
        // An empty list of steps still gives a scaling part, as the legend has to show; only a
        // match without scaling has none.
        ASSERT_TRUE(ours.scaling);
        EXPECT_EQ(ours.scaling->legend, c.legend);
        EXPECT_EQ(ours.scaling->phases.size(), c.phases);
    }
}

// Without signals the profile gives the damage label with its based-on note apart from the facts;
// the enemy's frontline line stays a fact, and our checks and hints follow it. With signals
// there is no profile note.
TEST_F(TeamSection, TheProfileNoteWithoutSignals) {
    using Damage = client::ChampSelect::DamageProfile;
    // A profile holds the damage kind, the frontline champions and how many champions are known.
    // Ornn is in both teams' lists on purpose: the enemy's section must turn him into a fact and
    // ours must not.
    m.match().ourProfile.set(model::Match::TeamProfile{Damage::magic, {QStringLiteral("Ornn")}, 3});
    m.match().theirProfile.set(model::Match::TeamProfile{Damage::physical, {QStringLiteral("Ornn")}, 5});
    m.match().teamOk.set({QStringLiteral("Enough frontline")});
    const view::Team ours = teamSection(m.model(), true);
    ASSERT_TRUE(ours.note);
    EXPECT_EQ(ours.note->label, "Mostly magic damage");
    EXPECT_EQ(ours.note->based, "based on 3/5 champions");
    ASSERT_EQ(ours.facts.size(), 1u) << "our profile has no frontline line";
    EXPECT_EQ(ours.facts[0], (view::Line{"Enough frontline", view::Tint::mist, true, {}}));
    const view::Team theirs = teamSection(m.model(), false);
    ASSERT_TRUE(theirs.note);
    EXPECT_EQ(theirs.note->label, "Mostly physical damage");
    EXPECT_FALSE(theirs.note->based) << "all five known";
    ASSERT_EQ(theirs.facts.size(), 1u);
    // The frontline fact carries no flag at all, since it is neither a passed check nor a hint.
    EXPECT_EQ(theirs.facts[0], (view::Line{"Frontline: Ornn", view::Tint::haze, std::nullopt, {}}));

    // Two known champions would give a based-on line, but without a damage kind there is nothing
    // for it to stand under.
    m.match().ourProfile.set(model::Match::TeamProfile{std::nullopt, {}, 2});
    EXPECT_FALSE(teamSection(m.model(), true).note) << "no damage kind, no note";
    // The enemy's profile with its damage kind is still set, so the note goes only because signals
    // are present.
    m.match().theirSignals.set(client::TeamSignals{});
    EXPECT_FALSE(teamSection(m.model(), false).note);
}

// In ARAM our seats carry their champion's rate, games and tier chip: the bench statistics for a
// teammate; never the enemy's seats, and nothing outside ARAM.
TEST_F(TeamSection, AramStatsOnOurSeats) {
    // The statistics are keyed by champion, and 103 is the one shown on seat 1. The first value is
    // the games, the second the rate, the fifth the tier: 0.534 reads "53.4%" and tier 1 reads
    // "T1".
    m.match().benchStats.set({{103, league::PositionStats{12345, 0.534, 0, 0, 1, 0}}});
    EXPECT_FALSE(teamSection(m.model(), true).slots.at(1).stats) << "not in ARAM";
    // Same statistics, other mode: this line alone makes them appear.
    m.match().queueMode.set(QStringLiteral("aram"));
    const view::Team ours = teamSection(m.model(), true);
    ASSERT_TRUE(ours.slots.at(1).stats);
    const view::SlotStats& stats = *ours.slots.at(1).stats;
    EXPECT_EQ(stats.rate, "53.4%");
    EXPECT_EQ(stats.tone, "positive");
    EXPECT_EQ(stats.games, "12,345");
    EXPECT_EQ(stats.tier, 1);
    EXPECT_EQ(stats.tierText, "T1");
    EXPECT_FALSE(ours.slots.at(0).stats) << "the player's seat waits for the build";
    for (const view::Slot& slot : teamSection(m.model(), false).slots) EXPECT_FALSE(slot.stats);

    m.match().benchStats.set({{103, league::PositionStats{900, 0.6, 0, 0, 0, 0}}});
    m.settings().setLang(Lang::hu);
    // Copied, because the team it is read from is a temporary that ends with this statement. A
    // rate of 0.6 would be positive, but 900 games are too few to give it a tone. Tier 0 is shown
    // as "OP".
    const view::SlotStats few = *teamSection(m.model(), true).slots.at(1).stats;
    EXPECT_EQ(few.tone, "muted") << "under 1000 games";
    EXPECT_EQ(few.tierText, "OP");
    m.match().benchStats.set({{103, league::PositionStats{1234, 0.5, 0, 0, 3, 0}}});
    // The language is still Hungarian, so thousands are parted by a no-break space where English
    // has a comma.
    EXPECT_EQ(teamSection(m.model(), true).slots.at(1).stats->games, "1\u00A0234");
}

}  // namespace
}  // namespace tovlin::shell
