/*
 * Derives values from finished builds and assembles new ones without fetching anything or changing
 * its inputs. Skill orders are extended with the help of the max order, which is itself worked out
 * from the levels when the build doesn't give it. Builds from client pages start empty, while a
 * player's own build starts from the shared information of a base build and borrows its rune
 * shards. Missing data gives an empty optional or list instead of a guess.
 */
#include "opgg/build_ops.h"

#include "foundation/checked_number.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tovlin::opgg {
namespace {

std::int64_t countOf(const std::vector<QString>& list, const QString& skill) {
    return std::count(list.begin(), list.end(), skill);
}

}  // namespace

std::vector<QString> fullSkillOrder(const league::Build& build) {
    std::vector<QString> order = build.skillOrder;
    // Just an order of exactly 15 levels is extended; other lengths and these two champions keep
    // theirs unchanged.
    if (order.size() != 15 || build.champion == QLatin1String("JAYCE") || build.champion == QLatin1String("UDYR")) return order;
    // Level 16 is R, then levels 17 and 18 go to the first skill in max order with fewer than five
    // points. With Q 5, W 5, E 3 and R 2 after 15 levels, the order gains R, E, E.
    order.push_back(QStringLiteral("R"));
    const auto maxOrder = skillMaxOrder(build);
    for (int step = 0; step < 2; ++step) {
        for (const QString& skill : maxOrder) {
            // Counts in the growing order, so the second step sees the point added by the first.
            if (countOf(order, skill) < 5) {
                order.push_back(skill);
                break;
            }
        }
    }
    return order;
}

std::vector<QString> skillMaxOrder(const league::Build& build) {
    if (build.skillMasteries.size() == 3) return build.skillMasteries;
    if (build.skillOrder.empty()) return {};
    std::vector<QString> result;
    std::map<QString, int> points;
    for (const QString& skill : build.skillOrder) {
        if (skill == QLatin1String("R")) continue;
        // Equality makes a skill enter once, at the level where it gets its fifth point, so the
        // result follows the order of completion.
        if (++points[skill] == 5) result.push_back(skill);
    }
    // Skills that never reach five points follow in the order Q, W, E, so a non-empty skill order
    // yields all three.
    for (const char* basic : {"Q", "W", "E"}) {
        const QString s = QString::fromLatin1(basic);
        if (std::find(result.begin(), result.end(), s) == result.end()) result.push_back(s);
    }
    return result;
}

std::optional<std::int64_t> totalGames(const league::Build& build) {
    if (build.positionStats) return build.positionStats->games;
    // The starter set's games divided by its pick rate estimate the whole: 200 games at 0.25 give
    // 800. A rate of zero would divide by zero and is left out.
    if (build.starterStats.pickRate > 0)
        return roundedInteger(static_cast<double>(build.starterStats.games) / build.starterStats.pickRate);
    return std::nullopt;
}

std::optional<league::Counter> counterOf(const league::Build& build, std::int64_t opponentId) {
    // Counters are searched first, so an opponent present in both lists is answered from there.
    for (const auto* list : {&build.counters, &build.easyMatchups})
        for (const league::Counter& c : *list)
            if (c.championId == opponentId) return c;
    return std::nullopt;
}

std::optional<league::Build::Position> secondPosition(const league::Build& build) {
    if (build.position == QLatin1String("jungle")) return std::nullopt;
    // The first match in the list's own order wins.
    for (const auto& p : build.positions)
        if (p.name != build.position && p.name != QLatin1String("jungle")) return p;
    return std::nullopt;
}

std::optional<league::Build> fromRecommendedPages(const std::vector<client::RecommendedPage>& pages,
                                                  const QString& champion, const QString& lane) {
    static const std::map<QString, QString> clientNames = {
        {QStringLiteral("top"), QStringLiteral("TOP")},       {QStringLiteral("jungle"), QStringLiteral("JUNGLE")},
        {QStringLiteral("mid"), QStringLiteral("MIDDLE")},    {QStringLiteral("adc"), QStringLiteral("BOTTOM")},
        {QStringLiteral("support"), QStringLiteral("UTILITY")},
    };
    const auto named = clientNames.find(lane);
    // A lane outside the map, such as a mode's name, looks for pages marked "NONE".
    const QString position = named == clientNames.end() ? QStringLiteral("NONE") : named->second;
    for (const client::RecommendedPage& page : pages) {
        // Nine perks make a full page; shorter ones and those without a position are skipped.
        if (!page.position || *page.position != position || page.perks.size() != 9) continue;
        league::Build b;
        b.champion = champion;
        b.position = lane;
        b.primaryStyleId = page.primaryPerkStyleId;
        b.subStyleId = page.secondaryPerkStyleId;
        for (const auto& perk : page.perks) b.perkIds.push_back(perk.id);
        b.spellIds = page.summonerSpellIds.value_or(std::vector<std::int64_t>{});
        b.fromRiot = true;
        return b;
    }
    return std::nullopt;
}

// Runes, spells, items and their statistics keep their defaults, so a caller can fill in other
// choices without mixing in the base's numbers.
league::Build baseInformation(const league::Build& base) {
    league::Build b;
    b.champion = base.champion;
    b.position = base.position;
    b.skillOrder = base.skillOrder;
    b.skillMasteries = base.skillMasteries;
    b.combos = base.combos;
    b.counters = base.counters;
    b.synergies = base.synergies;
    b.easyMatchups = base.easyMatchups;
    b.positionStats = base.positionStats;
    b.positions = base.positions;
    return b;
}

league::Build applyingOwnBuild(const client::OwnBuild& own, const league::Build& base) {
    league::Build b = baseInformation(base);
    b.primaryStyleId = own.primaryStyleId;
    b.subStyleId = own.subStyleId;
    b.spellIds = own.spellIds;
    b.coreItemIds = own.itemIds;
    b.perkIds = own.perkIds;
    // The last three perks of the base are taken as its shards. Six own runes and a base of nine
    // perks make nine again; the minimum keeps the iterator in range for a shorter base.
    const std::size_t shards = std::min<std::size_t>(3, base.perkIds.size());
    b.perkIds.insert(b.perkIds.end(), base.perkIds.end() - static_cast<std::ptrdiff_t>(shards), base.perkIds.end());
    return b;
}

Sample::Tone Sample::rated(std::int64_t games, double winRate) {
    // The sample size is tested first, so under 1000 games even an extreme rate is muted. Above
    // that, 486 to 514 per mille inclusive is neutral: 485 is negative, 515 positive.
    if (games < 1000) return Tone::muted;
    const auto p = std::isfinite(winRate) ? league::perMille(winRate) : std::nullopt;
    if (!p) return Tone::neutral;
    if (*p < 486) return Tone::negative;
    if (*p > 514) return Tone::positive;
    return Tone::neutral;
}

}  // namespace tovlin::opgg
