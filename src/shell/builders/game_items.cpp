/*
 * Builds the items block from the build's item ids, their described entries and the live game's
 * state. The block builder reads the held items, the next item, its parts and the gold once, and
 * hands them to row helpers that work on plain values. Boots are appended after the core items, in
 * the same list.
 */
#include "shell/builders/game_items.h"

#include "foundation/formatters.h"
#include "model/live_game.h"
#include "model/tovlin_model.h"
#include "shell/builders/build_card.h"
#include "shell/builders/shell_texts.h"

#include <algorithm>
#include <cmath>

namespace tovlin::shell {

using L10n::Key;

// Pairs ids and descriptions by index, so both lists must be in the same order. The shorter one
// sets the end, which keeps both lookups in range.
std::vector<view::Items::Core> coreItemRows(const std::vector<std::int64_t>& coreIds,
                                            const std::vector<gamedata::Described>& described,
                                            const std::set<int>& owned, std::optional<int> nextId, Lang lang) {
    std::vector<view::Items::Core> rows;
    for (std::size_t i = 0; i < coreIds.size() && i < described.size(); ++i) {
        const std::int64_t id = coreIds[i];
        view::Items::Core row;
        row.item = describedItem(described[i], std::nullopt, lang);
        // Held ids are int and the build's are 64-bit. Comparing each value avoids narrowing the
        // build's id for a set lookup, which could match a different item.
        row.owned = std::any_of(owned.begin(), owned.end(), [id](int held) { return held == id; });
        row.next = nextId && *nextId == id;
        rows.push_back(std::move(row));
    }
    return rows;
}

// At 0 or a negative amount the gold part is dropped and the name stands alone.
QString nextItemLine(const QString& name, std::int64_t missing, Lang lang) {
    QStringList parts{L10n::text(Key::nextItem, lang, {name})};
    if (missing >= 1) parts.append(L10n::text(Key::goldMissing, lang, {L10n::number(missing, lang)}));
    return dotJoined(parts);
}

std::vector<view::Items::Part> nextItemPartRows(const std::vector<std::pair<int, std::int64_t>>& parts,
                                                const gamedata::GameData& data, std::optional<double> gold, Lang lang) {
    // Whole gold only; a value that is not a number counts as none.
    const double whole = gold && std::isfinite(*gold) ? std::trunc(*gold) : 0.0;
    std::vector<view::Items::Part> rows;
    for (const auto& [id, remaining] : parts) {
        view::Items::Part row;
        row.item = describedItem(data.item(id), std::nullopt, lang);
        // A negative remainder is raised to 0, so the part costs nothing and is affordable even
        // without gold.
        row.cost = std::max<std::int64_t>(0, remaining);
        const QString text = L10n::number(row.cost, lang);
        row.text = wire(text);
        // With 849.7 gold in hand, whole is 849 and a part costing 850 is not affordable, in line
        // with the whole numbers shown.
        row.affordable = whole >= static_cast<double>(row.cost);
        rows.push_back(std::move(row));
    }
    return rows;
}

view::Items itemsBlock(const model::TovlinModel& model, const league::Build& build, const model::BuildDisplay& display) {
    const Lang lang = langOf(model);
    const model::Lead lead = model.liveGame().inGameLead();
    view::Items items;
    items.starterTitle = wire(Key::starter, lang);
    // Starting items lose their use once the lead is a skill point to spend or the next skill, so
    // the list stays empty then while its title is still set.
    if (lead != model::Lead::levelUp && lead != model::Lead::next)
        for (const gamedata::Described& entry : display.starter)
            items.starter.push_back(describedItem(entry, std::nullopt, lang));
    items.title = wire(Key::itemsTitle, lang);
    const std::set<int> owned = model.liveGame().ownedItemParts();
    const std::optional<model::LiveGame::CoreItem> next = model.liveGame().nextCoreItem();
    items.core = coreItemRows(build.coreItemIds, display.core, owned,
                              next ? std::optional<int>(next->itemId) : std::nullopt, lang);
    // Boots need both the id, for the ownership test, and the description, for the row. They are
    // not marked as next here.
    if (build.bootsId && display.boots) {
        view::Items::Core boots;
        boots.item = describedItem(*display.boots, std::nullopt, lang);
        boots.owned = std::any_of(owned.begin(), owned.end(), [&build](int held) { return held == *build.bootsId; });
        items.core.push_back(std::move(boots));
    }
    // The next item comes from the live game and is named through the game data, so it does not
    // rely on the core rows.
    if (next) items.next = wire(nextItemLine(model.gameData().item(next->itemId).name, next->missingGold, lang));
    items.parts = nextItemPartRows(model.liveGame().nextItemParts(), model.gameData(), model.liveGame().gold(), lang);
    return items;
}

}  // namespace tovlin::shell
