// Champion id to the lane where OP.GG's lane meta shows it most picked, with that lane's row.
#pragma once

#include "opgg/meta_parsers.h"

#include <QString>

#include <cstdint>
#include <map>
#include <utility>

namespace tovlin::model {

using MetaByChampion = std::map<std::int64_t, std::pair<QString, opgg::MetaChampion>>;

}  // namespace tovlin::model
