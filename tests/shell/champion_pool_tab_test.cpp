/*
 * Checks how stored games, lane tables and mastery become the pool tab's lanes and rows. Each test
 * fills the fixture's model first and then calls a builder, which reads the model as it stands:
 * championPoolTab for the whole tab, poolRow for one entry in one lane. Texts are compared in
 * full, so wording, separators and number format are pinned.
 */
#include "shell/builders/champion_pool_tab.h"

#include "model/gameflow_seam.h"
#include "model/static_data_seam.h"
#include "profile_games.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

opgg::MetaChampion metaRow(const char* name, std::int64_t tier, std::int64_t rank, std::optional<std::int64_t> before,
                           std::int64_t games = 5000) {
    opgg::MetaChampion row;
    row.name = QString::fromUtf8(name);
    row.tier = tier;
    row.rank = rank;
    row.rankPrevPatch = before;
    row.games = games;
    row.winRate = 0.5;
    return row;
}

class ChampionPoolTab : public ::testing::Test {
protected:
    void setMeta(std::vector<opgg::MetaChampion> mid) { model::test::setLanes(m.model(), {{QStringLiteral("mid"), std::move(mid)}}); }
    // Entry and stats carry the same id; an entry with no stats is written {id, std::nullopt}.
    static model::PoolEntry played(std::int64_t id, std::int64_t games, std::int64_t wins) {
        return {id, records::MatchStats::Champion{id, games, wins, 3.0}};
    }
    test::ProfileModel m;
};

TEST_F(ChampionPoolTab, WithoutAMainLane) {
    // Neither game yields a main lane: one is from queue 450, the other has the position "all".
    // The lane list stays empty, and the hint and ghost title take its place.
    m.storeGames({test::storedGame(test::GameRow().id(1).queue(450)), test::storedGame(test::GameRow().id(2).position("all"))});
    EXPECT_EQ(json::encodeText(championPoolTab(m.model())),
              R"({"empty":"Your two main lanes' champions go here. Play a normal, ranked or Clash game against players )"
              R"(and they show up.","ghost":"Your pool · –","lanes":[]})");
}

TEST_F(ChampionPoolTab, OneMainLane) {
    // A lower rank is better, so a move is the previous rank minus the current one: Ahri 20 - 12
    // is up 8, Zed 12 - 20 is down 8.
    setMeta({metaRow("Ahri", 0, 12, 20), metaRow("Zed", 3, 20, 12)});
    m.storeGames({test::storedGame(test::GameRow().id(2)), test::storedGame(test::GameRow().id(1).win(false))});
    const view::Pool pool = championPoolTab(m.model());
    ASSERT_EQ(pool.lanes.size(), 1u);
    EXPECT_FALSE(pool.empty || pool.ghost);
    EXPECT_TRUE(pool.note);
    const view::Pool::Lane& lane = pool.lanes[0];
    EXPECT_EQ(lane.title, "Your pool \u00b7 Mid");
    EXPECT_EQ(lane.learnTitle, "Worth learning");
    ASSERT_FALSE(lane.rows.empty());
    EXPECT_EQ(json::encodeText(lane.rows[0]),
              R"({"champion":{"icon":"https://ddragon.test/cdn/14.1.1/img/champion/Ahri.png","id":103,"name":"Ahri"},)"
              R"("line":"2 games · 50.0% · KDA 6.0","moved":"▲ 8","movedHelp":"Last patch: #20",)"
              R"("rate":"50.0%","tier":0,"tierText":"OP","tone":"muted","up":true,"words":"strong right now"})");
}

TEST_F(ChampionPoolTab, Rows) {
    setMeta({metaRow("Ahri", 1, 16, 20), metaRow("Zed", 3, 20, 12)});
    client::Profile profile;
    profile.mastery = {{238, {7, 12345}}};
    model::test::profileOf(m.model()).set(profile);
    const QString mid = QStringLiteral("mid");

    // Under ten games the tone stays muted; from ten on it follows the rate.
    EXPECT_EQ(poolRow(m.model(), played(103, 9, 8), mid).tone, "muted");
    // Eight wins of nine, about 89%, were still muted above; 8 of 10 is a lower rate but has
    // enough games.
    const view::Pool::Row ten = poolRow(m.model(), played(103, 10, 8), mid);
    EXPECT_EQ(ten.tone, "positive");
    EXPECT_EQ(ten.rate, "80.0%");
    EXPECT_FALSE(ten.moved || ten.up || ten.movedHelp);  // a move of 4

    // Without match stats the line falls back to mastery points, and rate and tone stay unset.
    const view::Pool::Row mastered = poolRow(m.model(), {238, std::nullopt}, mid);
    EXPECT_EQ(mastered.line, "by mastery \u00b7 12,345 points");
    EXPECT_FALSE(mastered.rate || mastered.tone);
    EXPECT_EQ(mastered.tierText, "T3");
    EXPECT_EQ(mastered.moved, "\u25bc 8");
    EXPECT_EQ(mastered.up, false);
    EXPECT_EQ(mastered.words, "fell off");

    // Champion 5 is in neither the mastery map nor the mid table: its points read as 0, and it is
    // called rare instead of getting a tier.
    const view::Pool::Row unknown = poolRow(m.model(), {5, std::nullopt}, mid);
    EXPECT_EQ(unknown.line, "by mastery \u00b7 0 points");
    EXPECT_EQ(unknown.words, "rare \u00b7 Mid");
    EXPECT_FALSE(unknown.tier || unknown.tierText || unknown.moved);

    m.settings().setLang(Lang::hu);
    // Hungarian groups thousands with a no-break space, U+00A0, where English has a comma.
    EXPECT_EQ(poolRow(m.model(), {238, std::nullopt}, mid).line, "h\u0151sismeret alapj\u00e1n \u00b7 12\u00a0345 pont");
}

}  // namespace
}  // namespace tovlin::shell
