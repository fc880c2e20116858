/*
 * Looks up a stored item id in the static data for its name and picture.
 */
#include "shell/builders/item_icon.h"

#include "gamedata/game_data.h"
#include "shell/builders/shell_texts.h"

#include <limits>
#include <string>

namespace tovlin::shell {

view::Icon itemIcon(const gamedata::GameData& data, std::int64_t id) {
    view::Icon icon;
    icon.id = id;
    // The lookup takes an int, so a wider id keeps its digits as a name instead of being narrowed
    // to another item.
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) {
        icon.name = "#" + std::to_string(id);
        return icon;
    }
    const gamedata::Described item = data.item(static_cast<int>(id));
    icon.name = wire(item.name);
    icon.icon = urlText(item.icon);
    return icon;
}

}  // namespace tovlin::shell
