// The League client paths read in more than one place (the requests here, and tables that
// answer in the client's stead): one name each, so every path is written once.
#pragma once

#include <QString>

#include <cstdint>

namespace tovlin::client::paths {

[[nodiscard]] QString regionLocale();
[[nodiscard]] QString currentSummoner();
[[nodiscard]] QString rankedStats();
[[nodiscard]] QString mastery();
// The match list, without its query of indexes.
[[nodiscard]] QString matches();
[[nodiscard]] QString game(std::int64_t gameId);
[[nodiscard]] QString timeline(std::int64_t gameId);
[[nodiscard]] QString championSkins(std::int64_t summonerId, std::int64_t championId);
[[nodiscard]] QString gameDataChampion(std::int64_t championId);
[[nodiscard]] QString offeredChampions();
[[nodiscard]] QString perkInventory();
[[nodiscard]] QString readyCheckAccept();
[[nodiscard]] QString chatMe();

}  // namespace tovlin::client::paths
