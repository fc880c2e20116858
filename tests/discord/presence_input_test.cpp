/*
 * Checks how presenceInput picks, from everything known about client and game, the values an
 * activity is built from. presenceMode first reduces the game mode and the match mode to one
 * value; presenceInput then combines it with the source, the times, the availability and, once
 * loaded, the champion detail. detailWanted tells which champion's detail is needed, and it is
 * checked beside the results because it must say no where no skin is shown. inGame() supplies a
 * complete running game, from which the cases remove or replace single parts.
 */
#include "discord/presence_input.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::discord {
namespace {

using client::ChampSelect::ModeKind;
using Skin = gamedata::ChampionDetail::Skin;

// Only the tier varies, so in a result it tells which of the profile's two ranks was taken.
client::Profile::Rank rank(const char* tier) { return {QString::fromLatin1(tier), QStringLiteral("II"), 10, 1, 1}; }

PresenceSource inGame() {
    PresenceSource s;
    s.presenceOn = true;
    s.phase = QStringLiteral("InProgress");
    s.clientRunning = true;
    s.matchMode = ModeKind::other;
    s.locale = QStringLiteral("hu_HU");
    PresenceSource::Player me;
    me.championId = 103;
    me.skinId = 2;
    me.kills = 5;
    me.deaths = 2;
    me.assists = 3;
    me.creepScore = 150;
    me.level = 9;
    s.me = me;
    // The made-up address repeats both ids, so an expectation such as "tile/103/2" shows exactly
    // which champion and skin were asked for.
    s.tileURL = [](int id, int skin) { return QStringLiteral("tile/%1/%2").arg(id).arg(skin); };
    s.championName = [](int id) { return id == 103 ? QStringLiteral("Ahri") : QStringLiteral("#%1").arg(id); };
    return s;
}

gamedata::ChampionDetail ahri(std::vector<Skin> skins) {
    gamedata::ChampionDetail d;
    // The same id as the player's championId in inGame(), so the detail belongs to the champion
    // being played.
    d.id = 103;
    d.skins = std::move(skins);
    return d;
}

// Runs the mode through presenceMode and passes empty times, so nothing checked through this
// helper depends on the clock. A null detail stands for one that has not arrived.
PresenceInput fill(const PresenceSource& s, const gamedata::ChampionDetail* detail = nullptr,
                   std::optional<QString> availability = QStringLiteral("chat")) {
    return presenceInput(s, presenceMode(s.gameMode, s.matchMode), PresenceTimes{}, availability, detail);
}

TEST(PresenceInput, RankFollowsTheQueueTheMatchNamesFirst) {
    struct Case {
        std::optional<std::int64_t> matchQueue, modelQueue;
        const char* tier;
    };
    // Queue 440 selects the second rank; 420 or no queue selects the first. When both ids are
    // known the match decides: 420 with 440 gives GOLD, 440 with 420 gives SILVER.
    const Case cases[] = {
        {440, std::nullopt, "SILVER"}, {std::nullopt, 440, "SILVER"}, {420, 440, "GOLD"},
        {440, 420, "SILVER"},          {std::nullopt, std::nullopt, "GOLD"},
    };
    for (const auto& c : cases) {
        PresenceSource s;
        s.profile = PresenceSource::Profile{rank("GOLD"), rank("SILVER"), QStringLiteral("icon/7")};
        s.matchQueueId = c.matchQueue;
        s.queueNameId = c.modelQueue;
        const auto in = fill(s);
        ASSERT_TRUE(in.rank);
        EXPECT_EQ(in.rank->tier, QString::fromLatin1(c.tier));
        EXPECT_EQ(in.profileIcon, QStringLiteral("icon/7"));
    }
    // A ranked queue without a profile must leave both fields empty.
    PresenceSource noProfile;
    noProfile.matchQueueId = 440;
    EXPECT_FALSE(fill(noProfile).rank);
    EXPECT_FALSE(fill(noProfile).profileIcon);
}

TEST(PresenceInput, LobbyHeadsSettingsAndAvailabilityOnlyWhileTheClientRuns) {
    PresenceSource s;
    s.phase = QStringLiteral("Lobby");
    s.clientRunning = true;
    s.showRank = true;
    s.lang = Lang::hu;
    s.queueName = QStringLiteral("Ranked Flex");
    // Three members of at most five, and not a custom lobby.
    s.lobbyHeads = client::Lobby::Heads{3, 5, false};
    auto in = fill(s);
    EXPECT_EQ(in.lobbyMembers, 3);
    EXPECT_EQ(in.lobbyMax, 5);
    EXPECT_FALSE(in.customLobby);
    EXPECT_EQ(in.queueName, QStringLiteral("Ranked Flex"));
    EXPECT_EQ(in.availability, QStringLiteral("chat"));
    EXPECT_TRUE(in.showRank);
    EXPECT_FALSE(in.showStats);
    EXPECT_EQ(in.lang, Lang::hu);

    s.lobbyHeads.reset();
    // fill() still passes "chat", so the empty availability below comes from this flag alone.
    s.clientRunning = false;
    in = fill(s);
    EXPECT_FALSE(in.lobbyMembers);
    EXPECT_FALSE(in.lobbyMax);
    EXPECT_FALSE(in.availability);
}

TEST(PresenceInput, SkinTileAndNameFromTheDetail) {
    struct Case {
        const char* name;
        std::optional<std::vector<Skin>> skins;  // none: the detail has not arrived
        std::int64_t skinId;
        QString tile, skinName;
    };
    // The last value is the parent skin of a chroma. 14 points to 2, which is in the list; 15
    // points to 9, which is not, so it has to stand on its own id and name.
    const std::vector<Skin> skins{{0, QStringLiteral("default"), std::nullopt},
                                  {2, QStringLiteral("Midnight Ahri"), std::nullopt},
                                  {14, QStringLiteral("Midnight Ahri (Ruby)"), 2},
                                  {15, QStringLiteral("Lost Chroma"), 9}};
    const Case cases[] = {
        {"skin", skins, 2, QStringLiteral("tile/103/2"), QStringLiteral("Midnight Ahri")},
        {"chroma: its parent's tile and name", skins, 14, QStringLiteral("tile/103/2"), QStringLiteral("Midnight Ahri")},
        {"chroma without its parent", skins, 15, QStringLiteral("tile/103/15"), QStringLiteral("Lost Chroma")},
        {"skin missing from the detail", skins, 40, QStringLiteral("tile/103/40"), QStringLiteral("Ahri")},
        {"no detail yet", std::nullopt, 14, QStringLiteral("tile/103/14"), QStringLiteral("Ahri")},
    };
    for (const auto& c : cases) {
        auto s = inGame();
        s.me->skinId = c.skinId;
        // Kept in a local because fill() takes only a pointer to it, which must stay valid during
        // the call.
        const auto detail = c.skins ? std::optional(ahri(*c.skins)) : std::nullopt;
        const auto in = fill(s, detail ? &*detail : nullptr);
        EXPECT_EQ(in.skinTile, c.tile) << c.name;
        EXPECT_EQ(in.skinName, c.skinName) << c.name;
    }
}

TEST(PresenceInput, StatisticsOnlyInAGameWithStatistics) {
    auto s = inGame();
    s.activeLevel = 11;
    s.gold = 1234.9;
    auto in = fill(s);
    EXPECT_EQ(in.kills, 5);
    EXPECT_EQ(in.deaths, 2);
    EXPECT_EQ(in.assists, 3);
    EXPECT_EQ(in.cs, 150);
    EXPECT_EQ(in.level, 11);  // the active player's level first
    EXPECT_EQ(in.gold, 1234);  // cut toward zero
    s.activeLevel.reset();
    // Converting NaN to an integer is undefined in C++, so such a value has to be dropped before
    // the cut. Without an active level, the 9 from the player's own entry is used.
    s.gold = std::nan("");
    in = fill(s);
    EXPECT_EQ(in.level, 9);
    EXPECT_FALSE(in.gold);

    // Champion 0 means no champion is known: tile and name disappear and no detail is requested,
    // but the rest of the entry still counts.
    auto unknownChampion = inGame();
    unknownChampion.me->championId = 0;
    in = fill(unknownChampion);
    EXPECT_FALSE(in.skinTile);
    EXPECT_FALSE(in.skinName);
    EXPECT_EQ(in.kills, 5);  // still the statistics
    EXPECT_FALSE(detailWanted(unknownChampion, ModeKind::other));

    // No skin and no statistics: a brawl game, an unknown mode, another phase, no own entry.
    auto brawl = inGame();
    brawl.gameMode = QStringLiteral("BRAWL");
    auto unknownMode = inGame();
    unknownMode.matchMode.reset();
    auto ended = inGame();
    ended.phase = QStringLiteral("WaitingForStats");
    auto noEntry = inGame();
    noEntry.me.reset();
    // Each of these sources breaks a different condition, and presenceInput and detailWanted must
    // agree on every one; otherwise a detail would be requested that nothing shows.
    const std::pair<const char*, const PresenceSource*> cases[] = {
        {"brawl", &brawl}, {"unknown mode", &unknownMode}, {"ended", &ended}, {"no entry", &noEntry}};
    for (const auto& [name, source] : cases) {
        const auto mode = presenceMode(source->gameMode, source->matchMode);
        in = fill(*source);
        EXPECT_FALSE(in.kills) << name;
        EXPECT_FALSE(in.skinTile) << name;
        EXPECT_FALSE(detailWanted(*source, mode)) << name;
    }
    // The BRAWL game mode overrides the match mode, which is still other here.
    EXPECT_EQ(presenceMode(brawl.gameMode, brawl.matchMode), ModeKind::noData);
    // The result is the champion id itself, and arena counts as a mode with a skin.
    EXPECT_EQ(detailWanted(inGame(), ModeKind::arena), 103);
    // The locale is part of the key, so the same champion in two languages gives two different
    // keys.
    EXPECT_EQ(detailKey(103, QStringLiteral("hu_HU")), QStringLiteral("103|hu_HU"));
}

TEST(PresenceInput, TheClockStartsByStage) {
    // Three different times, so the start value alone shows which one was picked.
    PresenceTimes times;
    times.clientSince = Date{100};
    // The stage stays at champSelect for all phases, yet Matchmaking below also gets 200.
    // presenceInput does not compare the stage with the phase, so the caller has to keep
    // stageSince up to date.
    times.stage = Stage::champSelect;
    times.stageSince = Date{200};
    times.gameStart = Date{300};
    struct Case {
        const char* phase;
        std::optional<Date> start;
    };
    // The idle client and the lobby count from the client's start, queue and champion select from
    // the start of the stage, and a game from its own start. Spectating and reconnecting have no
    // clock.
    const Case cases[] = {{"None", Date{100}},   {"Lobby", Date{100}},      {"Matchmaking", Date{200}},
                          {"ChampSelect", Date{200}}, {"InProgress", Date{300}}, {"Watching", std::nullopt},
                          {"Reconnect", std::nullopt}};
    for (const auto& c : cases) {
        PresenceSource s;
        s.phase = QString::fromLatin1(c.phase);
        EXPECT_EQ(presenceInput(s, ModeKind::other, times, std::nullopt, nullptr).start, c.start) << c.phase;
    }
}

}  // namespace
}  // namespace tovlin::discord
