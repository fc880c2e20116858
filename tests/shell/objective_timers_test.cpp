/*
 * Checks the order of the objective timers and the rows built from them. Small lists go through
 * objectiveTimers and are compared as words; objectiveTimerRows then has to give the same order
 * with its text filled in.
 */
#include "shell/builders/objective_timers.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using ObjectiveTimersKind = records::Objective::Kind;
using State = records::Objective::State;

// An objective that is up needs no time and keeps 0 here, so the state, not the time, has to put
// it first.
records::Objective objective(ObjectiveTimersKind kind, State state, double at = 0, QString lane = {}) {
    records::Objective o;
    o.kind = kind;
    o.state = state;
    o.at = at;
    o.lane = std::move(lane);
    return o;
}

// The lane is added after a colon when there is one, which tells two inhibitors apart and makes a
// swapped tie visible.
std::vector<std::string> kinds(const std::vector<records::Objective>& list) {
    std::vector<std::string> words;
    for (const auto& o : list) words.push_back(objectiveKindWord(o.kind) + (o.lane.isEmpty() ? "" : ":" + o.lane.toStdString()));
    return words;
}

// In the equal-times case the dragon at 1400 moves ahead, and the two at 1500 keep top before bot
// as given, so the sort must be stable. In the zero case both times are 0 and the turret is listed
// first; ordering by time alone would leave it there.
TEST(ObjectiveTimers, UpFirstThenByTimeTiesKeepListOrder) {
    struct Case {
        const char* name;
        std::vector<records::Objective> in;
        std::vector<std::string> out;
    };
    const std::vector<Case> cases{
        {"mixed",
         {objective(ObjectiveTimersKind::baron, State::spawns, 1200), objective(ObjectiveTimersKind::dragon, State::up),
          objective(ObjectiveTimersKind::herald, State::ends, 900)},
         {"dragon", "herald", "baron"}},
        {"equal times",
         {objective(ObjectiveTimersKind::inhibitor, State::rebuilt, 1500, QStringLiteral("top")),
          objective(ObjectiveTimersKind::dragon, State::spawns, 1400),
          objective(ObjectiveTimersKind::inhibitor, State::rebuilt, 1500, QStringLiteral("bot"))},
         {"dragon", "inhibitor:top", "inhibitor:bot"}},
        {"two up",
         {objective(ObjectiveTimersKind::elderBuff, State::ends, 10), objective(ObjectiveTimersKind::baron, State::up),
          objective(ObjectiveTimersKind::herald, State::up)},
         {"baron", "herald", "elderBuff"}},
        {"a time of zero after up", {objective(ObjectiveTimersKind::nexusTurret, State::rebuilt, 0), objective(ObjectiveTimersKind::elder, State::up)},
         {"elder", "nexusTurret"}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(kinds(objectiveTimers(c.in)), c.out) << c.name;
}

TEST(ObjectiveTimers, RowsCarryKindWordAndLabel) {
    const std::vector<records::Objective> list{objective(ObjectiveTimersKind::inhibitor, State::rebuilt, 700, QStringLiteral("mid")),
                                               objective(ObjectiveTimersKind::baronBuff, State::up)};
    // The list is given in the wrong order on purpose: the buff that is up has to become row 0.
    const auto rows = objectiveTimerRows(list, Lang::en, 600);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].kind, "baronBuff");
    EXPECT_EQ(rows[1].kind, "inhibitor");
    // The expected text comes from the label function itself, so this checks that the row uses it
    // with the same language and time, not how the label is worded.
    EXPECT_EQ(rows[1].text, records::Objective::label(list[0], Lang::en, 600).toStdString());
}

}  // namespace
}  // namespace tovlin::shell
