/*
 * Looks up names and texts in the static-data tables, whose keys are int, for ids that arrive as
 * 64-bit numbers. Each lookup first narrows the id through one range check and falls back when it
 * does not fit.
 */
#include "app/tool_names.h"

#include <limits>
#include <optional>

namespace tovlin::app {
namespace {

// A plain cast would wrap: 4294967297 would become 1 and show the name of an unrelated entry.
std::optional<int> tableId(std::int64_t id) {
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(id);
}

QString missing(std::int64_t id) { return QLatin1Char('#') + QString::number(id); }

}  // namespace

QString itemName(const gamedata::GameData& game, std::int64_t id) {
    const auto i = tableId(id);
    return i ? game.item(*i).name : missing(id);
}

// Unlike the name lookups, an id out of range gives an empty text here and not "#" with the id.
QString itemText(const gamedata::GameData& game, std::int64_t id) {
    const auto i = tableId(id);
    return i ? game.item(*i).text : QString();
}

QString runeName(const gamedata::GameData& game, std::int64_t id) {
    const auto i = tableId(id);
    return i ? game.rune(*i).name : missing(id);
}

QString spellName(const gamedata::GameData& game, std::int64_t id) {
    const auto i = tableId(id);
    return i ? game.spell(*i).name : missing(id);
}

QString styleName(const gamedata::GameData& game, std::int64_t id) {
    const auto i = tableId(id);
    return i ? game.styleName(*i) : missing(id);
}

}  // namespace tovlin::app
