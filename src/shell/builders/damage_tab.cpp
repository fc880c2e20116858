/*
 * Turns the damage profile and rune outcomes of one opened game into display text and bar lengths.
 * Titles and runes are filled first, because they do not depend on the damage profile; when that
 * profile is absent the tab ends with a note. Otherwise both damage sides go through the same
 * helper, and each enemy is matched to its line in the match detail by id. Number checks sit in
 * the helpers, ahead of divisions and integer casts.
 */
#include "shell/builders/damage_tab.h"

#include "foundation/formatters.h"
#include "league/lane_names.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/rating_texts.h"
#include "shell/builders/shell_texts.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tovlin::shell {

using L10n::Key;

namespace {

// Outside figures reach the bars only as finite numbers.
double finiteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

struct DamageKind {
    const char* kind;
    L10n::Key title;
};

// The order is the contract with the profile: part 0 is read as magic, part 1 as physical and part
// 2 as true damage. Reordering this table would mislabel the figures.
constexpr std::array<DamageKind, 3> damageKinds{{{"magic", Key::dmgMagic}, {"physical", Key::dmgPhysical}, {"true", Key::dmgTrue}}};

view::DamageTab::Side damageSide(const QString& title, const std::vector<records::DamageProfile::Part>& parts,
                                 L10n::Key took, Lang lang) {
    // Bars share one scale, the largest amount before resistances, so their lengths compare across
    // types. Starting at 1 keeps the divisions below defined when every part is zero or the list
    // is empty.
    double scale = 1;
    double landedSum = 0;
    double beforeSum = 0;
    for (const records::DamageProfile::Part& part : parts) {
        scale = std::max(scale, finiteOrZero(part.before));
        landedSum += finiteOrZero(part.landed);
        beforeSum += finiteOrZero(part.before);
    }
    view::DamageTab::Side side;
    side.title = wire(title);
    // Stops at the shorter of the two lists, so a profile with fewer than three parts yields fewer
    // bars and one with more never reads past the table.
    for (std::size_t i = 0; i < parts.size() && i < damageKinds.size(); ++i) {
        const double landed = finiteOrZero(parts[i].landed);
        const double before = finiteOrZero(parts[i].before);
        view::DamageTab::Part out;
        out.kind = damageKinds[i].kind;
        out.title = wire(damageKinds[i].title, lang);
        out.landed = landed / scale;
        // Only magic and physical damage have a bar for the amount before resistances. True
        // damage, the third part, gets a text with its landed amount alone.
        if (i < 2) {
            out.before = before / scale;
            out.text = wire(Key::dmgOf, lang, {L10n::roundedNumberText(lang, landed), L10n::roundedNumberText(lang, before)});
        } else {
            out.text = wire(Key::dmgNoResist, lang, {L10n::roundedNumberText(lang, landed)});
        }
        side.parts.push_back(std::move(out));
    }
    // Example: 1000, 600 and 100 before with 700, 400 and 100 landed give sums of 1700 and 1200,
    // so the share is 1 - 1200/1700, shown as about 29%, and the difference is 500. With nothing
    // before resistances the share is 0, which avoids dividing by zero.
    const double share = beforeSum > 0 ? 1.0 - landedSum / beforeSum : 0.0;
    side.took = wire(took, lang, {L10n::percent(share, 0, lang), L10n::roundedNumberText(lang, beforeSum - landedSum)});
    return side;
}

view::DamageTab::Enemy damageEnemy(const model::TovlinModel& model, const records::MatchDetail::Line& line,
                                   const records::DamageProfile::Enemy& enemy, Lang lang) {
    view::DamageTab::Enemy out;
    out.champion = champOf(model, line.championId);
    QString title = model.staticData().championName(line.championId);
    if (line.position != league::lane::all) title += QStringLiteral(" · ") + L10n::laneName(line.position, lang);
    out.title = wire(title);
    out.resist = wire(L10n::statName(u"armor", lang) + QLatin1Char(' ') + L10n::roundedNumberText(lang, enemy.armor) +
                      QStringLiteral(" · ") + L10n::statName(u"spellblock", lang) + QLatin1Char(' ') +
                      L10n::roundedNumberText(lang, enemy.mr));
    const double blocked = finiteOrZero(enemy.blocked);
    // The bar length is held between 0 and 1, while the text below uses the unclamped share.
    out.blocked = std::clamp(blocked, 0.0, 1.0);
    out.text = wire(QString(QChar(0x2212)) + L10n::percent(blocked, 0, lang));
    return out;
}

view::DamageTab::Rune damageRune(const model::TovlinModel& model, const records::RuneOutcomes::Row& row, Lang lang) {
    view::DamageTab::Rune out;
    const gamedata::Described rune = model.gameData().rune(row.rune);
    out.rune.name = wire(rune.name);
    out.rune.text = wire(rune.text);
    out.rune.icon = urlText(rune.icon);
    out.text = wire(row.text);
    if (row.median) out.median = wire(Key::runeMedian, lang, {L10n::roundedNumberText(lang, *row.median)});
    // A difference needs both figures; a rune with only a median still shows that median. A value
    // of 1500 against a median of 1200 gives a delta of 300.
    if (row.value && row.median) {
        const double difference = std::round(*row.value - *row.median);
        // Casting a double outside the 64-bit range is undefined. The limit of 9.0e18 lies just
        // under the largest such integer, about 9.22e18, and the finite test also drops NaN.
        if (std::isfinite(difference) && std::abs(difference) < 9.0e18) {
            const auto [delta, up] = pointsDelta(static_cast<std::int64_t>(difference));
            out.delta = wire(delta);
            out.up = up;
        }
    }
    return out;
}

// Joins the names of the primary and secondary rune styles with a plus. A style whose stat is
// missing, not finite or too large for an int is left out, so the result may be one name or empty.
QString styleNames(const model::TovlinModel& model, const records::MatchDetail::Line& me) {
    QStringList names;
    for (const char* key : {"perkPrimaryStyle", "perkSubStyle"}) {
        const std::optional<double> id = me.stat(QString::fromLatin1(key));
        if (!id || !std::isfinite(*id) || std::abs(*id) > std::numeric_limits<int>::max()) continue;
        names.append(model.gameData().styleName(static_cast<int>(std::trunc(*id))));
    }
    return names.join(QStringLiteral(" + "));
}

}  // namespace

view::DamageTab damageTab(const model::TovlinModel& model, const model::OpenExtras& extras,
                          const records::MatchDetail& detail, const records::MatchDetail::Line& me) {
    const Lang lang = langOf(model);
    view::DamageTab tab;
    tab.styles = wire(styleNames(model, me));
    tab.title = wire(Key::dmgTitle, lang);
    tab.sub = wire(Key::dmgSub, lang);
    tab.legend = wire(Key::dmgLegend, lang);
    tab.byEnemy = wire(Key::dmgByEnemy, lang);
    tab.runesTitle = wire(Key::runeTitle, lang);
    tab.runesNote = wire(Key::runeFootnote, lang);
    if (extras.runes)
        for (const records::RuneOutcomes::Row& row : *extras.runes) tab.runes.push_back(damageRune(model, row, lang));
    // Runes are already in the tab here, so a game without a damage profile still shows them above
    // the note.
    if (!extras.damage) {
        tab.none = wire(Key::dmgNone, lang);
        return tab;
    }
    const records::DamageProfile::Profile& profile = *extras.damage;
    tab.dealt = damageSide(L10n::text(Key::dmgDealt, lang), profile.dealt, Key::dmgTheyTook, lang);
    tab.taken = damageSide(L10n::text(Key::dmgTaken, lang,
                                      {L10n::roundedNumberText(lang, profile.armor), L10n::roundedNumberText(lang, profile.mr)}),
                           profile.taken, Key::dmgYouTook, lang);
    for (const records::DamageProfile::Enemy& enemy : profile.enemies) {
        const auto line = std::find_if(detail.lines.begin(), detail.lines.end(),
                                       [&](const records::MatchDetail::Line& l) { return l.id == enemy.id; });
        // An enemy whose id has no line in the match detail is skipped, since champion and lane
        // come from that line.
        if (line != detail.lines.end()) tab.enemies.push_back(damageEnemy(model, *line, enemy, lang));
    }
    return tab;
}

}  // namespace tovlin::shell
