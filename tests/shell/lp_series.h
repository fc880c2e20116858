// Stored LP points and the games they belong to, for the LP card's tests.
#pragma once

#include "open_game_fixture.h"

#include "foundation/date.h"
#include "records/rank_points.h"
#include "records/store_records.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tovlin::shell::test {

struct LpSeries {
    std::vector<records::store::LP> records;
    std::vector<client::RecentGame> games;
};

// One ranked game per value (the rank in points after it), `spacing` seconds apart, the last one
// `spacing` before `end`; a game is won where its value did not fall.
inline LpSeries lpSeries(const std::vector<std::int64_t>& values, double end, double spacing) {
    LpSeries series;
    for (std::size_t i = 0; i < values.size(); ++i) {
        records::store::LP record;
        record.gameId = 900 + static_cast<std::int64_t>(i);
        record.queueId = 420;
        record.after = records::MatchStats::rankFromPoints(values[i]);
        if (i > 0) record.before = records::MatchStats::rankFromPoints(values[i - 1]);
        series.records.push_back(record);
        client::RecentGame g = openGameRow(record.gameId);
        g.win = i == 0 || values[i] >= values[i - 1];
        g.played = Date::fromUnix(end - static_cast<double>(values.size() - i) * spacing);
        series.games.push_back(g);
    }
    return series;
}

}  // namespace tovlin::shell::test
