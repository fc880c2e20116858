// What each of the player's runes achieved in a finished game: the rune's end-of-game lines
// (from Community Dragon) with the game's values filled in, and the player's usual value.
#pragma once

#include "foundation/lang.h"
#include "records/match_detail.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace tovlin {
class DiskCache;
}  // namespace tovlin

namespace tovlin::gamedata {
struct GameData;
}  // namespace tovlin::gamedata

namespace tovlin::records {

namespace RuneOutcomes {

// Rune id to its end-of-game lines, placeholders ("@eogvar1@") unfilled.
using Descriptions = std::map<int, QStringList>;

struct Row {
    int rune = 0;
    QString text;                   // filled lines joined with " · "
    std::optional<double> value;    // the statistic of the first line's placeholder
    std::optional<double> median;   // over earlier games, with at least 5 of them
    friend bool operator==(const Row&, const Row&) = default;
};

// The descriptions of the data's version and language: cached, or downloaded when forced or
// not cached. Never fails: what the cache had, or nothing.
[[nodiscard]] QCoro::Task<Descriptions> load(const gamedata::GameData& game, bool force);

// "perks.json" as a map; nothing when it does not decode. The first record of an id wins.
[[nodiscard]] std::optional<Descriptions> parsePerks(const QByteArray& bytes);

// The cache of the rune texts: "cdragon" beside the Data Dragon cache folder.
[[nodiscard]] DiskCache cacheBeside(const DiskCache& dataDragonCache);

[[nodiscard]] std::vector<Row> rows(const MatchDetail& detail, const std::vector<MatchDetail>& earlier,
                                    const Descriptions& descriptions, const std::function<QString(double)>& format);

// The rows with each value rounded to a whole number in the language's number format.
[[nodiscard]] std::vector<Row> rowsForSnapshot(const MatchDetail& detail, const std::vector<MatchDetail>& earlier,
                                               const Descriptions& descriptions, Lang lang);

}  // namespace RuneOutcomes
}  // namespace tovlin::records
