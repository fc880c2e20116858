/*
 * Supplies the coach's fact builder with an English queue name and an item-name lookup, both
 * independent of how the caller names champions.
 */
#include "model/game_fact_sheet.h"

#include "foundation/l10n.h"
#include "model/queue_names.h"

#include <limits>

namespace tovlin::model {

std::optional<QString> englishQueueName(std::optional<std::int64_t> queueId) {
    const std::optional<L10n::Key> key = queueNameKey(queueId);
    if (!key) return std::nullopt;
    return L10n::text(*key, Lang::en);
}

coach::Facts gameFactSheet(const client::RecentGame& row, const records::MatchDetail& detail,
                           const coach::NameLookup& championName, const gamedata::GameData& data) {
    const auto itemName = [&data](std::int64_t id) {
        // The id is checked before the narrowing cast; otherwise 4294967297 would typically wrap
        // to 1 and take another item's name.
        if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max())
            return QStringLiteral("#") + QString::number(id);
        return data.item(static_cast<int>(id)).name;
    };
    return coach::gameFactsWithNames(row, detail, englishQueueName(row.queueId), championName, itemName);
}

}  // namespace tovlin::model
