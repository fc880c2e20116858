/*
 * Checks the English wording of the fact sheet: how queue ids become names, and how a finished
 * game's opening line and item list read.
 */
#include "model/game_fact_sheet.h"

#include "recent_game.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

// An id of 0 is a custom game and an unlisted id gets a general name, but a missing id stays
// missing and gets no name.
TEST(GameFactSheet, QueueNamesAreEnglish) {
    EXPECT_EQ(englishQueueName(420), QStringLiteral("Solo/Duo"));
    EXPECT_EQ(englishQueueName(1900), QStringLiteral("URF"));
    EXPECT_EQ(englishQueueName(0), QStringLiteral("Custom game"));
    EXPECT_EQ(englishQueueName(12345), QStringLiteral("Other mode"));
    EXPECT_EQ(englishQueueName(std::nullopt), std::nullopt);
}

TEST(GameFactSheet, ItemsTheDataDoNotHoldAreNamedByTheirId) {
    gamedata::GameData data;
    // Only 1055 is given a description, so 9999 in the list below has to fall back to "#9999".
    data.items[1055] = gamedata::Described{QStringLiteral("Doran's Blade"), {}, {}, 450};
    records::MatchDetail detail;
    records::MatchDetail::Line me;
    me.id = 1, me.team = 100, me.championId = 86, me.me = true, me.position = QStringLiteral("top");
    me.items = {1055, 9999};
    detail.lines = {me};
    client::RecentGame row = test::recentGame(7, 440);
    // In seconds: 1800 / 60 gives the "30:00" expected below, as queue 440 gives "Flex".
    row.duration = 1800;
    const auto champion = [](std::int64_t) { return QStringLiteral("Garen"); };

    const QString sheet = gameFactSheet(row, detail, champion, data).text;
    EXPECT_TRUE(sheet.startsWith(QStringLiteral("Game: Flex, WIN, 30:00."))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("Final items: Doran's Blade, #9999."))) << sheet.toStdString();
}

}  // namespace
}  // namespace tovlin::model
