/*
 * Sets up a shell test model by hand and checks the view data built from it for a game, from
 * reconnect to the honor vote at its end. The tests write fields such as the phase, ballot, pick
 * and live data, then call gamePage, honorSection or viewState and look at the returned value.
 * That value is a snapshot, so a change to the model shows only after a new call. One test
 * compares the whole encoded tree with a golden file; the others check single fields.
 */
#include "shell/game_page.h"

#include "model/phase_groups.h"
#include "shell/honor_card.h"
#include "shell/snapshot_assembly.h"
#include "shell_test_model.h"
#include "view/snapshot_encoding.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

records::Objective timer(records::Objective::Kind kind, records::Objective::State state, double at) {
    records::Objective o;
    o.kind = kind;
    o.state = state;
    o.at = at;
    return o;
}

// A null puuid leaves the field at its default, which makes an ally without a player id.
client::Ballot::Ally ally(const char* puuid, std::optional<std::int64_t> champion, std::optional<QString> name,
                          bool bot) {
    client::Ballot::Ally a;
    if (puuid) a.puuid = QString::fromUtf8(puuid);
    a.championId = champion;
    a.championName = std::move(name);
    a.botPlayer = bot;
    return a;
}

TEST(GamePage, EndOfGameTreeWithTimersAndHonor) {
    test::ShellModel m;
    auto& model = m.model();
    model.clientRunning.set(true);
    model.phase.set(model::phases::endOfGame);
    m.match().unsupported.set(false);
    // On this clock the baron timer at 1200 lies 59.5 ahead, while the dragon is already up, so
    // both states reach the tree.
    model.gameTime.set(1140.5);
    using K = records::Objective::Kind;
    using S = records::Objective::State;
    model.objectives.set({timer(K::baron, S::spawns, 1200), timer(K::dragon, S::up, 0)});

    client::Ballot ballot;
    // Bots and allies without a player id are not on the ballot's list of allies.
    ballot.eligibleAllies = std::vector<client::Ballot::Ally>{
        ally("p1", 103, QStringLiteral("Ahri"), false), ally("b1", 1, QStringLiteral("Annie"), true),
        ally(nullptr, 238, QStringLiteral("Zed"), false)};
    // The second vote carries no player id, so the tree is also built with a vote that names
    // nobody.
    ballot.honoredPlayers = std::vector<client::Ballot::Vote>{{QStringLiteral("p1")}, {std::nullopt}};
    ballot.votePool = client::Ballot::Pool{2};
    m.match().ballot.set(ballot);
    m.match().honoring.set(1);

    const view::ViewState state = viewState(model);
    const auto dumped = [](const auto& value) { return json::dump(json::encode(value)); };
    // Six values are filled in from this same model and state, so rewording a label or a menu
    // entry needs no new golden file. The comparison pins what the file spells out around them.
    const std::string expected = test::golden(QStringLiteral("end_of_game.json"),
                                              {{"status", test::jsonText(model.phaseLabel())},
                                               {"pages", dumped(state.shell.pages)},
                                               {"steps", dumped(state.shell.steps)},
                                               {"labels", dumped(state.shell.labels)},
                                               {"menu", dumped(state.shell.menu)},
                                               {"open", dumped(state.shell.open)}});
    EXPECT_EQ(view::encodeViewState(state), expected);
}

class HonorTest : public ::testing::Test {
protected:
    // The ballot gets no votePool, which OneVoteWithoutAPool relies on. gtest builds a new fixture
    // for each test, so no vote carries over.
    void SetUp() override {
        model().phase.set(model::phases::preEndOfGame);
        client::Ballot ballot;
        ballot.eligibleAllies = std::vector<client::Ballot::Ally>{ally("p1", 103, QStringLiteral("Ahri"), false),
                                                                  ally("p2", 999, QStringLiteral("Nobody"), false)};
        m.match().ballot.set(ballot);
    }
    model::TovlinModel& model() { return m.model(); }
    test::ShellModel m;
};

TEST_F(HonorTest, OneVoteWithoutAPool) {
    auto card = honorSection(model());
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->open);
    EXPECT_FALSE(card->allies[0].done);
    EXPECT_FALSE(card->allies[1].done);
    // A champion the data do not know: the "#" name and no icon.
    EXPECT_EQ(card->allies[1].champion.id, 999);
    EXPECT_EQ(card->allies[1].champion.name, "#999");
    EXPECT_FALSE(card->allies[1].champion.icon);
    EXPECT_FALSE(card->busy);
    EXPECT_FALSE(card->line);

    // The vote is matched by player id: p1 turns done, and without a pool one vote is enough to
    // close the card.
    m.match().honoredHere.set({QStringLiteral("p1")});
    card = honorSection(model());
    EXPECT_TRUE(card->allies[0].done);
    EXPECT_FALSE(card->open);

    // A failed honor adds the line but keeps both allies listed.
    m.match().honorFailed.set(true);
    card = honorSection(model());
    EXPECT_EQ(card->line, "Couldn't honor. Honor them in the client.");
    EXPECT_EQ(card->allies.size(), 2u);
}

TEST_F(HonorTest, OnlyInBallotPhasesWithEligibleAllies) {
    // The ballot from SetUp still has two eligible allies here, so the phase alone hides the card.
    for (const QString& phase : {model::phases::waitingForStats, model::phases::inProgress, model::phases::lobby}) {
        model().phase.set(phase);
        EXPECT_FALSE(honorSection(model())) << phase.toStdString();
    }
    model().phase.set(model::phases::endOfGame);
    EXPECT_TRUE(honorSection(model()));

    client::Ballot nobody;
    // The only ally has no player id, so nobody is eligible and the card is gone, just as with no
    // ballot at all.
    nobody.eligibleAllies = std::vector<client::Ballot::Ally>{ally(nullptr, 103, QStringLiteral("Ahri"), false)};
    m.match().ballot.set(nobody);
    EXPECT_FALSE(honorSection(model()));
    m.match().ballot.set(std::nullopt);
    EXPECT_FALSE(honorSection(model()));
}

TEST(GamePage, CardsReconnectAndCaption) {
    test::ShellModel m;
    auto& model = m.model();
    model.phase.set(model::phases::reconnect);
    m.settings().setInGameMode(settings::InGameMode::hold);
    view::Game page = gamePage(model);
    EXPECT_EQ(page.cards, "In-game cards · While held");
    EXPECT_EQ(page.reconnect, "Reconnect");
    EXPECT_TRUE(page.objectives.empty());  // no game time
    EXPECT_FALSE(page.champion);
    EXPECT_EQ(page.caption, "");

    // The hold mode set above stays in place, yet without native parts the cards line no longer
    // names it.
    model.nativeParts.set(false);
    model.phase.set(model::phases::inProgress);
    page = gamePage(model);
    EXPECT_EQ(page.cards, "In-game cards: coming later");
    EXPECT_FALSE(page.reconnect);

    // A pick of any lane without a build: the live level alone.
    m.match().pick.set(client::MyPick{103, QStringLiteral("all"), 4, 14, true});
    EXPECT_EQ(championLevelText(model, *m.match().pick.get()), QString());
    records::ActivePlayer live;
    live.level = 9;
    // The level comes from the live data, so the text was empty until now. A named lane goes
    // before it; "all" adds nothing.
    model.live.set(live);
    EXPECT_EQ(championLevelText(model, *m.match().pick.get()), QStringLiteral("level 9"));
    EXPECT_EQ(championLevelText(model, client::MyPick{103, QStringLiteral("mid"), 4, 14, true}), QStringLiteral("Mid · level 9"));
    page = gamePage(model);
    ASSERT_TRUE(page.champion);
    EXPECT_EQ(page.champion->id, 103);
    EXPECT_EQ(page.champion->icon, "https://ddragon.test/cdn/14.1.1/img/champion/Ahri.png");
}

}  // namespace
}  // namespace tovlin::shell
