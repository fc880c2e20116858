/*
 * Checks how the rows of the live player list become the champion ids of the opposing team. The
 * test fills a small champion table, builds rows that each reach a champion by a different name,
 * and compares the resulting ids in list order. A second call with a player without a team shows
 * that the team is compared as an optional value.
 */
#include "model/live_enemies.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using Player = records::LiveClient::Player;

// A field is assigned only when its argument is given, so nullopt leaves it as the default Player
// has it.
Player player(std::optional<const char*> team, std::optional<const char*> raw, std::optional<const char*> name) {
    Player p;
    if (team) p.team = QString::fromLatin1(*team);
    if (raw) p.rawChampionName = QString::fromUtf8(*raw);
    if (name) p.championName = QString::fromUtf8(*name);
    return p;
}

TEST(LiveEnemies, ChampionsOfTheOtherTeamInListOrder) {
    gamedata::GameData game;
    const auto add = [&](int id, const char* alias, const char* english, const char* name) {
        gamedata::GameData::Champion c;
        c.alias = QString::fromLatin1(alias);
        c.english = QString::fromUtf8(english);
        c.name = QString::fromUtf8(name);
        game.champions[id] = c;
    };
    add(103, "Ahri", "Ahri", "Ahri");
    add(36, "DrMundo", "Dr. Mundo", "Dr. Mundo");
    add(145, "Kaisa", "Kai'Sa", "Kai'Sa");
    // Alias, English name and display name all differ here, so a match on one cannot pass for a
    // match on another.
    add(62, "MonkeyKing", "Wukong", "Vukong");

    const Player me = player("ORDER", "game_character_displayname_Ahri", "Ahri");
    const std::vector<Player> players{
        me,
        player("CHAOS", "game_character_displayname_MonkeyKing", "Wukong"),  // the alias after the prefix
        player("CHAOS", std::nullopt, "Dr. Mundo"),                          // an English name
        player("CHAOS", "kaisa", "Kai'Sa"),                                  // no prefix: the champion name
        player("CHAOS", std::nullopt, "vukong"),                             // a display name
        player("CHAOS", std::nullopt, "Nobody"),                             // no champion: left out
        player("CHAOS", std::nullopt, std::nullopt),                         // no name
        player("ORDER", std::nullopt, "Dr. Mundo"),                          // a teammate
        player(std::nullopt, std::nullopt, "Ahri"),                          // no team differs from ORDER
    };
    // 62 appears twice, once through MonkeyKing and once through vukong: repeated champions are
    // kept, and the display name matches despite its lower-case v.
    EXPECT_EQ(liveEnemyChampionIds(players, me, game), (std::vector<std::int64_t>{62, 36, 145, 62, 103}));

    const Player teamless = player(std::nullopt, std::nullopt, "Ahri");
    // Every ORDER and CHAOS row now counts as an enemy, which adds 103 at the front and the former
    // teammate's 36 at the end; the last row, also without a team, drops out.
    EXPECT_EQ(liveEnemyChampionIds(players, teamless, game), (std::vector<std::int64_t>{103, 62, 36, 145, 62, 36}))
        << "two absent teams are the same team";
}

}  // namespace
}  // namespace tovlin::model
