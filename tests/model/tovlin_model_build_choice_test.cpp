/*
 * Drives the rule that swaps the shown build for the one made against the lane opponent, and the
 * return of a choice kept from an earlier state. The tests fill the Match fields by hand through
 * the seam, call a single model method and read the result back from the same Match. All inputs
 * have to be in place before the call: the pick, the meta build, the shown build, the lane
 * opponent and the guide with the champion it was loaded for. No network answer is involved, so
 * each outcome follows from these fields alone.
 */
#include "model_rig.h"

#include "model/champ_select_seam.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using BuildChoiceKind = Match::Choice::Kind;

// The champion is fixed, so builds differ just in position, games and primary style. The checks
// use the style number to tell which build's runes are shown.
league::Build buildOf(const char* position, std::int64_t games, std::int64_t primary) {
    league::Build b;
    b.champion = QStringLiteral("AHRI");
    b.position = QString::fromLatin1(position);
    b.games = games;
    b.primaryStyleId = primary;
    return b;
}

// Each row sets one starting state, runs applyAgainstRule once and checks the choice and the shown
// build. A row differs from the first in the condition that its name tells.
TEST(ModelBuildChoice, AgainstBuildIsTakenOverOnlyFromThePlainOpggBuild) {
    struct Case {
        const char* what;
        std::int64_t againstGames;
        BuildChoiceKind choice;
        bool pro;
        bool proFallback;
        bool buildIsMeta;
        bool offForOpponent;
        BuildChoiceKind choiceAfter;
        bool showsAgainst;
    };
    // The first two rows pin the limit: 50 games are enough and 49 are not. With pro builds on,
    // the rule still applies if proFallback says that no pro build was found. The "against kept"
    // row shows that a choice already made needs neither the meta build on show nor the pro
    // setting off, but with 10 games it is given up.
    const Case cases[] = {
        {"50 games", 50, BuildChoiceKind::opgg, false, false, true, false, BuildChoiceKind::against, true},
        {"49 games", 49, BuildChoiceKind::opgg, false, false, true, false, BuildChoiceKind::opgg, false},
        {"pro builds on", 80, BuildChoiceKind::opgg, true, false, true, false, BuildChoiceKind::opgg, false},
        {"pro builds on, no pro build", 80, BuildChoiceKind::opgg, true, true, true, false, BuildChoiceKind::against, true},
        {"build not the meta", 80, BuildChoiceKind::opgg, false, false, false, false, BuildChoiceKind::opgg, false},
        {"switched off for this opponent", 80, BuildChoiceKind::opgg, false, false, true, true, BuildChoiceKind::opgg, false},
        {"against kept", 80, BuildChoiceKind::against, true, false, false, false, BuildChoiceKind::against, true},
        {"against gone", 10, BuildChoiceKind::against, true, false, false, false, BuildChoiceKind::opgg, false},
        {"another choice", 80, BuildChoiceKind::previous, false, false, true, false, BuildChoiceKind::previous, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ModelRig rig;
        TovlinModel& model = rig.model();
        rig.settings->setProBuild(c.pro);
        Match& m = test::editMatch(model);
        const league::Build meta = buildOf("mid", 5000, 8100);
        // The position "top" differs from the meta build's "mid" on purpose: the check below can
        // then see that the identity comes from the meta build while the runes come from here.
        const league::Build against = buildOf("top", c.againstGames, 8000);
        client::MyPick pick;
        pick.championId = 103;
        pick.position = QStringLiteral("mid");
        m.buildPick = pick;
        m.meta.set(meta);
        // Style 8300 belongs to neither the meta build (8100) nor the against build (8000), so it
        // stands for a build that the rule must leave in place.
        m.build.set(c.buildIsMeta ? meta : buildOf("mid", 300, 8300));
        m.choice.set(Match::Choice::of(c.choice));
        m.proFallback.set(c.proFallback);
        m.laneOpponent.set(std::int64_t{84});
        // The switch is tied to one opponent: it blocks the rule here because 84 is also the lane
        // opponent set above.
        if (c.offForOpponent) m.againstOff = 84;
        opgg::Matchup guide;
        guide.against = against;
        m.matchup.set(guide);
        // The guide counts for this pick because 103 is also the pick's champion.
        m.matchupPick.set(std::int64_t{103});

        model.applyAgainstRule();
        EXPECT_EQ(m.choice.get().kind, c.choiceAfter);
        if (c.showsAgainst) {
            ASSERT_TRUE(m.build.get());
            EXPECT_EQ(m.build.get()->primaryStyleId, 8000);  // runes from the against build
            EXPECT_EQ(m.build.get()->position, QStringLiteral("mid"));  // identity from the meta build
        } else if (c.choice == BuildChoiceKind::against) {
            EXPECT_EQ(m.build.get(), meta);  // back to the meta build, not the pro build
        } else {
            // The rule did not act, so the shown build still has style 8100 or 8300.
            EXPECT_NE(m.build.get()->primaryStyleId, 8000);
        }
    }
}

// Here laneOpponent and againstOff are both left empty. Two empty values compare as equal, and
// that must count as blocked, or the against build would be shown without an opponent. The 500
// games are well over the limit, so the games are not what stops the rule.
TEST(ModelBuildChoice, NoOpponentOnEitherSideBlocksTheRule) {
    test::ModelRig rig;
    TovlinModel& model = rig.model();
    Match& m = test::editMatch(model);
    client::MyPick pick;
    pick.championId = 103;
    m.buildPick = pick;
    const league::Build meta = buildOf("mid", 5000, 8100);
    m.meta.set(meta);
    m.build.set(meta);
    opgg::Matchup guide;
    guide.against = buildOf("mid", 500, 8000);
    m.matchup.set(guide);
    m.matchupPick.set(std::int64_t{103});
    model.applyAgainstRule();
    EXPECT_EQ(m.choice.get().kind, BuildChoiceKind::opgg);
    EXPECT_EQ(m.build.get(), meta);
}

// A restored choice is used up, and m->restored emptied, once it can be put in place. Until then
// it stays for a later call, and the test reads that from has_value().
TEST(ModelBuildChoice, AKeptChoiceWaitsForItsData) {
    test::ModelRig rig;
    TovlinModel& model = rig.model();
    const std::shared_ptr<Match> m = test::heldMatch(model);
    client::MyPick pick;
    pick.championId = 103;
    m->buildPick = pick;
    records::store::Ongoing kept;
    kept.championId = 103;

    kept.choice = QStringLiteral("otp");
    m->restored = kept;
    model.restoreSavedChoice(m);
    EXPECT_TRUE(m->restored.has_value());  // a one-trick choice is never restored

    kept.choice = QStringLiteral("against");
    m->restored = kept;
    model.restoreSavedChoice(m);
    EXPECT_TRUE(m->restored.has_value());  // the guide is not loaded yet
    // Setting the guide's champion to that of the pick is enough for the kept choice to be used
    // up. No guide content is set here.
    m->matchupPick.set(std::int64_t{103});
    model.restoreSavedChoice(m);
    EXPECT_FALSE(m->restored.has_value());

    // A text that names no known choice is not used up either: the kept record stays as it was.
    kept.choice = QStringLiteral("nonsense");
    m->restored = kept;
    model.restoreSavedChoice(m);
    EXPECT_TRUE(m->restored.has_value());
}

}  // namespace
}  // namespace tovlin::model
