/*
 * Turns numbers and game words into display text in English or Hungarian. Numbers are formatted by
 * one of two fixed locales, so the system's settings do not affect them, and integers then have
 * their group separator adjusted. Names of classes, stats and tiers come from constant tables that
 * pair a word with a label per language, while lanes use the shared text keys. An unknown word
 * still yields text: the word itself, a recapitalised tier, or the label for all positions.
 */
#include "foundation/formatters.h"

#include "foundation/l10n.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace tovlin::L10n {
namespace {

// Any language but English gets the Hungarian locale. The locales are built once, on first use.
const QLocale& localeFor(Lang lang) {
    static const QLocale en(QLocale::English, QLocale::UnitedStates);
    static const QLocale hu(QLocale::Hungarian, QLocale::Hungary);
    return lang == Lang::en ? en : hu;
}

// Hungarian integer texts group with a no-break space, never a narrow one.
QString integerGroups(QString text, Lang lang) {
    if (lang == Lang::hu) text.replace(QChar(0x202F), QChar(0x00A0));
    return text;
}

// Takes an unsigned value so that signedNumber can pass 9223372036854775808, the magnitude of the
// lowest qint64.
QString magnitudeText(quint64 magnitude, Lang lang) {
    return integerGroups(localeFor(lang).toString(magnitude), lang);
}

// `word` is UTF-16 so that it compares with a QStringView without conversion; the labels are UTF-8
// and go through labelText.
struct Label {
    const char16_t* word;
    const char* en;
    const char* hu;
};

constexpr Label kClasses[] = {
    {u"Assassin", "Assassin", "Orgyilkos"}, {u"Fighter", "Fighter", "Harcos"},
    {u"Mage", "Mage", "Mágus"},             {u"Marksman", "Marksman", "Lövész"},
    {u"Support", "Support", "Támogató"},    {u"Tank", "Tank", "Tank"},
};

constexpr Label kStats[] = {
    {u"hp", "Health", "Életerő"},
    {u"hpperlevel", "Health per level", "Életerő szintenként"},
    {u"mp", "Mana", "Mana"},
    {u"mpperlevel", "Mana per level", "Mana szintenként"},
    {u"armor", "Armor", "Páncél"},
    {u"armorperlevel", "Armor per level", "Páncél szintenként"},
    {u"spellblock", "Magic resist", "Varázsellenállás"},
    {u"spellblockperlevel", "Magic resist per level", "Varázsellenállás szintenként"},
    {u"attackdamage", "Attack damage", "Támadóerő"},
    {u"attackdamageperlevel", "Attack damage per level", "Támadóerő szintenként"},
    {u"attackspeed", "Attack speed", "Támadási sebesség"},
    {u"attackspeedperlevel", "Attack speed per level", "Támadási sebesség szintenként"},
    {u"attackrange", "Attack range", "Támadási hatótáv"},
    {u"movespeed", "Move speed", "Mozgási sebesség"},
    {u"hpregen", "Health regen", "Életerő-visszatöltődés"},
    {u"hpregenperlevel", "Health regen per level", "Életerő-visszatöltődés szintenként"},
    {u"mpregen", "Mana regen", "Mana-visszatöltődés"},
    {u"mpregenperlevel", "Mana regen per level", "Mana-visszatöltődés szintenként"},
};

constexpr Label kTiers[] = {
    {u"IRON", "Iron", "Vas"},
    {u"BRONZE", "Bronze", "Bronz"},
    {u"SILVER", "Silver", "Ezüst"},
    {u"GOLD", "Gold", "Arany"},
    {u"PLATINUM", "Platinum", "Platina"},
    {u"EMERALD", "Emerald", "Smaragd"},
    {u"DIAMOND", "Diamond", "Gyémánt"},
    {u"MASTER", "Master", "Mesteri"},
    {u"GRANDMASTER", "Grandmaster", "Nagymesteri"},
    {u"CHALLENGER", "Challenger", "Kihívók"},
};

// Matches the exact word, case included, and gives null when there is none. The pointer leads into
// a constant table, so it stays valid.
template <std::size_t N>
const Label* find(const Label (&table)[N], QStringView word) {
    for (const Label& l : table)
        if (word == QStringView(l.word)) return &l;
    return nullptr;
}

QString labelText(const Label& l, Lang lang) { return QString::fromUtf8(lang == Lang::en ? l.en : l.hu); }

}  // namespace

QString percent(double fraction, int digits, Lang lang) {
    // The locale is given the same digit count as the rounding uses, so both must see the clamped
    // value; a negative count becomes 0.
    digits = std::clamp(digits, 0, 12);
    const double scale = std::pow(10.0, digits);
    // Rounds here so that ties follow this rule: with no digits 0.125 gives 12.5 and then "12%",
    // while 0.375 gives 37.5 and then "38%".
    double value = std::nearbyint(fraction * 100.0 * scale) / scale;  // ties to even
    // Negative zero equals 0, so the assignment replaces it: -0.001 with no digits rounds to -0
    // and shows as "0%".
    if (value == 0) value = 0;                                        // no "-0"
    const QLocale& l = localeFor(lang);
    return l.toString(value, 'f', digits) + l.percent();
}

QString number(qint64 value, Lang lang) {
    return integerGroups(localeFor(lang).toString(value), lang);
}

QString signedNumber(qint64 value, Lang lang) {
    if (value == 0) return magnitudeText(0, lang);
    // Subtracting as unsigned avoids the overflow that negating the lowest qint64 would cause.
    const quint64 magnitude = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    // The sign is put on by hand: a plus for gains and U+2212, the true minus sign, for losses,
    // where number() leaves the sign to the locale.
    return (value > 0 ? QStringLiteral("+") : QString(QChar(0x2212))) + magnitudeText(magnitude, lang);
}

QString roundedNumberText(Lang lang, double value) {
    // Callers pass finite statistics; anything else is held in range rather than undefined.
    if (!std::isfinite(value)) value = 0;
    // Halves go away from zero, unlike in percent: 2.5 gives 3 and -2.5 gives -3.
    const double r = std::round(value);
    qint64 n = 0;
    // As a double this limit is 9223372036854775808, one more than qint64 holds, so equality must
    // be caught too: casting it would be undefined.
    if (r >= 9223372036854775807.0) n = std::numeric_limits<qint64>::max();
    else if (r <= -9223372036854775808.0) n = std::numeric_limits<qint64>::min();
    else n = static_cast<qint64>(r);
    return number(n, lang);
}

// Words must match in lower case. The two mode names given as literals read the same in both
// languages.
QString laneName(QStringView word, Lang lang) {
    if (word == u"top") return text(Key::posTop, lang);
    if (word == u"jungle") return text(Key::posJungle, lang);
    if (word == u"mid") return text(Key::posMid, lang);
    if (word == u"adc") return text(Key::posAdc, lang);
    if (word == u"support") return text(Key::posSupport, lang);
    if (word == u"aram") return text(Key::posAram, lang);
    if (word == u"urf") return QStringLiteral("URF");
    if (word == u"nexus_blitz") return QStringLiteral("Nexus Blitz");
    return text(Key::posAll, lang);
}

QString className(QStringView tag, Lang lang) {
    const Label* l = find(kClasses, tag);
    return l ? labelText(*l, lang) : tag.toString();
}

QString statName(QStringView key, Lang lang) {
    const Label* l = find(kStats, key);
    return l ? labelText(*l, lang) : key.toString();
}

QString tierName(QStringView tier, Lang lang) {
    // The table's words are in capitals, so "gold" and "Gold" both find GOLD.
    const QString upper = tier.toString().toUpper();
    if (const Label* l = find(kTiers, upper)) return labelText(*l, lang);
    QString out;
    out.reserve(tier.size());
    // For a tier not in the table, each word gets a capital and the rest lower case: "NEW TIER"
    // becomes "New Tier". Only white space starts a new word, and it is kept as it stands.
    bool wordStart = true;
    for (const QChar c : tier) {
        if (c.isSpace()) {
            out += c;
            wordStart = true;
        } else {
            out += wordStart ? c.toUpper() : c.toLower();
            wordStart = false;
        }
    }
    return out;
}

// "GOLD", "II" and 45 give "Gold II · 45 LP" in English. Empty parts are left out before joining,
// so no double spaces appear.
QString rankText(QStringView tier, QStringView division, qint64 lp, Lang lang) {
    QStringList parts;
    const QString tierLabel = tierName(tier, lang);
    if (!tierLabel.isEmpty()) parts << tierLabel;
    if (!division.isEmpty()) parts << division.toString();
    // The dot belongs to this part, so the join puts one space before it whether or not there is a
    // division.
    parts << QStringLiteral("· ") + number(lp, lang) + QStringLiteral(" LP");
    return parts.join(u' ');
}

// Chosen when the caller passes std::nullopt itself, for a player without a rank.
QString rankText(std::nullopt_t, Lang lang) { return text(Key::unranked, lang); }

QString listText(const QStringList& items, Lang lang) {
    // The locale supplies the separators and the word before the last item.
    return localeFor(lang).createSeparatedList(items);
}

}  // namespace tovlin::L10n
