/*
 * Runs the mode, lane and benchmark rules over tables of inputs, with no client involved. One
 * table feeds its rows to both isBrawlMode and opggGameMode, so the brawl verdict and the
 * statistics name are checked against the same mode, map and queue. Lane names go through
 * league::normalizedPosition, and the last test fixes which mode and queue pairs
 * Benchmark::applies accepts.
 */
#include "client/benchmark.h"
#include "client/game_modes.h"
#include "league/lane_names.h"

#include <gtest/gtest.h>

namespace tovlin::client {
namespace {

TEST(GameModes, StatisticsModeAndBrawl) {
    struct Case {
        const char* mode;
        std::int64_t map;
        std::int64_t queue;
        bool brawl;
        const char* stats;  // nullptr: none
    };
    // Neighbouring rows often change one input to show which one decides. CLASSIC on map 11 is
    // ranked with queue 420 but a brawl without statistics with queue 2300, and ODIN gives aram on
    // map 12, ranked on map 11 and nothing on map 10.
    const std::vector<Case> cases{
        {"classic", 11, 420, false, "ranked"},    {"CLASSIC", 11, 2300, true, nullptr},
        {"CLASSIC", 30, 0, false, nullptr},       {"CHERRY", 11, 0, false, nullptr},
        {"kiwi_jade", 11, 0, true, nullptr},      {"BRAWL", 35, 2300, true, nullptr},
        {"CLASSIC", 453, 0, true, nullptr},       {"ARAM", 12, 450, false, "aram"},
        {"ARURF", 11, 900, false, "urf"},         {"NEXUSBLITZ", 21, 0, false, "nexus_blitz"},
        {"PRACTICETOOL", 11, 0, false, "ranked"}, {"SWIFTPLAY", 11, 480, false, "ranked"},
        {"ODIN", 12, 0, false, "aram"},           {"ODIN", 11, 0, false, "ranked"},
        {"ODIN", 10, 0, false, nullptr},          {"", 0, 0, false, nullptr},
        {" CLASSIC", 11, 0, false, "ranked"},  // not trimmed: falls to the map rule
    };
    for (const auto& c : cases) {
        const QString mode = QString::fromLatin1(c.mode);
        EXPECT_EQ(isBrawlMode(mode, c.map, c.queue), c.brawl) << c.mode << " " << c.map << " " << c.queue;
        // A null stats pointer turns into nullopt, so such a row demands an absent result and not
        // an empty string.
        const auto expected = c.stats ? std::optional<QString>(QString::fromLatin1(c.stats)) : std::nullopt;
        EXPECT_EQ(opggGameMode(mode, c.map, c.queue), expected) << c.mode << " " << c.map << " " << c.queue;
    }
}

TEST(GameModes, NormalizedPosition) {
    // Case does not matter, and whatever is not recognised becomes "all"; "bot" is no accepted
    // spelling of "Bottom" and ends there too.
    for (const auto& [in, out] : std::vector<std::pair<const char*, const char*>>{
             {"TOP", "top"}, {"Jungle", "jungle"}, {"MIDDLE", "mid"}, {"mid", "mid"}, {"Bottom", "adc"},
             {"ADC", "adc"}, {"UTILITY", "support"}, {"support", "support"}, {"bot", "all"}, {"NONE", "all"},
             {"", "all"}})
        EXPECT_EQ(league::normalizedPosition(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

TEST(GameModes, BenchmarkApplies) {
    const auto classic = std::optional<QString>(QStringLiteral("classic"));
    EXPECT_TRUE(Benchmark::applies(classic, 420));
    EXPECT_TRUE(Benchmark::applies(classic, 0));
    EXPECT_TRUE(Benchmark::applies(QStringLiteral("CLASSIC"), 400));
    for (std::int64_t q : {7, 31, 32, 33, 830, 840, 850, 870, 880, 890, 480})
        EXPECT_FALSE(Benchmark::applies(classic, q)) << q;
    // An absent queue is refused, unlike queue 0, which passes above.
    EXPECT_FALSE(Benchmark::applies(classic, std::nullopt));
    EXPECT_FALSE(Benchmark::applies(std::nullopt, 420));
    EXPECT_FALSE(Benchmark::applies(QStringLiteral("ARAM"), 450));
    // The practice tool is refused even with queue 420, although opggGameMode counts it as ranked.
    EXPECT_FALSE(Benchmark::applies(QStringLiteral("PRACTICETOOL"), 420));
}

}  // namespace
}  // namespace tovlin::client
