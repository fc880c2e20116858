/*
 * Checks what the shell says about teammates' ranks and premade groups during champion select. The
 * fixture puts a running client into that phase with four seats; the tests then set the player
 * cards, ask scoutFacts for the facts, and pass them to scoutLine for the English texts. Seats and
 * cards meet by cell id: the seat gives the position name, the card the rank and group number.
 */
#include "shell/builders/scout_facts.h"

#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/phase_groups.h"
#include "shell_test_model.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

// Cards with the same premade number form one group, and an empty one means no group. Without a
// tier the rank stays unset, and a division alone is ignored.
scouting::PlayerCard scoutFactsCard(std::int64_t cell, std::optional<int> premade,
                                    scouting::PlayerCard::State state = scouting::PlayerCard::State::data,
                                    const char* tier = nullptr, const char* division = nullptr) {
    scouting::PlayerCard card;
    card.ours = true;
    card.cell = cell;
    card.premade = premade;
    card.premadeGames = 3;
    card.state = state;
    if (tier) {
        opgg::LeagueEntry entry;
        entry.tier = QString::fromLatin1(tier);
        if (division) entry.rank = QString::fromLatin1(division);
        card.rank = entry;
    }
    return card;
}

class ScoutFactsTest : public ::testing::Test {
protected:
    ScoutFactsTest() {
        model::test::runningOf(m.model()).set(true);
        model::test::phaseOf(m.model()).set(model::phases::champSelect);
        model::Match::Marks marks;
        // Cell 4 keeps its position unset, which is what later reads as "Not picked yet".
        for (const auto& [cell, position] : std::vector<std::pair<int, const char*>>{{1, "middle"}, {2, "jungle"}, {3, "top"}, {4, ""}}) {
            client::ChampSelectSnapshot::Member member;
            member.cellId = cell;
            if (*position) member.assignedPosition = QString::fromLatin1(position);
            marks.myTeam.push_back(member);
        }
        m.match().marks.set(marks);
    }
    test::ShellModel m;
};

TEST_F(ScoutFactsTest, NoVisibleCardNoFacts) {
    EXPECT_FALSE(scoutFacts(m.model()));
    m.match().players.set({scoutFactsCard(1, {}, scouting::PlayerCard::State::hidden)});
    EXPECT_FALSE(scoutFacts(m.model()));
}

TEST_F(ScoutFactsTest, GroupsInOrderAndTheAverage) {
    // A card of group 2 comes first here, yet the group of cells 1 and 2 must be named first. Gold
    // II and Gold IV average to Gold III; the two cards without a rank are left out, hence "from 2
    // players".
    m.match().players.set({scoutFactsCard(3, 2, scouting::PlayerCard::State::data, "GOLD", "II"),
                           scoutFactsCard(1, 1, scouting::PlayerCard::State::data, "GOLD", "IV"),
                           scoutFactsCard(2, 1), scoutFactsCard(4, 2)});
    const auto facts = scoutFacts(m.model());
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->groups, (std::vector<QString>{QStringLiteral("Mid + Jungle"), QStringLiteral("Top + Not picked yet")}));
    EXPECT_EQ(facts->rank, QStringLiteral("Gold III"));
    const ScoutLine line = scoutLine(*facts, Lang::en);
    EXPECT_EQ(line.line, QStringLiteral("Team average: Gold III (from 2 players) · Queued together: Mid + Jungle; Top + Not picked yet"));
    EXPECT_EQ(line.shortLine, QStringLiteral("Average: Gold III · Together: Mid + Jungle; Top + Not picked yet"));
    EXPECT_EQ(line.help, QStringLiteral("Mid + Jungle: 3 games together in their last 20 (OP.GG).\n"
                                        "Top + Not picked yet: 3 games together in their last 20 (OP.GG)."));
}

TEST_F(ScoutFactsTest, NoGroup) {
    m.match().players.set({scoutFactsCard(1, {})});
    ScoutLine line = scoutLine(*scoutFacts(m.model()), Lang::en);
    EXPECT_EQ(line.line, QStringLiteral("Queued together: no one"));
    EXPECT_EQ(line.shortLine, QStringLiteral("Together: no one"));
    EXPECT_EQ(line.help, QStringLiteral("No one: it takes two games on one team in their last 20."));
    // One card still loading is enough to hold back "no one", although the other card already has
    // its data.
    m.match().players.set({scoutFactsCard(1, {}), scoutFactsCard(2, {}, scouting::PlayerCard::State::loading)});
    line = scoutLine(*scoutFacts(m.model()), Lang::en);
    EXPECT_EQ(line.line, QStringLiteral("Queued together: Looking for games played together…"));
    EXPECT_EQ(line.shortLine, QStringLiteral("Together: checking…"));
    EXPECT_EQ(line.help, QStringLiteral("Looking for games played together…"));
}

}  // namespace
}  // namespace tovlin::shell
