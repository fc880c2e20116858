/*
 * Checks the challenge card from no progress at all, through an offer and a running challenge, to
 * one won or lost, and in ARAM. Each test plants state through the settings and the test seams,
 * then calls challengeCard again for a fresh card. The steps within a test build on each other,
 * because the kept progress, the stored challenge and its results stay in the model until the test
 * replaces them.
 */
#include "shell/builders/challenge_card.h"

#include "coach/challenge.h"
#include "model/matches_page.h"
#include "model/matches_page_seam.h"
#include "profile_games.h"
#include "settings/app_settings.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <set>

namespace tovlin::shell {
namespace {

using Area = records::Rating::Area;

class ChallengeCard : public ::testing::Test {
protected:
    // Changes a copy of the page's view and writes it back whole, so the other fields keep their
    // values. The lane goes into both the view and the kept progress, so the two agree.
    void keepProgress(const QString& lane, records::Rating::Progress progress) {
        model::MatchesView v = m.model().matchesPage().view();
        v.progressLane = lane;
        v.progress = model::ProgressKept{lane, 6, std::move(progress), {}};
        model::test::MatchesPageSeam::view(m.model().matchesPage()).set(v);
    }
    void run(std::vector<bool> results) {
        m.settings().setChallenge(coach::Challenge{Area::vision, 55, 0, std::nullopt});
        model::test::CoachSeam::challengeResults(m.model().coach()).set(std::move(results));
    }
    static records::Rating::Progress lanerProgress() {
        records::Rating::Progress progress;
        // The median of these six is (58 + 60) / 2 = 59, the number in the offer. Farming has two
        // scores, fewer than the five games the card asks for, and is not the area offered.
        progress.scores[Area::laning] = {50, 55, 58, 60, 62, 70};
        progress.scores[Area::farming] = {30, 40};
        return progress;
    }
    test::ProfileModel m;
};

TEST_F(ChallengeCard, NoChallenge) {
    EXPECT_EQ(json::encodeText(challengeCard(m.model())),
              R"({"dots":[],"none":"A challenge needs 5 opened games in this position first."})");
    keepProgress(QStringLiteral("mid"), lanerProgress());
    const view::ChallengeCard card = challengeCard(m.model());
    EXPECT_EQ(card.line, "Laning: at least your median (59) in 3 of your next 5 games.");
    EXPECT_EQ(card.start, "Start challenge");
    EXPECT_TRUE(card.counts);
    EXPECT_FALSE(card.none || card.headline || card.stop || card.progress);
}

TEST_F(ChallengeCard, RunningDecidedAndAram) {
    keepProgress(QStringLiteral("mid"), lanerProgress());
    run({true, false});
    view::ChallengeCard card = challengeCard(m.model());
    EXPECT_EQ(card.headline, "Vision \u00b7 at least 55");
    EXPECT_EQ(json::encodeText(card.dots), "[true,false,null,null,null]");
    EXPECT_EQ(card.progress, "2/5 games \u00b7 1 on target");
    EXPECT_EQ(card.stop, "Stop");
    EXPECT_TRUE(card.counts);
    EXPECT_FALSE(card.line || card.start || card.none);

    // Three hits settle the run without waiting for the fifth game, so the dots give way to a new
    // offer.
    run({true, true, true});
    card = challengeCard(m.model());
    EXPECT_EQ(card.headline, "Done: 3 of 5");
    EXPECT_TRUE(card.dots.empty());
    EXPECT_EQ(card.start, "New challenge");
    EXPECT_TRUE(card.line);

    // One hit in four games can reach at most 2 of 5, short of the 3 needed, so the run is lost
    // with a game still open.
    run({false, false, false, true});
    EXPECT_EQ(challengeCard(m.model()).headline, "Not this time: 1 of 5");

    // ARAM: at most the headline.
    keepProgress(QStringLiteral("aram"), lanerProgress());
    card = challengeCard(m.model());
    EXPECT_EQ(card.headline, "Not this time: 1 of 5");
    EXPECT_FALSE(card.line || card.counts || card.start || card.none);
    m.settings().setChallenge(std::nullopt);
    EXPECT_EQ(json::encodeText(challengeCard(m.model())), R"({"dots":[]})");
}

}  // namespace
}  // namespace tovlin::shell
