/*
 * Checks how buildActivity turns a PresenceInput into the activity to show, or into none. The
 * cases start from base(), change the fields that matter and compare the resulting texts, picture
 * keys and start time exactly, in English and in Hungarian. Several tests go on changing the same
 * input, so a later expectation depends on the fields set before it. The helpers clip and
 * emblemURL are also called directly for their limits.
 */
#include "discord/discord_presence.h"

#include <gtest/gtest.h>

namespace tovlin::discord {
namespace {

using client::ChampSelect::ModeKind;

// The availability and the mode are set to values that let an activity appear, so a case that
// expects none has to take something away or name a phase that shows nothing.
PresenceInput base(const char* phase) {
    PresenceInput in;
    in.phase = QString::fromUtf8(phase);
    in.availability = QStringLiteral("chat");
    in.mode = ModeKind::other;
    return in;
}

// The marker keeps a missing line apart from an empty one and is readable in a failure message.
std::string text(const std::optional<std::string>& s) { return s.value_or("<none>"); }

TEST(DiscordPresence, NoActivityCases) {
    auto none = [](PresenceInput in) { return !buildActivity(in).has_value(); };
    EXPECT_TRUE(none(base("Reconnect")));
    auto offline = base("Watching");
    offline.availability = QStringLiteral("offline");
    EXPECT_TRUE(none(offline));
    auto noAvailability = base("None");
    noAvailability.availability.reset();
    EXPECT_TRUE(none(noAvailability));
    // noData hides even the plain client, while the unset mode further down does not.
    auto brawl = base("None");
    brawl.mode = ModeKind::noData;
    EXPECT_TRUE(none(brawl));
    auto unknownLobby = base("Lobby");
    unknownLobby.mode.reset();
    EXPECT_TRUE(none(unknownLobby));
    // With phase None the mode may be unknown, because neither line depends on it. The same gap
    // hides a lobby.
    auto unknownClient = base("None");
    unknownClient.mode.reset();
    unknownClient.availability = QStringLiteral("dnd");
    const auto shown = buildActivity(unknownClient);
    ASSERT_TRUE(shown);
    EXPECT_EQ(text(shown->details), "Online");
    EXPECT_EQ(text(shown->state), "In client");
}

TEST(DiscordPresence, LinesOfEachStage) {
    struct Case {
        PresenceInput in;
        std::string details;
        std::string state;
    };
    auto lobby = base("Lobby");
    // The outer spaces must be gone from the first line.
    lobby.queueName = QStringLiteral("  Ranked Solo/Duo ");
    lobby.lobbyMembers = 3;
    lobby.lobbyMax = 5;
    // A custom lobby gets a fixed first line and no head count, although 3 and 10 are both known.
    auto custom = base("Lobby");
    custom.customLobby = true;
    custom.lobbyMembers = 3;
    custom.lobbyMax = 10;
    // A maximum of 0 gives no count at all, not "(0/0)".
    auto zero = base("Lobby");
    zero.lobbyMembers = 0;
    zero.lobbyMax = 0;
    // After the game the lines are those of the idle client, so the availability supplies the
    // first one.
    auto away = base("EndOfGame");
    away.availability = QStringLiteral("away");
    away.lang = Lang::hu;
    // ReadyCheck still counts as waiting in the queue.
    auto queue = base("ReadyCheck");
    queue.queueName = QStringLiteral(" A ");  // one character: no first line
    // GameStart still counts as champion select.
    auto select = base("GameStart");
    select.queueName = QStringLiteral("ARAM");
    select.lang = Lang::hu;
    const Case cases[] = {
        {lobby, "Ranked Solo/Duo", "In lobby (3/5)"},
        {custom, "Custom game", "In lobby"},
        {zero, "<none>", "In lobby"},
        {away, "Nincs a gépnél", "A kliensben"},
        {queue, "<none>", "In queue"},
        {select, "ARAM", "Hősválasztásban"},
    };
    for (const auto& c : cases) {
        const auto a = buildActivity(c.in);
        ASSERT_TRUE(a) << c.in.phase.toStdString();
        EXPECT_EQ(text(a->details), c.details);
        EXPECT_EQ(text(a->state), c.state);
    }
}

TEST(DiscordPresence, GameStatistics) {
    auto game = base("InProgress");
    game.showStats = true;
    game.kills = 5;
    game.deaths = 2;
    game.assists = 3;
    game.mode = ModeKind::arena;
    game.level = 12;
    game.gold = 12345;
    // The gold is grouped by thousands according to the language: a comma in English, a no-break
    // space in Hungarian below.
    EXPECT_EQ(text(buildActivity(game)->state), "In game \u00B7 5/2/3 \u00B7 level 12 \u00B7 12,345 gold");
    game.lang = Lang::hu;
    EXPECT_EQ(text(buildActivity(game)->state), "Játékban \u00B7 5/2/3 \u00B7 12. szint \u00B7 12\u00A0345 arany");
    game.lang = Lang::en;
    game.mode = ModeKind::other;
    // Level and gold are still set from the arena case, yet in this mode only the creep score
    // follows the three numbers.
    game.cs = 150;
    EXPECT_EQ(text(buildActivity(game)->state), "In game \u00B7 5/2/3 \u00B7 150 CS");
    // Kills, deaths and assists are shown together or not at all, and without them the 150 CS goes
    // too.
    game.deaths.reset();
    EXPECT_EQ(text(buildActivity(game)->state), "In game");
    // Put back first, so that the next result comes from the switch alone and not from the missing
    // number.
    game.deaths = 2;
    game.showStats = false;
    EXPECT_EQ(text(buildActivity(game)->state), "In game");
}

TEST(DiscordPresence, PicturesAndBadges) {
    auto client = base("None");
    // The upper-case tier is used twice: in lower case inside the emblem address and as "Gold" in
    // the text.
    client.rank = client::Profile::Rank{QStringLiteral("GOLD"), QStringLiteral("II"), 45, 10, 8};
    client.showRank = true;
    auto a = buildActivity(client);
    EXPECT_EQ(text(a->assets->largeImage),
              "https://raw.communitydragon.org/latest/plugins/rcp-fe-lol-static-assets/global/default/images/ranked-emblem/emblem-gold.png");
    EXPECT_EQ(text(a->assets->largeText), "Gold II \u00B7 45 LP");
    EXPECT_FALSE(a->assets->smallImage);

    client.profileIcon = QStringLiteral("https://ddragon/icon/29.png");
    // Tier NONE means there is no rank to show, so the profile icon takes the large place and the
    // app's own badge the small one.
    client.rank->tier = QStringLiteral("NONE");
    a = buildActivity(client);
    EXPECT_EQ(text(a->assets->largeImage), "https://ddragon/icon/29.png");
    EXPECT_FALSE(a->assets->largeText);
    EXPECT_EQ(text(a->assets->smallImage), "tovlin");
    EXPECT_EQ(text(a->assets->smallText), "Tovlin");

    // With both pictures known, the skin tile wins over the profile icon.
    auto game = base("InProgress");
    game.profileIcon = QStringLiteral("https://icon");
    game.skinTile = QStringLiteral("https://tile");
    a = buildActivity(game);
    EXPECT_EQ(text(a->assets->largeImage), "https://tile");
    EXPECT_FALSE(a->assets->largeText);  // a tile without a skin name

    auto watching = base("Watching");
    watching.start = Date::fromUnix(1700000000.9);
    a = buildActivity(watching);
    // The exact text also proves that the given start time is dropped while spectating and that no
    // empty state or assets appear.
    EXPECT_EQ(json::encodeText(*a), R"({"details":"Spectating"})");

    auto lobby = base("Lobby");
    lobby.start = Date::fromUnix(1700000000.9);
    // The fraction is cut off, not rounded: 1700000000.9 gives 1700000000.
    EXPECT_EQ(buildActivity(lobby)->timestamps->start, 1700000000);
}

TEST(DiscordPresence, ClipKeepsWholeCharacters) {
    EXPECT_FALSE(clip(std::nullopt));
    // Trimming leaves one character, below the minimum of two, so there is no text at all.
    EXPECT_FALSE(clip(QStringLiteral("  x \n")));
    EXPECT_EQ(clip(QStringLiteral(" ab ")), QStringLiteral("ab"));
    QString accented;
    for (int i = 0; i < 130; ++i) accented += QStringLiteral("e\u0301");  // 130 characters, 260 code units
    const auto cut = clip(accented);
    ASSERT_TRUE(cut);
    // The limit is 128 characters as a reader sees them, each two code units here: 128 * 2 = 256.
    // Counting code units instead would keep only 64 of them.
    EXPECT_EQ(cut->size(), 256);
    EXPECT_EQ(emblemURL(QStringLiteral("")), std::nullopt);
    EXPECT_TRUE(emblemURL(QStringLiteral("Challenger"))->endsWith(QStringLiteral("emblem-challenger.png")));
}

}  // namespace
}  // namespace tovlin::discord
