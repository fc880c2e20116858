/*
 * Checks which champions ChampionPool::entries lists for a lane and in what order, from recent
 * games, mastery and a set of meta champions. Played champions come first with their counts,
 * followed by unplayed ones that are both well mastered and in the meta set. The helpers build
 * games that count by default and reduce the result to ids and game counts, so a whole list is
 * compared at once.
 */
#include "records/champion_pool.h"

#include <gtest/gtest.h>

namespace tovlin::records {
namespace {

client::RecentGame game(std::int64_t champion, bool win, const char* position = "mid", std::int64_t queue = 420) {
    client::RecentGame g;
    g.championId = champion;
    g.win = win;
    g.kda = QStringLiteral("4/2/6");
    g.position = QString::fromLatin1(position);
    g.queueId = queue;
    return g;
}

// An entry without games becomes nullopt, which keeps "never played" apart from a count of 0.
std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>> shape(const std::vector<ChampionPool::Entry>& entries) {
    std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>> out;  // (id, games played)
    for (const auto& e : entries) out.emplace_back(e.id, e.played ? std::optional(e.played->games) : std::nullopt);
    return out;
}

TEST(ChampionPool, PlayedChampionsThenStrongMetaChampions) {
    // Champion 7 appears only in games that must not count: a practice game, one without a queue
    // and one from queue 450. Any of them slipping through would add a row for 7.
    client::RecentGame practice = game(7, true);
    practice.practice = true;
    client::RecentGame noQueue = game(7, true);
    noQueue.queueId.reset();
    const std::vector<client::RecentGame> games{
        game(103, true), game(238, false), game(103, false), game(238, true), game(4, true),
        game(9, true, "top"), game(7, true, "mid", 450), practice, noQueue, game(1, true, "mid", 700),
    };
    const std::map<std::int64_t, client::Profile::Mastery> mastery{
        {103, {7, 90000}}, {55, {5, 10000}}, {56, {5, 9999}}, {57, {6, 50000}}, {58, {6, 50000}}, {99, {7, 80000}},
    };
    const std::set<std::int64_t> meta{103, 55, 56, 57, 58};
    using Row = std::pair<std::int64_t, std::optional<std::int64_t>>;
    // 103 and 238 both have one win in two games, so the id decides; 57 and 58 tie at 50,000
    // points in the same way.
    EXPECT_EQ(shape(ChampionPool::entries(QStringLiteral("mid"), games, mastery, meta)),
              (std::vector<Row>{{103, 2}, {238, 2}, {1, 1}, {4, 1}, {57, std::nullopt}, {58, std::nullopt},
                                {55, std::nullopt}}))
        << "games, wins, id; then mastery points and id: 9,999 points, off-meta and played champions left out";
    EXPECT_EQ(ChampionPool::entries(QStringLiteral("mid"), games, mastery, meta).front().played->wins, 1);
}

TEST(ChampionPool, OnlyTheFirstThirtyCountedGamesOfTheLane) {
    std::vector<client::RecentGame> games;
    for (int i = 0; i < 10; ++i) games.push_back(game(1, true, "top"));  // other lanes do not use up the 30
    for (int i = 0; i < 30; ++i) games.push_back(game(2, true));
    // These lie beyond the thirty, so champion 3 gets no entry at all. With no mastery or meta
    // given, nothing else can fill the list.
    for (int i = 0; i < 5; ++i) games.push_back(game(3, true));
    const auto entries = ChampionPool::entries(QStringLiteral("mid"), games, {}, {});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].id, 2);
    EXPECT_EQ(entries[0].played->games, 30);
}

}  // namespace
}  // namespace tovlin::records
