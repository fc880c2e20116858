/*
 * Checks how live game players and scouting cards become the sides, item slots and lane rows of
 * the players card. Small makers build the players and items, a test puts them into the model
 * through its seams, and the builder under test reads them from there. The later tests add lane
 * pairing and item gold on top of the single side. Builders return finished values, so after each
 * change of the model the side or card has to be built again.
 */
#include "model/live_game_seam.h"
#include "shell/builders/players_card.h"

#include "foundation/formatters.h"

#include "shell/builders/scout_texts.h"
#include "shell_test_model.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using Player = records::LiveClient::Player;

// Makes a level 7 player whose riotId is the champion's name plus "#T". Position and team are the
// raw strings of the live data, such as "MIDDLE" and "ORDER", and an empty position stands for an
// unknown lane.
Player player(const char* champion, const char* position, const char* team, std::vector<Player::Item> items = {}) {
    Player p;
    p.championName = QString::fromUtf8(champion);
    p.riotId = QString::fromUtf8(champion) + QStringLiteral("#T");
    p.position = QString::fromUtf8(position);
    p.team = QString::fromUtf8(team);
    p.level = 7;
    // An empty list leaves the items field at its default instead of assigning an empty list, so
    // the "no items" case covers a player whose items were never set.
    if (!items.empty()) p.items = std::move(items);
    return p;
}

// Passing {} as the slot gives an item without one, which is then placed by its index in the list.
Player::Item item(std::int64_t id, std::optional<std::int64_t> slot) { return Player::Item{id, {}, slot}; }

// Reduces the slots to their names but keeps each empty slot as nullopt, so a comparison checks
// the position of an item as well as its name.
std::vector<std::optional<std::string>> slotNames(const std::vector<std::optional<view::Item>>& slots) {
    std::vector<std::optional<std::string>> names;
    for (const auto& s : slots) names.push_back(s ? std::optional<std::string>(s->name) : std::nullopt);
    return names;
}

TEST(ItemSlots, SevenSlotsOnlyInRange) {
    struct Case {
        const char* name;
        std::vector<Player::Item> items;
        std::vector<std::optional<std::string>> expected;
    };
    const std::string a = "Item 1055", b = "Item 3006", c = "Item 6655", d = "Item 1001";
    const std::nullopt_t e = std::nullopt;
    // Each expected list has seven entries whatever the input. With 1055 and then 1001 both in
    // slot 2, the later 1001 is the one shown. The huge slot number checks that the range is
    // tested before the value is used as an index.
    const std::vector<Case> cases{
        {"slots 0, 1 and 6", {item(1055, 0), item(3006, 1), item(6655, 6)}, {a, b, e, e, e, e, c}},
        {"no slot: the list position", {item(1055, {}), item(3006, {})}, {a, b, e, e, e, e, e}},
        {"out of range is not shown", {item(1055, 7), item(3006, -1), item(6655, 1'000'000'000'000)},
         {e, e, e, e, e, e, e}},
        {"a later item replaces", {item(1055, 2), item(1001, 2)}, {e, e, d, e, e, e, e}},
        {"no items", {}, {e, e, e, e, e, e, e}},
    };
    test::ShellModel m;
    for (const Case& k : cases) {
        Player p = player("Ahri", "MIDDLE", "ORDER", k.items);
        EXPECT_EQ(slotNames(itemSlots(m.model(), p)), k.expected) << k.name;
    }

    // An unknown id gets the "#" name and no icon; a known one its icon.
    const auto slots = itemSlots(m.model(), player("Ahri", "MIDDLE", "ORDER", {item(1055, 0), item(9999, 1)}));
    EXPECT_EQ(slots[0]->icon, "https://cdn.test/item/1055.png");
    EXPECT_EQ(slots[0]->text, "");
    // An unknown id still takes up its slot, so the player is seen to hold something there.
    EXPECT_EQ(slots[1]->name, "#9999");
    EXPECT_FALSE(slots[1]->icon);
}

TEST(PlayerSide, ScoresDefaultToZero) {
    test::ShellModel m;
    // The scores are left unset here, and the texts below must show zeros instead of leaving the
    // line out.
    Player p = player("Ahri", "MIDDLE", "ORDER", {item(3006, 0), item(1055, 1)});
    view::Side side = playerSide(m.model(), p, false, false);
    EXPECT_EQ(side.kda, "0 / 0 / 0");
    EXPECT_EQ(side.cs, "K / D / A · 0 CS");
    EXPECT_EQ(side.tint, view::Tint::haze);
    EXPECT_FALSE(side.line);
    EXPECT_EQ(side.level, 7);

    p.scores = Player::Scores{3, 1, 7, 112, {}};
    // The first flag marks the player's own side and the second the likely lane opponent. They
    // choose the tint, lumen or alert, and the extra line; with neither set the side is haze and
    // has no line.
    side = playerSide(m.model(), p, true, false);
    EXPECT_EQ(side.kda, "3 / 1 / 7");
    EXPECT_EQ(side.cs, "K / D / A · 112 CS");
    EXPECT_EQ(side.tint, view::Tint::lumen);
    EXPECT_EQ(side.line, "your champion");
    // Items by list order in the spoken summary, after the numbers.
    EXPECT_TRUE(side.spoken.ends_with("your champion · 3 / 1 / 7 · Item 3006 · Item 1055")) << side.spoken;

    side = playerSide(m.model(), p, false, true);
    EXPECT_EQ(side.tint, view::Tint::alert);
    EXPECT_EQ(side.line, "your likely lane opponent");
}

// The scout card kept from champion select: name, short rank, premade group, first tag,
// and for an enemy jungler his jungle habits.
TEST(PlayerSide, TheScoutCardOfThePlayer) {
    test::ShellModel m;
    Player lee = player("LeeSin", "JUNGLE", "CHAOS");
    // Game name and tag line together give "Blind Monk#EUW", the riotId of the card below; the
    // maker's own riotId, "LeeSin#T", is a different one.
    lee.riotIdGameName = QStringLiteral("Blind Monk");
    lee.riotIdTagLine = QStringLiteral("EUW");
    scouting::PlayerCard card;
    card.riotId = QStringLiteral("Blind Monk#EUW");
    card.championId = 64;
    card.lane = QStringLiteral("jungle");
    card.state = scouting::PlayerCard::State::data;
    // 66 wins and 54 losses make the 120 games and 55% expected in the spoken text.
    card.rank = opgg::LeagueEntry{QStringLiteral("RANKED_SOLO_5x5"), QStringLiteral("GOLD"), QStringLiteral("II"), 40, 66, 54, {}};
    card.premade = 2;
    opgg::OPGGProfile profile;
    profile.champions = {opgg::OPGGProfile::Champion{64, 20, 12, 0, 0, 0, 0, 0, 0, 0, 0}};
    // These are totals over 10 games, and the text shows them per game: 125 / 10 = 12.5 monsters,
    // 480 / 10 = 48 jungle CS and 6 / 10 = 0.6 crabs. The 3 early invades become a share, 30%.
    profile.jungle[64] = opgg::OPGGProfile::Jungle{10, 125, 480, 3, 6};
    // The card holds a copy of the profile, and the model is given a copy of the card. A later
    // change to the profile therefore needs both assignments again before a side can show it.
    card.profile = profile;
    m.match().players.set({card});

    view::Side side = playerSide(m.model(), lee, false, true);
    // The line joins the card's name, the short rank and the opponent text, in that order.
    EXPECT_EQ(side.line, "Blind Monk · Gold II · your likely lane opponent");
    EXPECT_EQ(side.gameName, "Blind Monk");
    EXPECT_EQ(side.rank, "Gold II");
    ASSERT_TRUE(side.premade);
    EXPECT_EQ(side.premade->group, 2);
    EXPECT_EQ(side.premade->label, "Premade group 2");
    ASSERT_TRUE(side.tag);  // 12 won of 20 on the champion
    EXPECT_EQ(side.tag->text, "Great with");
    EXPECT_TRUE(side.tag->good);
    EXPECT_EQ(side.tag->spoken, "Great with");
    EXPECT_EQ(side.jungler, "10 games · Monsters in the enemy jungle 12.5/game · Jungle CS at 10 min 48 · "
                            "First Scuttle Crab 0.6/game · Early invades 30%");
    EXPECT_NE(side.spoken.find("Gold II · 55% (120)"), std::string::npos) << side.spoken;
    EXPECT_NE(side.spoken.find("Premade group 2"), std::string::npos) << side.spoken;
    // The spoken summary must contain the whole jungle text, so the two can't drift apart.
    EXPECT_NE(side.spoken.find(*side.jungler), std::string::npos) << side.spoken;

    // Too few jungle games, then a card the scout hid: no card facts at all.
    profile.jungle[64].games = 4;
    card.profile = profile;
    m.match().players.set({card});
    // Ten games on the champion gave figures and four don't, but the line stays and says why.
    EXPECT_EQ(playerSide(m.model(), lee, false, false).jungler, "Jungle: not enough data on this champion");
    // Rank, premade group and profile are all still filled in, so only the state can be what
    // withholds them.
    card.state = scouting::PlayerCard::State::hidden;
    m.match().players.set({card});
    side = playerSide(m.model(), lee, false, false);
    EXPECT_FALSE(side.line);
    EXPECT_FALSE(side.premade || side.tag || side.jungler || side.gameName || side.rank);

    // Without a rank: "…" while the card loads, then the unranked text.
    card.rank.reset();
    card.state = scouting::PlayerCard::State::loading;
    m.match().players.set({card});
    EXPECT_EQ(playerSide(m.model(), lee, false, false).rank, "\u2026");
    card.state = scouting::PlayerCard::State::noData;
    m.match().players.set({card});
    EXPECT_EQ(playerSide(m.model(), lee, false, false).rank, L10n::rankText(std::nullopt, Lang::en).toStdString());
}

// Before the live data: the enemies of the scouting cards in their order, ours left out; an
// unpicked enemy has no champion, a hidden one no card facts.
TEST(ScoutedEnemies, TheirCardsInOrder) {
    // Puts four cards in the model, one of them ours, and expects the three others in the order
    // they were set. The ally stands between two enemies, so dropping it must not disturb that
    // order.
    test::ShellModel m;
    scouting::PlayerCard ally;
    ally.ours = true;
    ally.championId = 103;
    scouting::PlayerCard lee;
    lee.riotId = QStringLiteral("Blind Monk#EUW");
    lee.championId = 64;
    lee.state = scouting::PlayerCard::State::data;
    lee.rank = opgg::LeagueEntry{QStringLiteral("RANKED_SOLO_5x5"), QStringLiteral("GOLD"), QStringLiteral("II"), 40, 66, 54, {}};
    lee.premade = 1;
    // Only the riotId is set. The card's default state and missing rank give the "…" expected
    // further down.
    scouting::PlayerCard unpicked;
    unpicked.riotId = QStringLiteral("Late#EUW");
    // Copied from lee so that it carries a rank and a premade group which the hidden state must
    // suppress; the champion still shows.
    scouting::PlayerCard hidden = lee;
    hidden.riotId = QStringLiteral("Shy#EUW");
    hidden.championId = 238;
    hidden.state = scouting::PlayerCard::State::hidden;
    m.match().players.set({lee, ally, unpicked, hidden});

    const std::vector<view::Side> enemies = scoutedEnemies(m.model());
    ASSERT_EQ(enemies.size(), 3u);
    EXPECT_EQ(enemies[0].champion.id, 64);
    EXPECT_EQ(enemies[0].gameName, "Blind Monk");
    EXPECT_EQ(enemies[0].rank, "Gold II");
    ASSERT_TRUE(enemies[0].premade);
    EXPECT_EQ(enemies[0].premade->group, 1);
    EXPECT_EQ(enemies[1].champion.name, "");
    EXPECT_FALSE(enemies[1].champion.icon);
    EXPECT_EQ(enemies[1].gameName, "Late");
    EXPECT_EQ(enemies[1].rank, "\u2026");
    EXPECT_EQ(enemies[2].champion.id, 238);
    EXPECT_FALSE(enemies[2].rank || enemies[2].gameName || enemies[2].premade || enemies[2].jungler);
}

// Builds one card up step by step, so each check shows what the newly added data brings. The first
// flag chooses the short form. The full one gives the ranked win rate, 66 of 120 or 55%, and the
// average tier of the games.
TEST(PlayerMatchesTierText, ShortAndFullForms) {
    scouting::PlayerCard card;
    EXPECT_FALSE(playerMatchesTierText(Lang::en, true, true, card)) << "no rank and no games";
    card.rank = opgg::LeagueEntry{{}, QStringLiteral("GOLD"), QStringLiteral("II"), {}, 0, 0, {}};
    EXPECT_EQ(playerMatchesTierText(Lang::en, true, false, card), QStringLiteral("Gold II"));
    EXPECT_EQ(playerMatchesTierText(Lang::en, false, false, card), QStringLiteral("Gold II")) << "no games: no rate";
    card.rank->wins = 66;
    card.rank->losses = 54;
    card.championId = 64;
    opgg::OPGGProfile profile;
    profile.champions = {opgg::OPGGProfile::Champion{64, 42, 24, 0, 0, 0, 0, 0, 0, 0, 0}};
    profile.matchesTier = opgg::LeagueEntry{{}, QStringLiteral("PLATINUM"), QStringLiteral("IV"), {}, {}, {}, {}};
    card.profile = profile;
    // The short form gives the games on the card's champion, 24 won of 42 or 57%, not the ranked
    // record.
    EXPECT_EQ(playerMatchesTierText(Lang::en, true, true, card), QStringLiteral("Gold II · 42 games 57%"));
    EXPECT_EQ(playerMatchesTierText(Lang::en, false, false, card),
              QStringLiteral("Gold II · 55% (120) · games avg Platinum IV"));
    profile.champions[0].games = 0;
    card.profile = profile;
    // A champion entry with zero games counts as no entry, since a rate over zero games has no
    // value.
    EXPECT_FALSE(gamesCountShort(Lang::en, card));
}

// The first argument is the number of decimals. 12.24 is rounded to 12.2 and 47.6 to 48, and
// Hungarian writes a comma as the decimal sign.
TEST(DecimalText, LocaleDigits) {
    EXPECT_EQ(decimalText(1, Lang::en, 12.24), QStringLiteral("12.2"));
    EXPECT_EQ(decimalText(1, Lang::hu, 12.5), QStringLiteral("12,5"));
    EXPECT_EQ(decimalText(0, Lang::en, 47.6), QStringLiteral("48"));
}

// Gold here is the summed price of a player's items, noted beside each player. In the mid lane
// ours has 1550 and theirs 2900, so the difference is 1550 - 2900 = -1350 and the total 4450.
TEST(PlayersCard, LanePairsWithGoldAndTheLaneOpponent) {
    test::ShellModel m;
    auto& model = m.model();
    EXPECT_FALSE(playersCard(model));  // no game

    const Player me = player("Ahri", "MIDDLE", "ORDER", {item(3006, 0), item(1055, 1)});  // 1550
    // The player's own entry is set apart from the list of players; it tells which side is ours
    // and which lane holds the opponent.
    model::test::LiveGameSeam::me(model.liveGame()).set(me);
    model::test::LiveGameSeam::players(model.liveGame()).set({me, player("Zed", "MIDDLE", "CHAOS", {item(6655, 0)}),  // 2900
                       player("Garen", "TOP", "ORDER", {item(1001, 0)}),       // 300
                       player("Darius", "TOP", "CHAOS", {item(1001, 0)}),      // 300
                       player("Lux", "UTILITY", "ORDER")});
    const auto card = playersCard(model);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->title, "Players");
    EXPECT_EQ(card->caption,
              "in lane pairs · the numbers are neutral · From the game's data, as the Tab scoreboard shows it.");
    EXPECT_EQ(card->laneGold, "lane gold");
    // Five players make three rows, sorted by lane and not by the list, where the mid players come
    // first.
    ASSERT_EQ(card->rows.size(), 3u);

    const view::Lane& top = card->rows[0];
    EXPECT_EQ(top.lane, "Top");
    // Equal gold is a real result of 0 with the text "0", unlike the support row, where the
    // difference is missing.
    EXPECT_EQ(top.diff, 0);
    EXPECT_EQ(top.text, "0");
    EXPECT_EQ(top.total, 600);
    // Darius is an enemy but not in the player's own lane, so he isn't marked as the opponent.
    EXPECT_FALSE(top.theirs->opponent);

    const view::Lane& mid = card->rows[1];
    EXPECT_EQ(mid.diff, -1350);
    // The text uses the true minus sign U+2212, not a hyphen, and groups thousands the English
    // way.
    EXPECT_EQ(mid.text, "\u22121,350");
    EXPECT_EQ(mid.total, 4450);
    ASSERT_TRUE(mid.theirs);
    EXPECT_TRUE(mid.theirs->opponent);
    EXPECT_EQ(mid.theirs->tint, view::Tint::alert);

    const view::Lane& support = card->rows[2];
    EXPECT_EQ(support.lane, "Support");
    // Lux has nobody facing her. The row stays with one side, and no gold is compared against an
    // absent player.
    EXPECT_FALSE(support.theirs);
    EXPECT_FALSE(support.diff);
    EXPECT_FALSE(support.text);
    EXPECT_FALSE(support.total);
}

// Without positions the first of ours is paired with the first of theirs. Such a pair needn't
// share a lane, so the row names none and compares no gold, even though both players carry items
// with a price.
TEST(PlayersCard, PairsByListOrderHaveNoLaneOrGold) {
    test::ShellModel m;
    auto& model = m.model();
    const Player me = player("Ahri", "", "ORDER", {item(3006, 0)});
    model::test::LiveGameSeam::me(model.liveGame()).set(me);
    model::test::LiveGameSeam::players(model.liveGame()).set({me, player("Zed", "", "CHAOS", {item(6655, 0)})});
    const auto card = playersCard(model);
    ASSERT_TRUE(card);
    ASSERT_EQ(card->rows.size(), 1u);
    const view::Lane& row = card->rows[0];
    EXPECT_FALSE(row.lane);
    EXPECT_FALSE(row.text);
    EXPECT_FALSE(row.diff);
    EXPECT_FALSE(row.total);
    EXPECT_TRUE(row.ours);
    EXPECT_TRUE(row.theirs);
}

}  // namespace
}  // namespace tovlin::shell
