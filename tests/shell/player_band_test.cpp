/*
 * Checks the view structs and texts that band() builds for a player, from a profile passed in and
 * from the state kept in the model. Each test fills the model through its seams first and builds
 * the band afterwards, since a band is a finished value. One test compares the encoded JSON with a
 * stored golden file, and the others look at missing data, the win ring and the rank texts.
 */
#include "shell/builders/player_band.h"

#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "shell_test_model.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using L10n::Key;
using Rank = client::Profile::Rank;

client::Profile profile() {
    client::Profile p;
    p.name = QStringLiteral("Me#EUW");
    // Even indexes win, so two of the four games are won and the ring's share is one half.
    for (int i = 0; i < 4; ++i) {
        client::RecentGame game;
        game.championId = 103;
        game.kda = QStringLiteral("7/2/9");
        game.win = i % 2 == 0;
        p.recent.push_back(game);
    }
    p.rank = Rank{QStringLiteral("GOLD"), QStringLiteral("II"), 45, 10, 8};
    p.flex = Rank{QStringLiteral("MASTER"), QString(), 0, 0, 0};
    // Equal points go by ascending id; only the first three show.
    p.mastery = {{103, {6, 12345}}, {2, {5, 12345}}, {238, {7, 900000}}, {1, {4, 500}}, {3, {1, 100}}};
    return p;
}

// GoogleTest makes a new fixture for each test, so a language or favourite skin set in one test
// doesn't reach the next.
class PlayerBand : public ::testing::Test {
protected:
    test::ShellModel m;
};

TEST_F(PlayerBand, OwnBandGolden) {
    model::test::profileOf(m.model()).set(profile());
    model::test::regionOf(m.model()).set(QStringLiteral("EUW"));
    m.settings().setFavouriteSkins({{QStringLiteral("238"), 3}});
    EXPECT_EQ(json::encodeText(band(m.model(), profile(), true)), test::golden(QStringLiteral("player_band.json")));
}

TEST_F(PlayerBand, MissingPartsDegrade) {
    client::Profile p;
    p.name = QStringLiteral("New#EUW");
    const view::Band b = band(m.model(), p, false);
    EXPECT_EQ(b.subtitle, "");  // no region yet
    EXPECT_FALSE(b.ring);
    EXPECT_TRUE(b.recent.empty());
    EXPECT_TRUE(b.masteries.empty());
    EXPECT_FALSE(b.art);
    // Both queues keep their entry without a rank, so the index below is valid even for a new
    // player.
    ASSERT_EQ(b.ranks.size(), 2u);
    for (const view::Band::Rank& rank : b.ranks) {
        EXPECT_EQ(rank.rank, "Unranked");
        EXPECT_FALSE(rank.lp || rank.lpText || rank.record);
    }
    EXPECT_EQ(json::encodeText(b.ranks[0]), R"({"rank":"Unranked","title":"Solo/Duo"})");

    // The marks come from the model's own profile even when the band's profile has no games.
    model::test::profileOf(m.model()).set(profile());
    // The profile passed in still has no games: the marks follow the model while the ring follows
    // the argument.
    EXPECT_EQ(band(m.model(), p, false).recent.size(), 4u);
    EXPECT_FALSE(band(m.model(), p, false).ring);

    // The first mastery champion unknown to the static data gives no art.
    p.mastery = {{999, {7, 100}}};
    EXPECT_FALSE(band(m.model(), p, false).art);
}

TEST_F(PlayerBand, RingShares) {
    struct Case {
        int games;
        int wins;
        std::string text;
        bool win;
    };
    // The text is a rounded percentage, 1 of 3 giving "33%", while share keeps the exact quotient.
    // Exactly half, 5 of 10, already counts as a win.
    for (const Case& c : {Case{1, 1, "100%", true}, Case{3, 1, "33%", false}, Case{10, 5, "50%", true}}) {
        client::Profile p;
        for (int i = 0; i < c.games; ++i) {
            client::RecentGame game;
            game.win = i < c.wins;
            p.recent.push_back(game);
        }
        const std::optional<view::Band::Ring> ring = band(m.model(), p, false).ring;
        ASSERT_TRUE(ring) << c.games;
        EXPECT_EQ(ring->text, c.text);
        EXPECT_EQ(ring->win, c.win);
        EXPECT_DOUBLE_EQ(ring->share, static_cast<double>(c.wins) / c.games);
        EXPECT_FALSE(ring->opens);
    }
}

TEST_F(PlayerBand, RankTexts) {
    EXPECT_EQ(rankText(Rank{QStringLiteral("GOLD"), QStringLiteral("II"), 45, 1, 0}, Lang::en), QStringLiteral("Gold II"));
    EXPECT_EQ(rankText(Rank{QStringLiteral("MASTER"), QString(), 45, 1, 0}, Lang::en), QStringLiteral("Master"));
    // A rank with an empty tier gives an empty text, which differs from no rank at all, which
    // gives the unranked text.
    EXPECT_EQ(rankText(Rank{QString(), QString(), 0, 0, 0}, Lang::en), QString());
    EXPECT_EQ(rankText(std::nullopt, Lang::en), L10n::text(Key::unranked, Lang::en));
    // No games means no record, but a single loss is enough to get one.
    EXPECT_EQ(rankRecordText(Rank{QStringLiteral("GOLD"), QStringLiteral("I"), 0, 0, 0}, Lang::en), std::nullopt);
    EXPECT_EQ(rankRecordText(Rank{QStringLiteral("GOLD"), QStringLiteral("I"), 0, 0, 1}, Lang::en),
              QStringLiteral("0 won · 1 lost"));

    // Hungarian groups the points and the LP with the interface's no-break space.
    const view::Band::Rank hu = bandRank(Key::queueSolo, Rank{QStringLiteral("CHALLENGER"), QString(), 12345, 0, 0}, Lang::hu);
    EXPECT_EQ(hu.lpText, "12\u00A0345 LP");
    // bandMastery takes its language from the model's settings, where bandRank above is handed
    // one.
    m.settings().setLang(Lang::hu);
    EXPECT_NE(bandMastery(m.model(), 103, {7, 12345}).help.find("12\u00A0345"), std::string::npos);
}

}  // namespace
}  // namespace tovlin::shell
