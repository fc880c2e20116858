// What the player's side lacks and has: damage types, a frontline, someone to start a fight and
// crowd control, from the champions' classes and ratings.
#include "model/team_comparison.h"

#include "foundation/l10n.h"
#include "gamedata/static_champions.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"

#include <algorithm>

namespace tovlin::model {
namespace {

// Sorts what a team has and lacks into two lists of localized lines, hints for gaps and
// confirmations for strengths. One pass over the ids gathers the damage types and the first
// frontline champion from the loaded game data, and the lines are pushed after it. The engage
// check reads the roles in a separate static table, and the last check hands the ids to that
// table's ratings. Fewer than three ids give two empty lists.
constexpr int strongRating = 6;  // ratings above it count
constexpr std::size_t fewestChampions = 3;

bool hasTag(const gamedata::ChampionInfo& info, const char* tag) { return info.tags.contains(QLatin1String(tag)); }

}  // namespace

std::pair<std::vector<QString>, std::vector<QString>> TeamComparison::teamHints(const std::vector<std::int64_t>& ids) const {
    std::vector<QString> hints;
    std::vector<QString> confirmations;
    if (ids.size() < fewestChampions) return {hints, confirmations};
    const Lang lang = m_services.settings.lang();
    const gamedata::GameData& data = gameData();

    bool magic = false;
    bool physical = false;
    std::optional<std::int64_t> frontline;
    for (const std::int64_t id : ids) {
        // An id the data does not know adds no damage type and no frontline, though it did count
        // toward the size check above.
        const gamedata::GameData::Champion* champion = data.champion(static_cast<int>(id));
        if (!champion) continue;
        const gamedata::ChampionInfo& info = champion->info;
        // Either test is enough: a magic rating of 7 passes without the Mage tag, a rating of 6
        // needs it. One champion can set both damage flags.
        magic = magic || info.magic > strongRating || hasTag(info, "Mage");
        physical = physical || info.attack > strongRating || hasTag(info, "Marksman");
        // The first match in the order of the ids is kept, as its name goes into the confirmation.
        if (!frontline && (hasTag(info, "Tank") || info.defense > strongRating)) frontline = id;
    }
    if (!magic) hints.push_back(L10n::text(L10n::Key::hintNoMagic, lang));
    if (!physical) hints.push_back(L10n::text(L10n::Key::hintNoPhysical, lang));
    if (magic && physical) confirmations.push_back(L10n::text(L10n::Key::teamOkDamage, lang));
    if (frontline)
        confirmations.push_back(L10n::text(L10n::Key::teamOkTank, lang, {m_reads.championName(*frontline)}));
    else
        hints.push_back(L10n::text(L10n::Key::hintNoTank, lang));

    // Three ids stop here and four go on, so a team of exactly three gets no word on engage.
    if (ids.size() > fewestChampions) {
        const std::map<int, gamedata::StaticChampions::Entry>& table = gamedata::StaticChampions::table();
        const bool engage = std::any_of(ids.begin(), ids.end(), [&](std::int64_t id) {
            const auto entry = table.find(static_cast<int>(id));
            if (entry == table.end()) return false;
            const QStringList& roles = entry->second.roles;
            return roles.contains(QLatin1String("VANGUARD")) || roles.contains(QLatin1String("CATCHER")) ||
                   roles.contains(QLatin1String("DIVER"));
        });
        if (!engage) hints.push_back(L10n::text(L10n::Key::hintNoEngage, lang));
    }
    std::vector<int> rated;
    for (const std::int64_t id : ids) rated.push_back(static_cast<int>(id));
    if (gamedata::StaticChampions::ratings(rated)) hints.push_back(L10n::text(L10n::Key::hintLowCC, lang));
    return {hints, confirmations};
}

}  // namespace tovlin::model
