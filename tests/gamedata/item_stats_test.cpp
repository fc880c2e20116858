/*
 * Tests parseItemStats against byExpressions, a second reader of the same markup built on regular
 * expressions. Three results have to agree for each text: the QString form, the string_view form
 * on the same text as UTF-8, and the expressions. The texts come from item files on disk and then
 * from random strings of markup fragments; a table of fixed cases states its expected values
 * directly. A change in what counts as a stat therefore has to be made in both readers.
 */
#include "gamedata/item_stats.h"

#include "support/fixtures.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <random>
#include <string_view>

namespace tovlin::gamedata::DamageProfile {

namespace {

// The form the hand-written scan replaced: the two regular expressions.
Stats byExpressions(const QString& description) {
    // The lazy match ends at the first closing tag, so a second block is left out, and the dot
    // option lets a block span lines.
    static const QRegularExpression block(QStringLiteral("<stats>(.*?)<\\/stats>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression entry(
        QStringLiteral("<attention>\\s*([\\d.]+)\\s*(%?)\\s*<\\/attention>([^<]*)"));
    Stats stats;
    const auto found = block.match(description);
    if (!found.hasMatch()) return stats;
    const QString inner = found.captured(1);
    for (auto it = entry.globalMatch(inner); it.hasNext();) {
        const auto m = it.next();
        bool ok = false;
        const double value = m.capturedView(1).toDouble(&ok);
        if (!ok) continue;
        const bool percent = !m.capturedView(2).isEmpty();
        QString name = m.captured(3);
        // The entity becomes a space before trimming, so "&nbsp;Armor" ends up as "armor".
        // Trimming removes spaces and tabs alone: a newline or a real U+00A0 stays in the name,
        // which then matches no stat.
        name.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
        qsizetype b = 0, e = name.size();
        while (b < e && (name[b] == QLatin1Char(' ') || name[b] == QLatin1Char('\t'))) ++b;
        while (e > b && (name[e - 1] == QLatin1Char(' ') || name[e - 1] == QLatin1Char('\t'))) --e;
        name = name.mid(b, e - b).toLower();
        double* target = nullptr;
        // The percent sign selects the set of names: magic penetration exists in both, while "40%"
        // of armor has no target and is dropped.
        if (!percent) {
            if (name == QLatin1String("armor")) target = &stats.armor;
            else if (name == QLatin1String("magic resist")) target = &stats.mr;
            else if (name == QLatin1String("lethality")) target = &stats.lethality;
            else if (name == QLatin1String("magic penetration")) target = &stats.magicPen;
        } else {
            if (name == QLatin1String("armor penetration")) target = &stats.armorPenPct;
            else if (name == QLatin1String("magic penetration")) target = &stats.magicPenPct;
        }
        // Repeated entries add up: 20 and 25 armor in one block give 45.
        if (target) *target += value;
    }
    return stats;
}

// Every item description of the item files under `folder`.
QStringList descriptionsUnder(const QString& folder) {
    QStringList texts;
    // The leading star also takes prefixed names, such as ddragon_16.16.1_en_US_item.json.
    QDirIterator it(folder, {QStringLiteral("*item.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // Files that can't be opened are passed over, and text that isn't valid JSON gives an
        // empty object and so no descriptions. The count checked by the caller catches folders
        // that yield too little.
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QJsonObject data = QJsonDocument::fromJson(f.readAll()).object().value(QLatin1String("data")).toObject();
        for (auto item = data.begin(); item != data.end(); ++item)
            texts.push_back(item.value().toObject().value(QLatin1String("description")).toString());
    }
    return texts;
}

}  // namespace

TEST(DamageProfile, ParseItemStatsAsTheExpressionsDid) {
    const QString folders[] = {
        test::sharedDataPath(QStringLiteral("ddragon-15.12.1-pt_BR")),
        test::sharedDataPath(QStringLiteral("captures/ddragon")),
        test::fixturePath(QStringLiteral("gamedata")),
    };
    int withStats = 0;
    for (const QString& folder : folders) {
        for (const QString& text : descriptionsUnder(folder)) {
            const Stats stats = parseItemStats(text);
            ASSERT_EQ(stats, byExpressions(text)) << text.toStdString();
            // The temporary string lives until the end of the full expression, so the view stays
            // valid through the call.
            ASSERT_EQ(parseItemStats(std::string_view(text.toStdString())), stats) << text.toStdString();
            if (stats != Stats{}) ++withStats;
        }
    }
    // Without this bound the loop above would also pass on missing folders or with two readers
    // that find nothing.
    EXPECT_GT(withStats, 40);  // English files with armour, resist and penetration among them

    // Besides whole tags there are cut-off ones, and characters that are awkward for a byte-wise
    // reader: U+212A lower-cases to a plain k, U+0130 to an i with a combining dot, and U+0661 is
    // a digit outside ASCII.
    const QString pieces[] = {
        QStringLiteral("<stats>"), QStringLiteral("</stats>"), QStringLiteral("<attention>"),
        QStringLiteral("</attention>"), QStringLiteral("<attention"), QStringLiteral("</stats"),
        QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("<br>"), QStringLiteral("30"),
        QStringLiteral("1.5"), QStringLiteral("."), QStringLiteral("%"), QStringLiteral(" "),
        QStringLiteral("\t"), QStringLiteral("\n"), QStringLiteral("\v"), QStringLiteral("\u00A0"),
        QStringLiteral("&nbsp;"), QStringLiteral("Armor"), QStringLiteral("armor"), QStringLiteral("ARMOR"),
        QStringLiteral("Magic Resist"), QStringLiteral("Lethality"), QStringLiteral("Magic Penetration"),
        QStringLiteral("Armor Penetration"), QStringLiteral("\u0661"), QStringLiteral("x"),
        QStringLiteral("\u0130"), QStringLiteral("\u212A"), QStringLiteral("ARMOR\u0130"),
    };
    // The fixed seed repeats the same texts on each run with a given standard library, so a
    // failing round can be reproduced.
    std::mt19937 random(20251229);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    // Zero pieces gives the empty text. A complete armor entry takes at least six pieces: two
    // stats tags, two attention tags, a number and a name.
    std::uniform_int_distribution<int> length(0, 16);
    for (int round = 0; round < 30000; ++round) {
        QString text;
        for (int n = length(random); n > 0; --n) text += pieces[pick(random)];
        const Stats stats = parseItemStats(text);
        ASSERT_EQ(stats, byExpressions(text)) << text.toStdString();
        ASSERT_EQ(parseItemStats(std::string_view(text.toStdString())), stats) << text.toStdString();
    }
}

TEST(DamageProfile, ParseItemStats) {
    struct Case {
        const char* description;
        Stats stats;
    };
    // Members that a case does not name keep their defaults, so each comparison also shows that no
    // other stat was set.
    const Case cases[] = {
        {"<mainText>no stats</mainText>", {}},
        {"<stats><attention>30%</attention> Armor Penetration</stats>", {.armorPenPct = 30}},
        {"<stats><attention> 30 % </attention> Armor Penetration</stats>", {.armorPenPct = 30}},
        {"<stats><attention>18</attention> Lethality</stats>", {.lethality = 18}},
        {"<stats><attention>40</attention>&nbsp;Armor</stats>", {.armor = 40}},
        {"<stats><attention>40%</attention> Armor</stats>", {}},
        {"<stats><attention>20</attention> Armor<br><attention>25</attention> armor</stats>", {.armor = 45}},
        {"<stats><attention>50</attention> Magic Resist<br><attention>12</attention> Magic Penetration<br>"
         "<attention>40%</attention> Magic Penetration</stats>",
         {.mr = 50, .magicPen = 12, .magicPenPct = 40}},
        {"<stats><attention>1.2.3</attention> Armor</stats>", {}},
        // Only the first block counts.
        {"<stats><attention>10</attention> Armor</stats><stats><attention>10</attention> Armor</stats>", {.armor = 10}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseItemStats(QString::fromUtf8(c.description)), c.stats) << c.description;
}

}  // namespace tovlin::gamedata::DamageProfile
