// The kind of a game mode as the rest of the system treats it.
#pragma once

namespace tovlin::client::ChampSelect {

// `noData`: modes without statistics (brawl); `arena`; `other`: every other mode.
enum class ModeKind { noData, arena, other };

}  // namespace tovlin::client::ChampSelect
