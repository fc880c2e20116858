// The coach page's model queries: the key of a pattern, whether a download runs for the shown
// position, and which pattern the page has open.
#include "model_rig.h"

#include "model/champ_select_seam.h"
#include "model/coach_pattern_key.h"
#include "model/coach_seam.h"
#include "model/gameflow_seam.h"
#include "model/navigation.h"
#include "model/phase_groups.h"

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::model {
namespace {

using CoachPageKind = coach::Pattern::Kind;
using Area = records::Rating::Area;

// Builds a pattern over four fixed games, 11 to 14; the hits handed in are ids out of those four.
// With few left false and at least one hit, the pattern is one the page can open.
coach::Pattern pattern(CoachPageKind kind, Area area, std::optional<int> champion, std::vector<long long> hits,
                       bool few = false) {
    coach::Pattern p;
    p.kind = kind;
    p.area = area;
    p.champion = champion;
    p.games = {11, 12, 13, 14};
    p.hits = std::move(hits);
    p.few = few;
    return p;
}

// The key joins the three parts without a separator and writes a missing champion as 0, so a
// matchup pattern without a champion and the one for 238 get different keys, matchup0laning and
// matchup238laning.
TEST(CoachPage, APatternsKeyIsItsKindChampionAndArea) {
    EXPECT_EQ(coachPatternKey(pattern(CoachPageKind::matchup, Area::laning, std::nullopt, {})), QStringLiteral("matchup0laning"));
    EXPECT_EQ(coachPatternKey(pattern(CoachPageKind::matchup, Area::laning, 238, {})), QStringLiteral("matchup238laning"));
    EXPECT_EQ(coachPatternKey(pattern(CoachPageKind::earlyGanked, Area::survival, std::nullopt, {})),
              QStringLiteral("earlyGanked0survival"));
    EXPECT_EQ(coachPatternKey(pattern(CoachPageKind::csDrop, Area::farming, std::nullopt, {})), QStringLiteral("csDrop0farming"));
}

TEST(CoachPage, TheOpenPatternIsTheFirstOpenableOneWithTheKey) {
    const coach::Pattern ganked = pattern(CoachPageKind::earlyGanked, Area::survival, std::nullopt, {12, 14});
    // This pattern and the next have the same key, matchup238laning, and differ in few and in
    // their hits. Comparing whole patterns therefore tells which of the two was returned.
    const coach::Pattern fewZed = pattern(CoachPageKind::matchup, Area::laning, 238, {13}, true);
    const coach::Pattern zed = pattern(CoachPageKind::matchup, Area::laning, 238, {11, 13});
    // Not marked few, so the empty hits alone keep it from opening.
    const coach::Pattern noHits = pattern(CoachPageKind::laneBehind, Area::laning, std::nullopt, {});
    struct Case {
        const char* name;
        std::vector<coach::Pattern> patterns;
        std::optional<QString> open;
        // Runs last, when page, position, overview and open key already stand, so a case can
        // change one condition of an otherwise openable pattern.
        std::function<void(TovlinModel&)> state;
        std::optional<coach::Pattern> expected;
    };
    const auto none = [](TovlinModel&) {};
    const std::vector<Case> cases{
        {"open", {ganked, zed}, QStringLiteral("earlyGanked0survival"), none, ganked},
        {"nothing open", {ganked}, std::nullopt, none, std::nullopt},
        {"a key of no pattern", {ganked}, QStringLiteral("deaths"), none, std::nullopt},
        {"without hits", {noHits}, QStringLiteral("laneBehind0laning"), none, std::nullopt},
        {"a few pattern is passed over", {fewZed, zed}, QStringLiteral("matchup238laning"), none, zed},
        {"no overview", {}, QStringLiteral("earlyGanked0survival"), none, std::nullopt},
        {"in game", {ganked}, QStringLiteral("earlyGanked0survival"),
         [](TovlinModel& m) { test::phaseOf(m).set(phases::inProgress); }, std::nullopt},
        {"champion select", {ganked}, QStringLiteral("earlyGanked0survival"),
         [](TovlinModel& m) { test::phaseOf(m).set(phases::champSelect); }, ganked},
        {"another page", {ganked}, QStringLiteral("earlyGanked0survival"),
         [](TovlinModel& m) { m.navigation().showPage(view::Page::profile); }, std::nullopt},
        {"unsupported match", {ganked}, QStringLiteral("earlyGanked0survival"),
         [](TovlinModel& m) { test::editMatch(m).unsupported.set(true); }, std::nullopt},
        {"download here", {ganked}, QStringLiteral("earlyGanked0survival"),
         [](TovlinModel& m) { test::CoachSeam::fetch(m.coach()).set(CoachFetch{QStringLiteral("mid"), 0, 3, 0, std::nullopt}); },
         std::nullopt},
        {"download of another position", {ganked}, QStringLiteral("earlyGanked0survival"),
         [](TovlinModel& m) { test::CoachSeam::fetch(m.coach()).set(CoachFetch{QStringLiteral("top"), 0, 3, 0, std::nullopt}); }, ganked},
        {"ended download here", {ganked}, QStringLiteral("earlyGanked0survival"),
         [](TovlinModel& m) {
             // The fetch still names mid, the shown position, but its last field holds an End. A
             // fetch that has ended no longer hides the pattern, while the running one two cases
             // above does.
             test::CoachSeam::fetch(m.coach()).set(CoachFetch{QStringLiteral("mid"), 3, 3, 0, CoachFetch::End{CoachFetch::End::Kind::done, 0}});
         },
         ganked},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case gets its own model, so a phase, page or fetch set by one cannot reach the
        // next.
        test::ModelRig rig({.withStore = false, .withClient = false});
        TovlinModel& m = rig.model();
        m.navigation().showPage(view::Page::coach);
        m.coach().choosePosition(QStringLiteral("mid"));
        // The case with no patterns sets no overview at all, which is a different input from an
        // overview whose pattern list is empty.
        if (!k.patterns.empty()) {
            coach::Overview o;
            o.position = QStringLiteral("mid");
            o.patterns = k.patterns;
            test::CoachSeam::overviews(m.coach()).set({o});
        }
        test::CoachSeam::openKey(m.coach()).set(k.open);
        k.state(m);
        EXPECT_EQ(m.coach().openCoachPattern(), k.expected);
    }
}

// One model goes through both lists, so the step from reconnect to champion select also shows the
// answer falling back to false. A default-constructed phase counts as outside a game too.
TEST(CoachPage, OnlyTheGamePhasesQuietTheCoach) {
    test::ModelRig rig({.withStore = false, .withClient = false});
    TovlinModel& m = rig.model();
    for (const QString& phase : {phases::gameStart, phases::inProgress, phases::reconnect}) {
        test::phaseOf(m).set(phase);
        EXPECT_TRUE(m.coach().coachInGamePhase()) << phase.toStdString();
    }
    for (const QString& phase : {phases::champSelect, phases::lobby, phases::endOfGame, QString()}) {
        test::phaseOf(m).set(phase);
        EXPECT_FALSE(m.coach().coachInGamePhase()) << phase.toStdString();
    }
}

}  // namespace
}  // namespace tovlin::model
