/*
 * Pins the exact text that the formatting functions give in English and Hungarian for percentages,
 * numbers, game terms, ranks and lists. The language is an argument of the calls, so the cases set
 * no locale and do not depend on their order. Words without a translation are treated differently
 * by function: laneName answers with a general word, className and statName hand the input back,
 * and tierName changes its capitals.
 */
#include "foundation/formatters.h"

#include "foundation/l10n.h"

#include <gtest/gtest.h>

#include <optional>

namespace tovlin::L10n {
namespace {

// The no-break space and the minus sign U+2212 look like a plain space and a hyphen, so the
// expected texts join them in by name.
const QString nbsp(QChar(0x00A0));
const QString minus(QChar(0x2212));

// The tables hold UTF-8 bytes with accented letters; reading them as Latin-1 would turn each such
// letter into two or more characters.
QString u8(const char* s) { return QString::fromUtf8(s); }

TEST(Formatters, Percent) {
    // The first argument is a fraction and the second the number of decimals: 0.523 with 1 gives
    // 52.3.
    EXPECT_EQ(percent(0.523, 1, Lang::en), QStringLiteral("52.3%"));
    EXPECT_EQ(percent(0.523, 1, Lang::hu), QStringLiteral("52,3%"));
    EXPECT_EQ(percent(0.5, 0, Lang::en), QStringLiteral("50%"));
    EXPECT_EQ(percent(0.5, 0, Lang::hu), QStringLiteral("50%"));
    // Decimals are padded with zeros up to the number asked for.
    EXPECT_EQ(percent(0.5, 2, Lang::en), QStringLiteral("50.00%"));
    EXPECT_EQ(percent(0.125, 0, Lang::en), QStringLiteral("12%"));  // ties to even
    // About 13.5, which goes up to the even 14, while 12.5 above goes down to the even 12.
    EXPECT_EQ(percent(0.135, 0, Lang::en), QStringLiteral("14%"));
    // Minus 0.1 percent rounds to zero, and the sign has to go with it, or the text would be
    // "-0%".
    EXPECT_EQ(percent(-0.001, 0, Lang::en), QStringLiteral("0%"));
    // Percentages carry the plain hyphen, unlike signedNumber, which uses U+2212.
    EXPECT_EQ(percent(-0.05, 0, Lang::en), QStringLiteral("-5%"));
}

TEST(Formatters, Numbers) {
    EXPECT_EQ(number(12345, Lang::en), QStringLiteral("12,345"));
    EXPECT_EQ(number(12345, Lang::hu), QStringLiteral("12") + nbsp + QStringLiteral("345"));
    // Grouping starts at four digits in Hungarian too.
    EXPECT_EQ(number(1234, Lang::hu), QStringLiteral("1") + nbsp + QStringLiteral("234"));
    EXPECT_EQ(number(999, Lang::hu), QStringLiteral("999"));
    EXPECT_EQ(number(1234567, Lang::en), QStringLiteral("1,234,567"));
    // U+202F is the narrow no-break space, another grouping mark found in locale data; the wider
    // U+00A0 is the one wanted.
    EXPECT_FALSE(number(1234567, Lang::hu).contains(QChar(0x202F)));

    EXPECT_EQ(signedNumber(0, Lang::en), QStringLiteral("0"));
    EXPECT_EQ(signedNumber(-12, Lang::en), minus + QStringLiteral("12"));
    EXPECT_EQ(signedNumber(7, Lang::hu), QStringLiteral("+7"));
    EXPECT_EQ(signedNumber(-1500, Lang::hu), minus + QStringLiteral("1") + nbsp + QStringLiteral("500"));
    EXPECT_EQ(signedNumber(1500, Lang::en), QStringLiteral("+1,500"));
    // The lowest qint64 has no positive counterpart in qint64, since 9223372036854775808 is one
    // above the maximum, so negating it to get the digits would overflow.
    EXPECT_EQ(signedNumber(std::numeric_limits<qint64>::min(), Lang::en),
              minus + QStringLiteral("9,223,372,036,854,775,808"));

    // Halves go away from zero here, 2.5 to 3 and -2.5 to -3, whereas percent sends ties to the
    // even neighbour.
    EXPECT_EQ(roundedNumberText(Lang::en, 2.5), QStringLiteral("3"));
    EXPECT_EQ(roundedNumberText(Lang::en, -2.5), QStringLiteral("-3"));
    EXPECT_EQ(roundedNumberText(Lang::en, 12344.6), QStringLiteral("12,345"));
    EXPECT_EQ(roundedNumberText(Lang::hu, 1234.4), QStringLiteral("1") + nbsp + QStringLiteral("234"));
    EXPECT_EQ(roundedNumberText(Lang::en, std::nan("")), QStringLiteral("0"));
}

TEST(Formatters, LaneNames) {
    struct Row {
        const char* word;
        const char* en;
        const char* hu;
    };
    // Matching is exact and case-sensitive: "TOP", "bottom" and the empty word all fall through to
    // the general answer, which is translated.
    const Row rows[] = {
        {"top", "Top", "Top"},       {"jungle", "Jungle", "Jungle"},     {"mid", "Mid", "Mid"},
        {"adc", "ADC", "ADC"},       {"support", "Support", "Support"}, {"aram", "ARAM", "ARAM"},
        {"urf", "URF", "URF"},       {"nexus_blitz", "Nexus Blitz", "Nexus Blitz"},
        {"TOP", "Any", "Bármely"},   {"bottom", "Any", "Bármely"},       {"", "Any", "Bármely"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(laneName(u8(r.word), Lang::en), u8(r.en)) << r.word;
        EXPECT_EQ(laneName(u8(r.word), Lang::hu), u8(r.hu)) << r.word;
    }
}

TEST(Formatters, ClassAndStatNames) {
    EXPECT_EQ(className(u"Assassin", Lang::hu), u8("Orgyilkos"));
    EXPECT_EQ(className(u"Marksman", Lang::en), u8("Marksman"));
    EXPECT_EQ(className(u"Support", Lang::hu), u8("Támogató"));
    EXPECT_EQ(className(u"mage", Lang::hu), u8("mage"));  // exact match only
    EXPECT_EQ(className(u"Bard", Lang::en), u8("Bard"));
    EXPECT_EQ(statName(u"spellblock", Lang::en), u8("Magic resist"));
    EXPECT_EQ(statName(u"mpregenperlevel", Lang::hu), u8("Mana-visszatöltődés szintenként"));
    EXPECT_EQ(statName(u"attackrange", Lang::hu), u8("Támadási hatótáv"));
    // A stat without an entry comes back as its key, just as className returns "mage" and "Bard".
    EXPECT_EQ(statName(u"crit", Lang::hu), u8("crit"));
}

TEST(Formatters, Tiers) {
    const char* rows[][3] = {
        {"IRON", "Iron", "Vas"},           {"BRONZE", "Bronze", "Bronz"},
        {"SILVER", "Silver", "Ezüst"},     {"GOLD", "Gold", "Arany"},
        {"PLATINUM", "Platinum", "Platina"}, {"EMERALD", "Emerald", "Smaragd"},
        {"DIAMOND", "Diamond", "Gyémánt"}, {"MASTER", "Master", "Mesteri"},
        {"GRANDMASTER", "Grandmaster", "Nagymesteri"}, {"CHALLENGER", "Challenger", "Kihívók"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(tierName(u8(r[0]), Lang::en), u8(r[1]));
        EXPECT_EQ(tierName(u8(r[0]), Lang::hu), u8(r[2]));
    }
    // Unlike the lane words, tiers match whatever their case.
    EXPECT_EQ(tierName(u"gold", Lang::hu), u8("Arany"));
    EXPECT_EQ(tierName(u"UNRANKED", Lang::en), u8("Unranked"));
    // An unknown tier gets a capital at the start of each word and small letters after it.
    EXPECT_EQ(tierName(u"NEW tier", Lang::hu), u8("New Tier"));
    EXPECT_EQ(tierName(u"", Lang::en), QString());
}

// Declared in the test itself, so rankText has to be a template that works with a caller's own
// type having these members.
struct Rank {
    QString tier;
    QString division;
    qint64 lp = 0;
};

TEST(Formatters, RankText) {
    EXPECT_EQ(rankText(u"GOLD", u"II", 45, Lang::en), u8("Gold II · 45 LP"));
    EXPECT_EQ(rankText(u"GOLD", u"II", 45, Lang::hu), u8("Arany II · 45 LP"));
    // An empty division drops out together with its space.
    EXPECT_EQ(rankText(u"MASTER", u"", 120, Lang::en), u8("Master · 120 LP"));
    // The LP go through the same grouping as other numbers, so 1234 gets a no-break space in
    // Hungarian.
    EXPECT_EQ(rankText(u"CHALLENGER", u"", 1234, Lang::hu), u8("Kihívók · 1") + nbsp + u8("234 LP"));
    // With tier and division both empty the separator stays, without a leading space.
    EXPECT_EQ(rankText(u"", u"", 0, Lang::en), u8("· 0 LP"));
    EXPECT_EQ(rankText(std::nullopt, Lang::en), u8("Unranked"));
    EXPECT_EQ(rankText(std::nullopt, Lang::hu), u8("Nem rangsorolt"));
    // A bare nullopt carries no type from which to deduce a rank, so the empty typed optional is
    // checked as well.
    EXPECT_EQ(rankText(std::optional<Rank>(), Lang::hu), u8("Nem rangsorolt"));
    EXPECT_EQ(rankText(std::optional<Rank>(Rank{QStringLiteral("SILVER"), QStringLiteral("IV"), 0}), Lang::en),
              u8("Silver IV · 0 LP"));
}

TEST(Formatters, Lists) {
    const QStringList three = {QStringLiteral("Top"), QStringLiteral("Mid"), QStringLiteral("ADC")};
    // English puts a comma before the last word from three items on; Hungarian has none there, and
    // two items get none in either language.
    EXPECT_EQ(listText(three, Lang::en), u8("Top, Mid, and ADC"));
    EXPECT_EQ(listText(three, Lang::hu), u8("Top, Mid és ADC"));
    EXPECT_EQ(listText({QStringLiteral("Top"), QStringLiteral("Mid")}, Lang::en), u8("Top and Mid"));
    EXPECT_EQ(listText({QStringLiteral("Top"), QStringLiteral("Mid")}, Lang::hu), u8("Top és Mid"));
    EXPECT_EQ(listText({QStringLiteral("Top")}, Lang::hu), u8("Top"));
    EXPECT_EQ(listText({}, Lang::en), QString());
}

}  // namespace
}  // namespace tovlin::L10n
