// One champion as the lists of the pages show it (ban, pick, meta, search and pool rows).
#pragma once

#include "opgg/build_ops.h"
#include "opgg/meta_parsers.h"

#include <QString>
#include <QUrl>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::model {

struct ChampionRow {
    std::int64_t championId = 0;
    QString name;
    std::optional<QUrl> icon;
    QString detail;
    std::optional<opgg::Sample::Tone> detailTone;
    std::optional<double> detailRate;
    std::optional<std::int64_t> detailGames;
    std::optional<QString> synergyWith;
    std::optional<QString> mastery;
    std::optional<QString> reason;
    std::vector<bool> form;  // one win flag per game
    bool taken = false;
    bool allyBanning = false;
    std::optional<opgg::MetaChampion> meta;
    std::optional<int> place;
    bool operator==(const ChampionRow&) const = default;
};

}  // namespace tovlin::model
