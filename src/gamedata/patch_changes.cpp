/*
 * Compares the static data of two versions and words the differences for display. patchChanges
 * walks a fixed list of stat keys and then the newer champion's abilities, adding a row for each
 * value that differs. itemChangesBetween runs itemChangeOf on each item of the newer file and
 * sorts the results by name. Data missing on either side gives no champion row, and an item absent
 * from the older file gives no entry. Note the argument order: the older data come first, except
 * in itemChangeOf.
 */
#include "gamedata/patch_changes.h"

#include "gamedata/champion_detail.h"
#include "gamedata/clean_description.h"
#include "gamedata/game_data.h"
#include "foundation/formatters.h"
#include "foundation/l10n.h"
#include "gamedata/local_number.h"
#include "gamedata/text_order.h"

#include <algorithm>
#include <cmath>

namespace tovlin::gamedata {

namespace {

// The order of these keys is the order of the stat rows in the result.
const char* const kStatKeys[] = {"hp",          "hpperlevel",         "mp",           "mpperlevel",
                                 "armor",       "armorperlevel",      "spellblock",   "spellblockperlevel",
                                 "attackdamage", "attackdamageperlevel", "attackspeed", "attackspeedperlevel",
                                 "attackrange", "movespeed",          "hpregen",      "hpregenperlevel",
                                 "mpregen",     "mpregenperlevel"};

// Empty parts are dropped, so "15..24" splits like "15.24".
QStringList pieces(const QString& text) { return text.split(QLatin1Char('.'), Qt::SkipEmptyParts); }

std::optional<qlonglong> decimal(const QString& text) {
    const auto id = ddragon::decimalId(text);
    if (!id) return std::nullopt;
    return *id;
}

// Costs and ranges are whole numbers; as doubles they share the row type and the comparison used
// for cooldowns.
std::vector<double> reals(const std::vector<int>& values) { return std::vector<double>(values.begin(), values.end()); }

// Empty lines are removed because itemChangeOf pairs lines by index, and an extra blank one would
// shift the pairs.
QStringList descriptionLines(const std::optional<std::string>& description) {
    QStringList lines = cleanDescription(description ? std::string_view(*description) : std::string_view())
                            .split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines;
}

}  // namespace

// Only the first part is read as a number; the second is copied as text and later parts are
// dropped.
QString patchLabel(const QString& version) {
    const QStringList p = pieces(version);
    if (p.size() < 2) return version;
    const auto season = decimal(p[0]);
    if (!season) return version;
    return QString::number(*season + 10) + QLatin1Char('.') + p[1];
}

// Expects a label from patchLabel, not a raw version: "25.24" ends in "25-24-notes/", while
// "15.24.1" has three parts and gives nothing.
std::optional<QUrl> patchNotesURL(const QString& label, Lang lang, const QUrl& siteRoot) {
    const QStringList p = pieces(label);
    if (p.size() != 2) return std::nullopt;
    const auto a = decimal(p[0]);
    const auto b = decimal(p[1]);
    if (!a || !b) return std::nullopt;
    const QString language = lang == Lang::hu ? QStringLiteral("hu-hu") : QStringLiteral("en-us");
    return appendPath(asRoot(siteRoot), language + QStringLiteral("/news/game-updates/league-of-legends-patch-") +
                                            QString::number(*a) + QLatin1Char('-') + QString::number(*b) +
                                            QStringLiteral("-notes/"));
}

// Compares position by position and answers only when all movement goes one way. With
// lowerIsBetter, {10, 9, 8} to {9, 9, 8} only falls, so it is true; {10, 9} to {9, 10} both rises
// and falls, so there is no answer. Equal lists give none either.
std::optional<bool> changeIsBetter(const std::vector<double>& before, const std::vector<double>& after,
                                   bool lowerIsBetter) {
    // Lists of different lengths have no matching positions to compare.
    if (before.size() != after.size()) return std::nullopt;
    bool rise = false, fall = false;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (after[i] > before[i]) rise = true;
        if (after[i] < before[i]) fall = true;
    }
    if (rise && !fall) return !lowerIsBetter;
    if (fall && !rise) return lowerIsBetter;
    return std::nullopt;
}

// Reads one number as matched in an item text: "12,5%" gives 12.5.
std::optional<double> parsePatchNumber(const QString& text) {
    QString s = text;
    s.remove(QLatin1Char('%'));
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Here a is the older detail and b the newer one.
std::vector<PatchChange> patchChanges(const ChampionDetail& a, const ChampionDetail& b, Lang lang) {
    std::vector<PatchChange> out;
    for (const char* key : kStatKeys) {
        const auto x = a.stats.find(QLatin1String(key));
        const auto y = b.stats.find(QLatin1String(key));
        if (x == a.stats.end() || y == b.stats.end()) continue;
        // The tolerance keeps floating-point noise from showing up as a change.
        if (std::fabs(x->second - y->second) <= 0.000001) continue;
        // A higher value counts as better for every stat in the list.
        out.push_back(PatchChange{L10n::statName(QString::fromLatin1(key), lang), localNumberText(lang, x->second, 0, 3),
                                  localNumberText(lang, y->second, 0, 3), y->second > x->second});
    }
    for (const auto& newer : b.abilities) {
        // Abilities are matched by key, not by name, so a renamed one is still compared and
        // appears under its new name.
        const auto older = std::find_if(a.abilities.begin(), a.abilities.end(),
                                        [&](const ChampionDetail::Ability& o) { return o.key == newer.key; });
        if (older == a.abilities.end()) continue;
        // The key itself is shown for the others, giving labels such as "Q · name: cooldown".
        const QString prefix = (newer.key == QLatin1String("P") ? L10n::text(L10n::Key::champPassive, lang) : newer.key) +
                               QStringLiteral(" · ") + newer.name;
        struct Row {
            L10n::Key name;
            std::vector<double> before, after;
            bool lowerIsBetter;
        };
        // Cooldown and cost favour the champion when they fall, range when it rises.
        const Row rows[] = {
            {L10n::Key::changeCooldown, older->cooldowns, newer.cooldowns, true},
            {L10n::Key::changeCost, reals(older->costs), reals(newer.costs), true},
            {L10n::Key::changeRange, reals(older->ranges), reals(newer.ranges), false},
        };
        for (const auto& row : rows) {
            // With one side empty there would be no value to show before or after the change.
            if (row.before == row.after || row.before.empty() || row.after.empty()) continue;
            out.push_back(PatchChange{prefix + QStringLiteral(": ") + L10n::text(row.name, lang),
                                      localNumberList(row.before, lang), localNumberList(row.after, lang),
                                      changeIsBetter(row.before, row.after, row.lowerIsBetter)});
        }
    }
    return out;
}

// Gives nothing when the key is no number or is above 9999, when the older file lacks the item, or
// when neither text nor price differs. The pattern is passed in so that one compiled expression
// serves the whole file.
std::optional<ItemChange> itemChangeOf(const QString& key, const ddragon::ItemJSON& newer, const ddragon::ItemFile& older,
                                       const QRegularExpression& number) {
    const auto id = ddragon::decimalId(key);
    if (!id || *id > 9999) return std::nullopt;
    const auto old = older.data.find(key.toStdString());
    if (old == older.data.end()) return std::nullopt;

    const QStringList oldLines = descriptionLines(old->second.description);
    const QStringList newLines = descriptionLines(newer.description);
    QStringList changed;
    // Lines are paired by index, so with differing line counts the texts are not compared at all;
    // the price still is.
    if (oldLines.size() == newLines.size()) {
        for (qsizetype i = 0; i < newLines.size(); ++i) {
            const QString& o = oldLines[i];
            const QString& n = newLines[i];
            if (o == n) continue;
            // With each number replaced by "#", both lines must read the same. "Slows by 20%" and
            // "Slows by 25%" both become "Slows by #" and go on; a reworded line is skipped.
            if (QString(o).replace(number, QStringLiteral("#")) != QString(n).replace(number, QStringLiteral("#")))
                continue;
            QStringList oldNumbers;
            for (auto it = number.globalMatch(o); it.hasNext();) oldNumbers.push_back(it.next().captured());
            QString line;
            qsizetype last = 0, k = 0;
            // Rebuilds the new line, copying the text between the numbers and putting the old
            // value before each changed one: "+40 armor" to "+45 armor" gives "+40 → 45 ▲ armor".
            for (auto it = number.globalMatch(n); it.hasNext(); ++k) {
                const auto m = it.next();
                line += QStringView(n).mid(last, m.capturedStart() - last);
                const QString nt = m.captured();
                // A literal "#" in a text can make the lines match although their number counts
                // differ, so the index is checked.
                const QString ot = k < oldNumbers.size() ? oldNumbers[k] : QString();
                if (nt == ot) {
                    line += nt;
                } else {
                    line += ot + QStringLiteral(" → ") + nt;
                    const auto ov = parsePatchNumber(ot);
                    const auto nv = parsePatchNumber(nt);
                    // The arrow tells the direction only, not whether the change is good. Texts
                    // that differ but have equal values, such as "5" and "5%", get none.
                    if (ov && nv && *ov < *nv) line += QStringLiteral(" ▲");
                    else if (ov && nv && *ov > *nv) line += QStringLiteral(" ▼");
                }
                last = m.capturedEnd();
            }
            line += QStringView(n).mid(last);
            changed.push_back(line);
        }
    }
    std::vector<int> cost;
    // An absent price stays distinct from a price of 0 in the comparison, but is stored as 0: an
    // item that gains a price of 300 gives {0, 300}.
    const auto oldTotal = old->second.gold ? std::optional<std::int64_t>(old->second.gold->total) : std::nullopt;
    const auto newTotal = newer.gold ? std::optional<std::int64_t>(newer.gold->total) : std::nullopt;
    if (oldTotal != newTotal) {
        // Clamped before narrowing, so a total beyond the range of int cannot wrap around.
        const auto clampPrice = [](std::optional<std::int64_t> t) {
            return static_cast<int>(std::clamp<std::int64_t>(t.value_or(0), std::numeric_limits<int>::min(),
                                                             std::numeric_limits<int>::max()));
        };
        cost = {clampPrice(oldTotal), clampPrice(newTotal)};
    }
    if (changed.isEmpty() && cost.empty()) return std::nullopt;
    return ItemChange{*id, newer.name, changed, cost};
}

std::vector<ItemChange> itemChangesBetween(const ddragon::ItemFile& older, const ddragon::ItemFile& newer) {
    // Built and optimized once, on the first call; the initialization of a local static is
    // thread-safe, which matters because this function is also run through offMain. It matches
    // "12", "12.5" and "12,5%" as single numbers.
    static const QRegularExpression number = [] {
        QRegularExpression r(QStringLiteral("\\d+(?:[.,]\\d+)?%?"));
        r.optimize();
        return r;
    }();
    std::vector<ItemChange> out;
    for (const auto& [key, item] : newer.data)
        if (auto change = itemChangeOf(QString::fromStdString(key), item, older, number)) out.push_back(std::move(*change));
    // The stable sort keeps items of the same name in the order of the file's table.
    std::stable_sort(out.begin(), out.end(), [](const ItemChange& x, const ItemChange& y) { return scalarLess(x.name, y.name); });
    return out;
}

}  // namespace tovlin::gamedata
