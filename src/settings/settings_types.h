// The richer setting values: small enumerations stored by their raw strings, the list and map
// settings, champion note keys and the stored form of the coaching challenge. The Flash key
// and the coach engine belong to the areas that use them (client, coach); the settings hold
// them.
#pragma once

#include "client/flash_order.h"
#include "coach/challenge.h"
#include "coach/engine.h"
#include "foundation/json_record.h"
#include "foundation/l10n.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace tovlin::settings {

// When the in-game overlay cards show.
enum class InGameMode { off, always, hold, toggle };
// The interface look.
enum class Skin { a, b };

inline constexpr std::array<InGameMode, 4> allInGameModes = {
    InGameMode::off, InGameMode::always, InGameMode::hold, InGameMode::toggle};

// Whether the overlay's hot key matters in this mode.
[[nodiscard]] constexpr bool usesKey(InGameMode mode) {
    return mode == InGameMode::hold || mode == InGameMode::toggle;
}

// The UI text key of the mode's label.
[[nodiscard]] L10n::Key labelKey(InGameMode mode);

using ChampionList = std::vector<int>;                       // champion ids, first preferred
using PickLists = std::map<QString, ChampionList>;            // lane name -> champion ids

// The lane's list, empty when it has none.
[[nodiscard]] const ChampionList& laneList(const PickLists& lists, const QString& lane);
using FavouriteSkins = std::map<QString, int>;                // champion id text -> skin id
using Notes = std::map<QString, QString>;                     // note key -> text
using CardPlaces = std::map<QString, std::vector<double>>;    // card name -> [x, y]

// "build", "enemies", "augments" and "timers", each at [1.0, 0.5].
[[nodiscard]] const CardPlaces& defaultCardPlaces();

// "103" for a champion's own note, "103-238" for its note against an opponent.
[[nodiscard]] QString noteKey(int champion, std::optional<int> opponent = std::nullopt);

// The challenge as stored: the UTF-8 bytes of its compact JSON. Fails (with the reason) on
// text that cannot be written as UTF-8.
[[nodiscard]] std::optional<QByteArray> encodeChallenge(const coach::Challenge& challenge, QString* error = nullptr);
// Nothing for bytes that are not a challenge's JSON.
[[nodiscard]] std::optional<coach::Challenge> decodeChallenge(const QByteArray& bytes);

}  // namespace tovlin::settings

TOVLIN_ENUM_WORDS(tovlin::settings::InGameMode,
                  {tovlin::settings::InGameMode::off, "off"},
                  {tovlin::settings::InGameMode::always, "always"},
                  {tovlin::settings::InGameMode::hold, "hold"},
                  {tovlin::settings::InGameMode::toggle, "toggle"});
TOVLIN_ENUM_WORDS(tovlin::settings::Skin,
                  {tovlin::settings::Skin::a, "a"},
                  {tovlin::settings::Skin::b, "b"});
