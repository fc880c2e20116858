/*
 * Words one rating area of one game as a short localized line, computed from the player's line and
 * the lines of the whole game. Team totals and game minutes are worked out first, then the area
 * picks which of them it needs. Missing statistics and zero totals are replaced by neutral values,
 * so there is a line for each area even when the game's data has gaps.
 */
#include "shell/builders/rating_measure.h"

#include "foundation/formatters.h"
#include "shell/builders/rating_texts.h"

#include <algorithm>
#include <cmath>

namespace tovlin::shell {

using L10n::Key;
using Area = records::Rating::Area;

namespace {

// A statistic cut to a whole number; 0 when the line lacks it or it is not a usable number.
std::int64_t wholeStat(const records::MatchDetail::Line& line, const QString& key) {
    // The range check comes before the cast because casting a double that does not fit
    // std::int64_t is undefined; 9.0e18 lies just under the type's limit of about 9.22e18. The
    // fraction is dropped toward zero: 4.9 gives 4.
    const std::optional<double> value = line.stat(key);
    if (!value || !std::isfinite(*value) || std::abs(*value) >= 9.0e18) return 0;
    return static_cast<std::int64_t>(std::trunc(*value));
}

}  // namespace

QString ratingMeasure(Area area, const records::MatchDetail::Line& me, const records::MatchDetail& detail, Lang lang) {
    const double seconds = std::isfinite(detail.duration) ? detail.duration : 0.0;
    // At least one minute, so a duration that is missing, not finite or tiny cannot blow up the
    // rates. With 1800 seconds, 210 minions make 7 per minute.
    const double minutes = std::max(seconds / 60.0, 1.0);
    std::int64_t teamKills = 0;
    std::int64_t teamDamage = 0;
    for (const records::MatchDetail::Line& line : detail.lines) {
        // The player's own line counts toward the totals too, so the shares below are parts of the
        // whole team's sum.
        if (line.team != me.team) continue;
        teamKills += line.kills;
        teamDamage += line.damage;
    }
    switch (area) {
        case Area::laning: {
            const records::MatchDetail::Line* opponent = nullptr;
            for (const records::MatchDetail::Line& line : detail.lines) {
                // The lane opponent is the first line of another team in the same position; the
                // pointer stays null when there is none.
                if (line.team != me.team && line.position == me.position) {
                    opponent = &line;
                    break;
                }
            }
            // Positive means the player was ahead: 5200 against 4900 gives +300. A missing value
            // on either side counts as 0, and without an opponent the player's own number stands.
            const std::int64_t gold = me.gold15.value_or(0) - (opponent ? opponent->gold15.value_or(0) : 0);
            const std::int64_t cs = me.cs15.value_or(0) - (opponent ? opponent->cs15.value_or(0) : 0);
            return L10n::text(Key::laneAtMinute, lang, {15, L10n::signedNumber(gold, lang), L10n::signedNumber(cs, lang)});
        }
        case Area::farming:
            return L10n::text(Key::ratingFarming, lang,
                              {measureDecimalText(area, lang, static_cast<double>(me.cs) / minutes),
                               me.cs10 ? QString::number(*me.cs10) : QStringLiteral("–")});
        case Area::fighting:
            // Four kills and six assists out of 25 team kills give 40 percent. The divisor is at
            // least 1, so a team without kills does not divide by zero.
            return L10n::text(Key::killParticipation, lang,
                              {L10n::percent(static_cast<double>(me.kills + me.assists) /
                                                 static_cast<double>(std::max<std::int64_t>(teamKills, 1)),
                                             0, lang)});
        case Area::damage:
            return L10n::text(Key::damageShare, lang,
                              {L10n::percent(static_cast<double>(me.damage) /
                                                 static_cast<double>(std::max<std::int64_t>(teamDamage, 1)),
                                             0, lang)});
        case Area::survival:
            // The deaths are used twice: to choose the singular or plural text and to fill it.
            return L10n::text(L10n::byCount(Key::ratingDeaths, me.deaths), lang, {me.deaths});
        case Area::vision:
            return L10n::text(Key::ratingVision, lang,
                              {measureDecimalText(area, lang, static_cast<double>(me.vision) / minutes),
                               wholeStat(me, QStringLiteral("visionWardsBoughtInGame"))});
        case Area::objectives:
            return L10n::text(Key::ratingObjectives, lang,
                              {L10n::number(wholeStat(me, QStringLiteral("damageDealtToObjectives")), lang)});
    }
    // Reached only by a value outside the enumeration, which gives an empty text.
    return {};
}

}  // namespace tovlin::shell
