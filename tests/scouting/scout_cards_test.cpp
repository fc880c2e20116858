/*
 * Follows a player in a lobby from a seat to what is shown of him. card joins the seat with what
 * is known, tags draws short labels from the card, and tagText and spokenTag put them into words;
 * other functions compare several seats or games to find premade groups, past meetings, the
 * display order and the average rank. The small builders at the top agree on champion 64, played
 * in the seat and listed in the profile, and the tags for a champion depend on that match. Most
 * cases stand on either side of a threshold.
 */
#include "scouting/scout_cards.h"

#include <gtest/gtest.h>

namespace tovlin::scouting::players {
namespace {

using K = Tag::Kind;

// A null name or tag leaves the field unset, while an empty text sets it to an empty string. The
// state tests use both.
Seat seat(const char* name, const char* tag, bool ours = false, std::optional<std::int64_t> champion = 64, const char* lane = "top") {
    Seat s;
    if (name) s.gameName = QString::fromUtf8(name);
    if (tag) s.tagLine = QString::fromUtf8(tag);
    s.ours = ours;
    s.championId = champion;
    s.lane = QString::fromUtf8(lane);
    return s;
}

// Ranked games are given apart from the champion's games, so a test can set the champion's share
// freely, or leave the total at 0.
opgg::OPGGProfile profile(std::int64_t rankedGames, std::int64_t games, std::int64_t wins) {
    opgg::OPGGProfile p;
    p.rankedGames = rankedGames;
    p.champions = {opgg::OPGGProfile::Champion{64, games, wins, 0, 0, 0, 0, 0, 0, 0, 0}};
    return p;
}

std::vector<K> kinds(const std::vector<Tag>& tags) {
    std::vector<K> out;
    for (const auto& t : tags) out.push_back(t.kind);
    return out;
}

// The known data holds a profile and nothing else, so the tags in the tests come from the profile
// alone unless the card is edited.
PlayerCard withProfile(opgg::OPGGProfile p) { return card(seat("A", "1"), Known{p, false, {}, std::nullopt}); }

TEST(ScoutCards, States) {
    EXPECT_EQ(card(seat("A", nullptr), std::nullopt).state, PlayerCard::State::hidden);
    Seat bot = seat("A", nullptr);
    // A bot has no tag line either, so the bot flag has to be looked at before the missing tag
    // makes the seat hidden.
    bot.bot = true;
    EXPECT_EQ(card(bot, std::nullopt).state, PlayerCard::State::noData);
    EXPECT_TRUE(tags(card(seat("A", nullptr), std::nullopt), {}).empty());
    const PlayerCard loading = card(seat("A", "1"), std::nullopt);
    EXPECT_EQ(loading.state, PlayerCard::State::loading);
    EXPECT_EQ(loading.riotId, QStringLiteral("A#1"));
    // Here something is known, but without a profile, and the flag is set: that ends the loading
    // state with no data. The default profile in the next line does count as data.
    EXPECT_EQ(card(seat("A", "1"), Known{std::nullopt, true, {}, std::nullopt}).state, PlayerCard::State::noData);
    EXPECT_EQ(withProfile(opgg::OPGGProfile{}).state, PlayerCard::State::data);
    // An empty name is treated like a missing one.
    EXPECT_FALSE(card(seat("", "1"), std::nullopt).gameName());
    EXPECT_EQ(card(seat("Al", "1"), std::nullopt).gameName(), QStringLiteral("Al"));
}

TEST(ScoutCards, TagThresholds) {
    // 6 of 12 ranked games is exactly half and is enough; 5 of 12 is not. With 0 ranked games
    // there is no share to compute and so no tag.
    EXPECT_EQ(kinds(tags(withProfile(profile(12, 6, 0)), {})), (std::vector<K>{K::otp}));
    EXPECT_TRUE(tags(withProfile(profile(12, 5, 0)), {}).empty());
    EXPECT_TRUE(tags(withProfile(profile(0, 6, 0)), {}).empty());
    // 10 games with 6 wins, 60 %, earn the tag, while 9 wins in 9 games do not: too few games
    // outweigh the rate.
    EXPECT_EQ(kinds(tags(withProfile(profile(100, 10, 6)), {})), (std::vector<K>{K::greatWith}));
    EXPECT_TRUE(tags(withProfile(profile(100, 9, 9)), {}).empty());

    // The profile has no champions, so no champion tag can mix into the result.
    auto ranked = [](std::int64_t w, std::int64_t l) {
        opgg::OPGGProfile p;
        p.rank = opgg::LeagueEntry{};
        p.rank->wins = w;
        p.rank->losses = l;
        return kinds(tags(withProfile(p), {}));
    };
    EXPECT_EQ(ranked(12, 8), (std::vector<K>{K::highWinRate}));
    // 11 of 19 is 57.9 %, just under the 58 of 100 that passes below, and also one game short of
    // the 20 above.
    EXPECT_TRUE(ranked(11, 8).empty());
    EXPECT_EQ(ranked(58, 42), (std::vector<K>{K::highWinRate}));

    opgg::OPGGProfile two = profile(100, 5, 1);
    two.champions.push_back(opgg::OPGGProfile::Champion{7, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    // Both champions have five games, and the first in the list counts as the main one, so banning
    // 64 gives the tag and banning 7 does not.
    EXPECT_EQ(kinds(tags(withProfile(two), {64})), (std::vector<K>{K::mainBanned}));
    EXPECT_TRUE(tags(withProfile(two), {7}).empty());
}

TEST(ScoutCards, TagOrderAndTexts) {
    opgg::OPGGProfile p = profile(12, 12, 10);
    p.pro = QStringLiteral("Faker");
    p.proTeam = QStringLiteral("T1");
    p.rank = opgg::LeagueEntry{};
    p.rank->hotStreak = true;
    p.rank->wins = 60;
    p.rank->losses = 20;
    PlayerCard c = withProfile(p);
    // 10 wins in 12 games and 60 in 80 would each earn a tag alone, but neither is among these
    // four.
    EXPECT_EQ(kinds(tags(c, {64})), (std::vector<K>{K::pro, K::otp, K::hotStreak, K::mainBanned}));
    c.met = Met{};
    const auto withMet = tags(c, {64});
    // The meeting goes to the front and mainBanned drops off the end, so the list stays at four.
    EXPECT_EQ(kinds(withMet), (std::vector<K>{K::met, K::pro, K::otp, K::hotStreak}));
    // The record is all zeros, so the tag exists but has nothing to say.
    EXPECT_EQ(tagText(withMet[0], Lang::en), QString());
    EXPECT_EQ(tagText(withMet[1], Lang::en), QStringLiteral("PRO Faker · T1"));
    EXPECT_EQ(tagText(Tag::of(K::otp), Lang::hu), QStringLiteral("OTP"));
    EXPECT_EQ(tagText(Tag::of(K::hotStreak), Lang::en), QStringLiteral("Win streak"));

    // Three games together with two wins read as 2–1: the losses are worked out as 3 - 2. The part
    // about facing each other is left out while that count is 0.
    Tag met = Tag{K::met, {}, {}, Met{3, 2, 0, 0}};
    EXPECT_EQ(tagText(met, Lang::en), QStringLiteral("Teamed 2–1"));
    met.met.against = 2;
    met.met.againstWins = 1;
    EXPECT_EQ(tagText(met, Lang::en), QStringLiteral("Teamed 2–1 · faced 1–1"));
    EXPECT_EQ(PlayerCard::spokenTag(met, Lang::en),
              QStringLiteral("Your record with this player: teamed: 2 won, 1 lost; faced: 1 won, 1 lost"));
}

TEST(ScoutCards, PremadeGroups) {
    // Maps a game id to the side the player was on. Two seats share a game when both the id and
    // the side match.
    auto sides = [](std::initializer_list<std::pair<const char*, const char*>> games) {
        std::map<QString, QString> m;
        for (auto [g, t] : games) m[QString::fromUtf8(g)] = QString::fromUtf8(t);
        return m;
    };
    const auto ab = sides({{"1", "B"}, {"2", "B"}, {"3", "R"}});
    // Ten seats, the first five on our team. The flag separates the teams, so players with equal
    // histories on different teams are not joined.
    std::vector<std::pair<bool, std::map<QString, QString>>> seats(10, {true, {}});
    for (int i = 5; i < 10; ++i) seats[static_cast<std::size_t>(i)].first = false;
    seats[6].second = ab;
    seats[7].second = ab;
    seats[2].second = sides({{"1", "B"}, {"2", "B"}});
    // Seats 2 and 4 share games 1 and 2, which is enough for a group. Game 9 is known for seat 4
    // alone and does not count.
    seats[4].second = sides({{"1", "B"}, {"2", "B"}, {"9", "R"}});
    seats[0].second = sides({{"1", "B"}});  // shares one game only with 2 and 4... and two with them? no: only "1"
    seats[5].second = ab;                    // opposite team of 2 and 4: never grouped with them
    const Groups g = premadeGroups(seats);
    EXPECT_EQ(g.numbers[2], 1);
    EXPECT_EQ(g.numbers[4], 1);
    EXPECT_FALSE(g.numbers[0]);
    EXPECT_EQ(g.numbers[5], 2);
    EXPECT_EQ(g.numbers[6], 2);
    EXPECT_EQ(g.numbers[7], 2);
    // The entry at index n - 1 belongs to group n: two shared games for seats 2 and 4, three for
    // seats 5, 6 and 7.
    EXPECT_EQ(g.games, (std::vector<int>{2, 3}));

    // A-B and B-C with two shared games each form one group.
    std::vector<std::pair<bool, std::map<QString, QString>>> chain = {
        {true, sides({{"1", "B"}, {"2", "B"}})}, {true, sides({{"1", "B"}, {"2", "B"}, {"3", "R"}, {"4", "R"}})}, {true, sides({{"3", "R"}, {"4", "R"}})}};
    const Groups c = premadeGroups(chain);
    // The first and last seat have no game in common and are joined through the middle one.
    EXPECT_EQ(c.numbers, (std::vector<std::optional<int>>{1, 1, 1}));
    // The count is over the different games shared by any pair in the group: 1 and 2 from one
    // pair, 3 and 4 from the other.
    EXPECT_EQ(c.games, std::vector<int>{4});
}

TEST(ScoutCards, MetRecords) {
    auto person = [](const char* puuid, const char* name, std::optional<std::int64_t> team, std::optional<bool> win) {
        return records::Players::KeptGame::Person{QString::fromUtf8(puuid), QString::fromUtf8(name),
                                                  QStringLiteral("EUW"), team, win};
    };
    // The first game is one together and won; the next two are on opposite sides, one won and one
    // lost. The fourth lacks the player's own team, and the fifth does not have him in it, so
    // neither counts.
    const std::vector<records::Players::KeptGame> games = {
        {Date{10}, {person("me", "Me", 100, true), person("q", "Friend", 100, true)}},
        {Date{20}, {person("me", "Me", 100, false), person("q", "Friend", 200, true)}},
        {Date{5}, {person("me", "Me", 100, true), person("q", "Friend", 200, false)}},
        {std::nullopt, {person("me", "Me", std::nullopt, true), person("q", "Friend", 100, true)}},
        {Date{30}, {person("x", "Other", 100, true), person("q", "Friend", 100, true)}},
    };
    const auto records = metRecords(games, {QStringLiteral("Friend#EUW"), QStringLiteral("Me#EUW"), QStringLiteral("Nobody#EUW")},
                                    QStringLiteral("me"));
    // The player himself and a name found in no game get no entry, rather than one with zeros.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.at(QStringLiteral("Friend#EUW")), (Met{1, 1, 2, 1}));
    EXPECT_FALSE(isOtherQueue(420));
    EXPECT_TRUE(isOtherQueue(440));
    EXPECT_FALSE(isOtherQueue(std::nullopt));
}

TEST(ScoutCards, SeatsOrderAndJungler) {
    LivePlayer live{QStringLiteral("A"), QStringLiteral(""), QStringLiteral("UTILITY"), std::nullopt};
    const Seat s = liveSeat(live, false, 5);
    // An empty tag line drops the name as well, so the seat holds a full id or none.
    EXPECT_FALSE(s.gameName || s.tagLine);
    EXPECT_EQ(s.lane, QStringLiteral("support"));
    EXPECT_TRUE(liveSeat(LivePlayer{QStringLiteral("A"), QStringLiteral("B"), std::nullopt, true}, true, 1).bot);

    const std::vector<Seat> seats = {seat("m", "1", true, 1, "support"), seat("j", "1", false, 2, "jungle"), seat("t", "1", false, 3, "top"),
                                     seat("a", "1", false, 4, "adc")};
    auto names = [](const std::vector<Seat>& v) {
        QString out;
        for (const auto& s : v) out += *s.gameName;
        return out;
    };
    // Opponents come first and our own seat last. For a support the adc leads, then the jungler,
    // then top.
    EXPECT_EQ(names(orderedSeats(seats, QStringLiteral("support"), {})), QStringLiteral("ajtm"));
    // Without a lane, the champion given in the set leads and the other opponents keep their
    // order.
    EXPECT_EQ(names(orderedSeats(seats, QStringLiteral("all"), {3})), QStringLiteral("tjam"));

    opgg::OPGGProfile p;
    p.jungle[64] = opgg::OPGGProfile::Jungle{4, 8, 8, 4, 4};
    Seat j = seat("J", "1", false, 64, "jungle");
    PlayerCard c = card(j, Known{p, false, {}, std::nullopt});
    auto four = junglerStats(c);
    ASSERT_TRUE(four);
    // There are two levels of optional: the outer says that the card is an enemy jungler, the
    // inner that there are enough games. With four games just the inner one is empty.
    EXPECT_FALSE(*four);
    c.profile->jungle[64].games = 5;
    auto five = junglerStats(c);
    ASSERT_TRUE(five && *five);
    // The stored numbers are sums over the games: 8 / 5 = 1.6.
    EXPECT_DOUBLE_EQ((*five)->jungleCS10, 1.6);
    c.ours = true;
    // For a player of our own team the outer level is empty.
    EXPECT_FALSE(junglerStats(c));
}

TEST(ScoutCards, AverageRank) {
    auto ranked = [](const char* tier, const char* division) {
        opgg::OPGGProfile p;
        p.rank = opgg::LeagueEntry{};
        p.rank->tier = QString::fromUtf8(tier);
        p.rank->rank = QString::fromUtf8(division);
        return withProfile(p);
    };
    // The rank is set by hand on a hidden card to show that the state decides: a CHALLENGER here
    // must not raise the average.
    PlayerCard hidden = card(seat("A", nullptr), std::nullopt);
    hidden.rank = opgg::LeagueEntry{};
    hidden.rank->tier = QStringLiteral("CHALLENGER");
    const auto [standing, count] = averageRank(
        {ranked("GOLD", "II"), ranked("GOLD", "IV"), withProfile(opgg::OPGGProfile{}), hidden}, std::nullopt);
    ASSERT_TRUE(standing);
    EXPECT_EQ(standing->tier, QStringLiteral("GOLD"));
    // Divisions II and IV average to III. The card without a rank and the hidden one are also left
    // out of the count, which is 2.
    EXPECT_EQ(standing->rank, QStringLiteral("III"));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(averageRank({}, std::nullopt).second, 0);
}

}  // namespace
}  // namespace tovlin::scouting::players
