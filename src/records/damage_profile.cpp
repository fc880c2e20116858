/*
 * Estimates what armor and magic resist did to the damage of a finished game. resistances rebuilds
 * both values for one line from base stats, level and items. compute takes the player's own line,
 * turns each enemy's resistances into damage multipliers after the player's penetration, and
 * averages them to get from landed damage back to damage before mitigation. Damage taken goes the
 * same way through the player's own resistances. True damage passes through unchanged.
 */
#include "records/damage_profile.h"

#include <algorithm>

namespace tovlin::records::DamageProfile {

namespace {

double baseStat(const BaseStats& base, const char* key) {
    const auto it = base.find(QLatin1String(key));
    return it == base.end() ? 0.0 : it->second;
}

// Ids missing from the table are skipped and an item held twice counts twice. Percentages are
// added, not compounded: 30 and 20 give 50.
gamedata::DamageProfile::Stats itemTotals(const std::vector<int>& items, const gamedata::DamageProfile::ItemStats& itemStats) {
    gamedata::DamageProfile::Stats sum;
    for (int id : items) {
        const auto it = itemStats.find(id);
        if (it == itemStats.end()) continue;
        sum.armor += it->second.armor;
        sum.mr += it->second.mr;
        sum.lethality += it->second.lethality;
        sum.armorPenPct += it->second.armorPenPct;
        sum.magicPen += it->second.magicPen;
        sum.magicPenPct += it->second.magicPenPct;
    }
    return sum;
}

double statOf(const MatchDetail::Line& line, const QString& key) { return line.stat(key).value_or(0.0); }

}  // namespace

std::pair<double, double> resistances(const MatchDetail::Line& line, const BaseStats& base,
                                      const gamedata::DamageProfile::ItemStats& itemStats) {
    // The base value already covers level 1, so growth counts from level 2. Base 30 with 4 per
    // level at level 11 and 40 from items gives 30 + 4 * 10 + 40 = 110.
    const double levels = line.level >= 2 ? line.level - 1 : 0;
    const gamedata::DamageProfile::Stats items = itemTotals(line.items, itemStats);
    const double armor = baseStat(base, "armor") + baseStat(base, "armorperlevel") * levels + items.armor;
    const double mr = baseStat(base, "spellblock") + baseStat(base, "spellblockperlevel") * levels + items.mr;
    return {armor, mr};
}

std::optional<Profile> compute(const MatchDetail& detail, const std::function<BaseStats(int)>& baseStats,
                               const gamedata::DamageProfile::ItemStats& itemStats) {
    const MatchDetail::Line* me = detail.myLine();
    if (!me) return std::nullopt;
    const gamedata::DamageProfile::Stats pen = itemTotals(me->items, itemStats);

    const QString suffix = QStringLiteral("DamageDealtToChampions");
    const double magicDealt = statOf(*me, QStringLiteral("magic") + suffix);
    const double physicalDealt = statOf(*me, QStringLiteral("physical") + suffix);
    const double trueDealt = statOf(*me, QStringLiteral("true") + suffix);
    const double magicTaken = statOf(*me, QStringLiteral("magicalDamageTaken"));
    const double physicalTaken = statOf(*me, QStringLiteral("physicalDamageTaken"));
    const double trueTaken = statOf(*me, QStringLiteral("trueDamageTaken"));
    // statOf reads a missing figure as 0, so a record without any of these figures ends here
    // instead of giving a profile of zeros.
    if (magicDealt + physicalDealt + trueDealt + magicTaken + physicalTaken + trueTaken <= 0) return std::nullopt;

    Profile profile;
    // At least 1, because a player who only took damage gets this far and the total is a divisor
    // below.
    const double total = std::max(1.0, magicDealt + physicalDealt + trueDealt);
    double magicSum = 0, physicalSum = 0;
    int enemyCount = 0;
    for (const auto& line : detail.lines) {
        if (line.team == me->team) continue;
        const auto [armor, mr] = resistances(line, baseStats(line.championId), itemStats);
        // Percent penetration comes off before the flat part, and the result stops at 0. Armor 100
        // against 30 percent and 10 lethality leaves 100 * 0.7 - 10 = 60, a multiplier of 100 /
        // 160 = 0.625.
        const double effArmor = std::max(0.0, armor * (1 - pen.armorPenPct / 100) - pen.lethality);
        const double effMr = std::max(0.0, mr * (1 - pen.magicPenPct / 100) - pen.magicPen);
        const double physicalMul = 100 / (effArmor + 100);
        const double magicMul = 100 / (effMr + 100);
        const double blocked = 1 - (trueDealt + magicDealt * magicMul + physicalDealt * physicalMul) / total;
        profile.enemies.push_back(Enemy{line.id, armor, mr, blocked});
        magicSum += magicMul;
        physicalSum += physicalMul;
        ++enemyCount;
    }
    // A plain mean in which each enemy weighs the same, however much damage it took. Without
    // enemies it is 1, so the estimate equals the landed damage. The multipliers are above 0,
    // which keeps the divisions below defined.
    const double avgMagic = enemyCount ? magicSum / enemyCount : 1.0;
    const double avgPhysical = enemyCount ? physicalSum / enemyCount : 1.0;
    profile.dealt = {Part{magicDealt, magicDealt / avgMagic}, Part{physicalDealt, physicalDealt / avgPhysical},
                     Part{trueDealt, trueDealt}};

    const auto [ownArmor, ownMr] = resistances(*me, baseStats(me->championId), itemStats);
    // Negative resistance counts as none, so the estimate is not below what landed. With 100 armor
    // the multiplier is 0.5, and 500 landed physical damage becomes 1000 before mitigation.
    const double ownMagicMul = 100 / (std::max(ownMr, 0.0) + 100);
    const double ownPhysicalMul = ownArmor >= 0 ? 100 / (ownArmor + 100) : 1.0;
    profile.taken = {Part{magicTaken, magicTaken / ownMagicMul}, Part{physicalTaken, physicalTaken / ownPhysicalMul},
                     Part{trueTaken, trueTaken}};
    profile.armor = ownArmor;
    profile.mr = ownMr;
    return profile;
}

}  // namespace tovlin::records::DamageProfile
