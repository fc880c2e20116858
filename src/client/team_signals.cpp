/*
 * Condenses a team's champions into counts and id lists, then turns these into localized tags.
 * Separate functions judge a team's damage mix, average its win rate curve over game length and
 * pick a tip by comparing two such curves. Missing champion data lowers what is counted instead of
 * stopping the work.
 */
#include "client/team_signals.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace tovlin::client {

namespace {

bool hasRole(const std::vector<QString>& roles, const char* role) {
    return std::find(roles.begin(), roles.end(), QLatin1String(role)) != roles.end();
}

QString names(const std::vector<std::int64_t>& ids, const gamedata::GameData& data) {
    QStringList out;
    for (const auto id : ids) {
        const auto* c = data.champion(static_cast<int>(id));
        // An id unknown to the game data is shown as a number, such as "#123".
        out << (c ? c->name : QStringLiteral("#") + QString::number(id));
    }
    return out.join(QStringLiteral(", "));
}

}  // namespace

TeamSignals TeamSignals::build(const std::vector<std::pair<std::int64_t, ClientChampion>>& champions) {
    TeamSignals s;
    for (const auto& [id, c] : champions) {
        // Counted before any data is checked, so a champion without playstyle info still brings
        // the team closer to the size limits in tags().
        ++s.count;
        const std::vector<QString> roles = c.roles.value_or(std::vector<QString>{});
        if (c.playstyleInfo) {
            const auto& p = *c.playstyleInfo;
            const auto durability = p.durability.value_or(0);
            const auto cc = p.crowdControl.value_or(0);
            const auto utility = p.utility.value_or(0);
            // Durability 3 is enough alone, while 2 also needs the tank role.
            if (durability == 3 || (durability == 2 && hasRole(roles, "tank"))) s.frontline.push_back(id);
            if (hasRole(roles, "tank") && cc == 3) s.engage.push_back(id);
            // A missing damage value does not rule the champion out. The second way in requires
            // support to be the first listed role, not just one of them.
            if ((utility == 3 && (!p.damage || *p.damage <= 2)) ||
                (!roles.empty() && roles.front() == QLatin1String("support") && utility >= 2))
                s.protector.push_back(id);
            s.crowdControl += cc;
        }
        // A missing or unlisted damage type adds to none of the three counters, so their sum can
        // be below count.
        const QString type = c.tacticalInfo ? c.tacticalInfo->damageType.value_or(QString()) : QString();
        if (type == QLatin1String("kMagic")) ++s.magic;
        else if (type == QLatin1String("kPhysical")) ++s.physical;
        else if (type == QLatin1String("kMixed")) ++s.mixed;
    }
    return s;
}

std::vector<TeamTag> TeamSignals::tags(bool ours, Lang lang, const gamedata::GameData& data) const {
    using L10n::Key;
    std::vector<TeamTag> out;
    // Tags for the other team carry no verdict, whatever is passed as good.
    const auto judged = [&](bool good) { return ours ? std::optional<bool>(good) : std::nullopt; };
    const auto line = [&](Key key, bool good) { out.push_back({L10n::text(key, lang), judged(good)}); };
    const auto named = [&](Key key, const std::vector<std::int64_t>& ids, bool good) {
        out.push_back({L10n::text(key, lang, {names(ids, data)}), judged(good)});
    };

    // The lack of a frontline is reported only from three champions on, as a smaller team may
    // still pick one.
    if (frontline.size() == 1) named(ours ? Key::teamOkTank : Key::frontline, frontline, true);
    else if (frontline.size() >= 2) named(Key::tagFrontlineStrong, frontline, true);
    else if (count >= 3) line(ours ? Key::hintNoTank : Key::frontlineNone, false);

    if (!engage.empty()) named(Key::tagEngage, engage, true);
    // The sum is compared only for a full team; 8 to 10 gives no tag.
    if (count == 5 && crowdControl >= 11) line(Key::tagCcHigh, true);
    else if (count == 5 && crowdControl <= 7) line(Key::tagCcLow, false);
    if (!protector.empty()) named(Key::tagProtector, protector, true);

    if (ours && count == 5) {
        // A mixed champion counts half: no magic and two mixed give 1, which is low, while no
        // magic and no mixed give 0, which is none.
        const double magicWeight = static_cast<double>(magic) + 0.5 * static_cast<double>(mixed);
        if (magicWeight == 0) line(Key::hintNoMagic, false);
        else if (magicWeight <= 1) line(Key::hintLowMagic, false);
        const double physicalWeight = static_cast<double>(physical) + 0.5 * static_cast<double>(mixed);
        if (physicalWeight == 0) line(Key::hintNoPhysical, false);
        else if (physicalWeight <= 1) line(Key::hintLowPhysical, false);
    }
    return out;
}

std::optional<ChampSelect::DamageProfile> teamDamageProfile(const std::vector<gamedata::ChampionInfo>& team) {
    double magicSum = 0;
    double attackSum = 0;
    for (const auto& info : team) {
        magicSum += info.magic;
        attackSum += info.attack;
    }
    // An empty team or all-zero ratings would otherwise divide by zero.
    if (magicSum + attackSum <= 0) return std::nullopt;
    // Magic 35 and attack 15 give 0.7, so magic; equal sums give 0.5, so mixed.
    const double share = magicSum / (magicSum + attackSum);
    if (share >= 0.6) return ChampSelect::DamageProfile::magic;
    if (share <= 0.4) return ChampSelect::DamageProfile::physical;
    return ChampSelect::DamageProfile::mixed;
}

// Each champion's rates are centred on their own mean, so the curve shows when a team is strong,
// not how strong it is. Rates 52, then 50 and 50, then 47 and 49 become 52, 50, 48 and finally +2,
// 0, -2.
ScalingCurve teamScalingCurve(const std::vector<ScalingInput>& team) {
    ScalingCurve result;
    std::vector<std::array<double, 3>> curves;
    for (std::size_t i = 0; i < team.size(); ++i) {
        const auto& rates = team[i];
        static constexpr std::array<int, 5> buckets{0, 25, 30, 35, 40};
        // All five buckets are needed, since at() below throws on an absent one. The index into
        // team is recorded so the caller can tell who was left out.
        if (!std::all_of(buckets.begin(), buckets.end(), [&](int b) { return rates.count(b) > 0; })) {
            result.missing.push_back(i);
            continue;
        }
        const double early = rates.at(0);
        const double mid = (rates.at(25) + rates.at(30)) / 2;
        const double late = (rates.at(35) + rates.at(40)) / 2;
        const double mean = (early + mid + late) / 3;
        curves.push_back({early - mean, mid - mean, late - mean});
    }
    // With no complete champion the curve stays empty, which also avoids a division by zero below.
    if (curves.empty()) return result;
    result.curve.assign(3, 0.0);
    for (const auto& c : curves)
        for (std::size_t k = 0; k < 3; ++k) result.curve[k] += c[k];
    for (auto& v : result.curve) v /= static_cast<double>(curves.size());
    return result;
}

std::optional<L10n::Key> scalingTip(const std::vector<int>& ours, const std::vector<int>& theirs) {
    using L10n::Key;
    if (ours.size() != 3 || theirs.size() != 3) return std::nullopt;
    const int early = ours[0] - theirs[0];
    const int late = ours[2] - theirs[2];
    // Decides only when we lead neither early nor late. Ours 0, 0, 0 against 1, 2, 3 gives early
    // -1, late -3 and slope -2: we fall further behind, so the early tip applies.
    const int slope = (ours[2] - ours[0]) - (theirs[2] - theirs[0]);
    if (early > 0) return late > 0 ? Key::scalingTipBoth : Key::scalingTipEarly;
    if (late > 0) return Key::scalingTipLate;
    if (slope < 0) return Key::scalingTipEarly;
    if (slope == 0) return Key::scalingTipEven;
    return Key::scalingTipLate;
}

}  // namespace tovlin::client
