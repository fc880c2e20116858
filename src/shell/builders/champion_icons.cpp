/*
 * Keeps the icon texts in one static memo bound to the installed game data, so rows rebuilt for
 * each snapshot need not convert the same address again.
 */
#include "shell/builders/champion_icons.h"

#include "model/champion_rows.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "shell/builders/shell_texts.h"

#include <memory>
#include <unordered_map>

namespace tovlin::shell {

namespace {

struct IconMemo {
    std::shared_ptr<const gamedata::GameData> data;  // kept, so another install never shares its address
    std::unordered_map<std::int64_t, std::optional<std::string>> texts;
};

IconMemo& iconMemo() {
    static IconMemo memo;  // main thread only, like every builder
    return memo;
}

}  // namespace

const std::optional<std::string>& championIconText(const model::TovlinModel& model, std::int64_t championId) {
    IconMemo& memo = iconMemo();
    const std::shared_ptr<const gamedata::GameData>& data = model.staticData().game();
    // The texts belong to the data they were made from, so other data empties the map before the
    // lookup.
    if (memo.data != data) {
        memo.data = data;
        memo.texts.clear();
    }
    const auto [at, added] = memo.texts.try_emplace(championId);
    // A champion without an icon is remembered too, so the insertion and not the value decides
    // whether to look it up.
    if (added) at->second = urlText(model::championIcon(*data, championId));
    return at->second;
}

}  // namespace tovlin::shell
