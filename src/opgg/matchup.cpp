/*
 * Parses the guide's JSON into a Matchup, with small readers that accept a null pointer and answer
 * with null, an empty optional or an empty list. Lookups can therefore be nested without checks,
 * and a missing or mistyped part leaves its field at a default. Only a missing "data" object is an
 * error. The build for the matchup is stricter than the rest: it is absent as a whole unless its
 * rune page is complete. Pointers handed between the helpers refer into the parsed root, which
 * must outlive them.
 */
#include "opgg/matchup.h"

#include "foundation/json_record.h"
#include "opgg/opgg_error.h"

#include <algorithm>

namespace tovlin::opgg {
namespace {

using json::Json;

const Json* member(const Json* object, const char* key) {
    if (!object || !object->is_object()) return nullptr;
    const auto it = object->find(key);
    return it == object->end() ? nullptr : &*it;
}

// Fractional numbers are refused, even 3.0. Unsigned values above INT64_MAX are refused too, since
// the conversion would turn them into negative numbers.
std::optional<std::int64_t> integerAt(const Json* object, const char* key) {
    const Json* v = member(object, key);
    if (!v || !v->is_number_integer()) return std::nullopt;
    if (v->is_number_unsigned() && v->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
    return v->get<std::int64_t>();
}

std::optional<double> numberAt(const Json* object, const char* key) {
    const Json* v = member(object, key);
    if (!v || !v->is_number()) return std::nullopt;
    return v->get<double>();
}

std::optional<QString> textAt(const Json* object, const char* key) {
    const Json* v = member(object, key);
    if (!v || !v->is_string()) return std::nullopt;
    return QString::fromStdString(v->get<std::string>());
}

const Json* arrayAt(const Json* object, const char* key) {
    const Json* v = member(object, key);
    return v && v->is_array() ? v : nullptr;
}

const Json* firstOf(const Json* object, const char* key) {
    const Json* a = arrayAt(object, key);
    return a && !a->empty() ? &a->front() : nullptr;
}

// Entries that are no fitting integer are skipped, so the result can be shorter than the array and
// positions can shift.
std::vector<std::int64_t> integersAt(const Json* object, const char* key) {
    std::vector<std::int64_t> out;
    if (const Json* a = arrayAt(object, key))
        for (const Json& v : *a)
            if (v.is_number_integer() && !(v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)))
                out.push_back(v.get<std::int64_t>());
    return out;
}

std::vector<QString> textsAt(const Json* object, const char* key) {
    std::vector<QString> out;
    if (const Json* a = arrayAt(object, key))
        for (const Json& v : *a)
            if (v.is_string()) out.push_back(QString::fromStdString(v.get<std::string>()));
    return out;
}

league::Stats statsOf(const Json* entry) {
    return league::Stats{integerAt(entry, "play").value_or(0), integerAt(entry, "win").value_or(0),
                         numberAt(entry, "pick_rate").value_or(0)};
}

// The reply names the champion who is ahead; comparing that name with the two at the root tells
// whose side it is. A missing name, or one that matches neither, counts as even.
Matchup::Side side(const Json* data, const char* key, const Json& root) {
    const auto value = textAt(data, key);
    if (!value) return Matchup::Side::even;
    if (value == textAt(&root, "my_champion")) return Matchup::Side::me;
    if (value == textAt(&root, "opponent_champion")) return Matchup::Side::them;
    return Matchup::Side::even;
}

std::map<std::int64_t, league::Stats> runeMap(const Json* data, const char* page) {
    std::map<std::int64_t, league::Stats> out;
    if (const Json* runes = arrayAt(member(member(data, "single_runes"), page), "runes"))
        for (const Json& r : *runes)
            if (const auto id = integerAt(&r, "id")) out.insert_or_assign(*id, statsOf(&r));
    return out;
}

std::vector<league::ItemOption> optionsOf(const Json* entries) {
    std::vector<league::ItemOption> out;
    if (!entries || !entries->is_array()) return out;
    for (const Json& e : *entries) {
        // An entry stands for its first id alone; one without a usable id is dropped.
        const auto ids = integersAt(&e, "ids");
        if (!ids.empty()) out.push_back(league::ItemOption{ids.front(), statsOf(&e)});
    }
    return out;
}

std::optional<league::Build> againstBuild(const Json* data, const Json& root) {
    const Json* page = firstOf(data, "runes");
    const auto primary = integerAt(page, "primary_page_id");
    const auto secondary = integerAt(page, "secondary_page_id");
    // Tested after the reads because integerAt accepts a null page. Without both styles there is
    // no page to show, so no build is returned.
    if (!page || !primary || !secondary) return std::nullopt;
    league::Build b;
    b.primaryStyleId = *primary;
    b.subStyleId = *secondary;
    for (const char* key : {"primary_rune_ids", "secondary_rune_ids", "stat_mod_ids"}) {
        const auto ids = integersAt(page, key);
        b.perkIds.insert(b.perkIds.end(), ids.begin(), ids.end());
    }
    // The ids of the three lists are joined in the order primary, secondary, stat mods, and must
    // come to nine. A skipped or missing id would shift the later ones, so the build is dropped
    // instead.
    if (b.perkIds.size() != 9) return std::nullopt;
    const league::Stats pageStats = statsOf(page);
    b.games = pageStats.games;
    // Without games the rate is 0, which avoids a division by zero.
    b.winRate = pageStats.games > 0 ? static_cast<double>(pageStats.wins) / static_cast<double>(pageStats.games) : 0;
    b.runePickRate = pageStats.pickRate;

    std::vector<const Json*> groups;
    if (const Json* items = arrayAt(data, "single_items"))
        for (const Json& g : *items) groups.push_back(&g);
    // Groups are ordered by depth, with a missing depth counted as 0. The stable sort keeps the
    // reply's order among equal depths.
    std::stable_sort(groups.begin(), groups.end(), [](const Json* a, const Json* c) {
        return integerAt(a, "depth").value_or(0) < integerAt(c, "depth").value_or(0);
    });
    std::vector<std::vector<league::ItemOption>> options;
    // A group without items still adds an empty list, so later groups keep their slot.
    for (const Json* g : groups) options.push_back(optionsOf(member(g, "items")));
    // Each of the first three groups gives its first item not already chosen. Groups {1,2}, {1,3}
    // and {4} give 1, 3 and 4; a group whose items are all taken adds nothing, so the core can
    // have fewer than three.
    for (std::size_t i = 0; i < options.size() && i < 3; ++i) {
        for (const league::ItemOption& o : options[i]) {
            if (std::find(b.coreItemIds.begin(), b.coreItemIds.end(), o.id) == b.coreItemIds.end()) {
                b.coreItemIds.push_back(o.id);
                break;
            }
        }
    }
    // Slots follow the position after sorting, not the depth value itself.
    if (options.size() > 3) b.fourthItems = options[3];
    if (options.size() > 4) b.fifthItems = options[4];
    if (options.size() > 5) b.sixthItems = options[5];
    b.lastItems = optionsOf(arrayAt(data, "last_items"));

    const Json* spells = firstOf(data, "summoner_spells");
    b.spellIds = integersAt(spells, "ids");
    b.spellStats = statsOf(spells);

    const Json* starters = firstOf(data, "starter_items");
    b.starterItemIds = integersAt(starters, "ids");
    b.starterStats = statsOf(starters);
    const QString position = textAt(&root, "position").value_or(QString());
    // For support, 3865 is put in front unless the list already has it, so it stands alone when
    // the reply has no starters. The starter figures stay those of the reply's entry.
    if (position == QLatin1String("support") &&
        std::find(b.starterItemIds.begin(), b.starterItemIds.end(), 3865) == b.starterItemIds.end())
        b.starterItemIds.insert(b.starterItemIds.begin(), 3865);

    const Json* boots = firstOf(data, "boots");
    const auto bootIds = integersAt(boots, "ids");
    if (!bootIds.empty()) b.bootsId = bootIds.front();
    b.bootsStats = statsOf(boots);

    const Json* skillEntry = nullptr;
    if (const Json* mastery = firstOf(data, "skill_masteries")) {
        b.skillMasteries = textsAt(mastery, "ids");
        if (const Json* build = firstOf(mastery, "builds")) {
            skillEntry = build;
            b.skillStats = statsOf(build);
            // The build's rate is scaled by that of its mastery: 0.5 within a mastery of 0.4 gives
            // 0.2. A mastery without a rate makes it 0.
            b.skillStats.pickRate *= numberAt(mastery, "pick_rate").value_or(0);
        }
    }
    // Without a build under the first mastery, order and figures come from the plain skills list,
    // unscaled. Mastery ids already read are kept.
    if (!skillEntry) {
        skillEntry = firstOf(data, "skills");
        b.skillStats = statsOf(skillEntry);
    }
    b.skillOrder = textsAt(skillEntry, "order");
    b.position = position;
    return b;
}

}  // namespace

Matchup parseMatchup(const QString& text) {
    // Text that doesn't parse becomes a discarded value, in which member finds nothing, so it ends
    // in the same error as a reply without "data".
    const Json root = json::parse(text.toStdString()).value_or(Json(Json::value_t::discarded));
    const Json* data = member(&root, "data");
    if (root.is_discarded() || !data || !data->is_object()) throw OPGGError::parse(QStringLiteral("matchup"));
    Matchup m;
    m.advantage = side(data, "lane_advantage_champion", root);
    m.soloKill = side(data, "lane_solo_kill_advantage_champion", root);
    m.playStyle = textAt(data, "recommended_play_style").value_or(QString()).toLower();
    m.tip = textAt(data, "opponent_champion_tip").value_or(QString());
    if (const Json* lengths = arrayAt(data, "game_lengths"))
        for (const Json& e : *lengths) {
            const auto length = integerAt(&e, "game_length");
            const auto rate = numberAt(&e, "rate");
            // An entry needs both values; a repeated length keeps the last rate.
            if (length && rate) m.gameLengths.insert_or_assign(*length, *rate);
        }
    m.primaryRunes = runeMap(data, "primary_page");
    m.secondaryRunes = runeMap(data, "secondary_page");
    if (const Json* counters = arrayAt(data, "counters"))
        for (const Json& e : *counters) {
            const auto id = integerAt(&e, "champion_id");
            const auto play = integerAt(&e, "play");
            const auto win = integerAt(&e, "win");
            // A play count of 0 would divide by zero below, and without id or wins the entry says
            // nothing.
            if (!id || !play || *play <= 0 || !win) continue;
            // The stored rate is the complement of the reply's wins: 40 wins in 100 games give
            // 0.6.
            m.counters.push_back(league::Counter{*id, textAt(&e, "champion_name").value_or(QString()), *play, *win,
                                         1.0 - static_cast<double>(*win) / static_cast<double>(*play)});
        }
    m.against = againstBuild(data, root);
    return m;
}

}  // namespace tovlin::opgg
