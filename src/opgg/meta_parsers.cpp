/*
 * Reads the service's record text, constructor-like entries such as Name("x",1,2), into synergies,
 * augments and lane tables. The parsers match records by regular expression rather than parse the
 * whole grammar, so text between records is ignored and a record of another shape is skipped.
 * Fields are taken by position, which ties the group numbers in the code to the patterns. For the
 * lane meta, positionGroups first cuts the text into one piece per lane.
 */
#include "opgg/meta_parsers.h"

#include "league/lane_names.h"
#include "gamedata/clean_description.h"
#include "opgg/opgg_error.h"
#include "opgg/pattern_reading.h"

#include <algorithm>

namespace tovlin::opgg {
namespace {

// Only escaped quotes are undone; other backslash sequences stay as they are.
QString unescapeQuotes(QString s) {
    s.replace(QStringLiteral("\\\""), QStringLiteral("\""));
    return s;
}

// The bracketed groups after "Positions(", at most five; an unclosed one is dropped.
std::vector<QString> positionGroups(const QString& text) {
    std::vector<QString> groups;
    const qsizetype start = text.indexOf(QLatin1String("Positions("));
    if (start < 0) return groups;
    // Depth 0 is outside a group, so the commas between groups are skipped. Inner brackets are
    // kept: [x,[y]] yields x,[y].
    int depth = 0;
    QString current;
    // The 10 skips the length of "Positions(". The cap of five matches the lane array in
    // parseLaneMeta, which is indexed by group number.
    for (qsizetype i = start + 10; i < text.size() && groups.size() < 5; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('[')) {
            if (depth == 0) {
                current.clear();
                depth = 1;
            } else {
                ++depth;
                if (depth > 0) current += c;
            }
        } else if (c == QLatin1Char(']')) {
            if (depth == 1) {
                groups.push_back(current);
                depth = 0;
            } else {
                --depth;
                if (depth > 0) current += c;
            }
        } else if (depth > 0) {
            current += c;
        }
    }
    return groups;
}

}  // namespace

std::vector<league::Synergy> parseSynergies(const QString& text) {
    // Captured in order: id, name, position, games, wins, tier. The three fields before the id are
    // matched but not used.
    static const QRegularExpression record = compiledPattern(QLatin1String(R"re(Synergie\(\d+,"[^"]*","[A-Z]+",(\d+),"([^"]*)","([A-Z]+)",\d+,[\d.]+,(\d+),(\d+),[\d.]+,SynergyTierData\((\d+))re"));
    std::vector<league::Synergy> out;
    for (const auto& m : regexMatches(record, text)) {
        const auto games = parsedInteger(m[4]);
        const auto wins = parsedInteger(m[5]);
        // Zero games would make the division below meaningless, so such a record is dropped; 120
        // games with 66 wins give 0.55.
        if (!games || *games <= 0 || !wins) continue;
        out.push_back(league::Synergy{integerOr0(m[1]), m[2], league::normalizedPosition(m[3]),
                              static_cast<double>(*wins) / static_cast<double>(*games), *games, parsedInteger(m[6])});
    }
    if (out.empty()) throw OPGGError::parse(QStringLiteral("synergies"));
    return out;
}

std::vector<AramAugment> parseAugments(const QString& text, int limit) {
    // The possessive quantifiers (++ and *+) stop the engine from retrying shorter pieces of a
    // long description when a record does not match. The number after the tier is optional and the
    // last one is the popularity: both 1,0.5,0.3) and 1,0.3) give tier 1 and popularity 0.3.
    static const QRegularExpression record = compiledPattern(QLatin1String(R"re(Augment\((\d+),"((?:[^"\\]++|\\.)*+)","((?:[^"\\]++|\\.)*+)",(\d+),(?:[\d.]+,)?([\d.]+)\))re"));
    struct Ranked {
        AramAugment augment;
        double popularity;
    };
    std::vector<Ranked> all;
    for (const auto& m : regexMatches(record, text))
        all.push_back(Ranked{AramAugment{integerOr0(m[1]), unescapeQuotes(m[2]), gamedata::cleanDescription(unescapeQuotes(m[3])),
                                         parsedInteger(m[4]).value_or(9)},
                             numberOr0(m[5])});
    // Lower tier first, then higher popularity; a stable sort leaves full ties in reply order. All
    // records are sorted before the limit applies, so the cut removes the lowest ranked.
    std::stable_sort(all.begin(), all.end(), [](const Ranked& a, const Ranked& b) {
        if (a.augment.tier != b.augment.tier) return a.augment.tier < b.augment.tier;
        return a.popularity > b.popularity;
    });
    std::vector<AramAugment> out;
    for (const auto& r : all) {
        if (static_cast<int>(out.size()) >= limit) break;
        out.push_back(r.augment);
    }
    // A limit of zero or less also ends here, since nothing is taken.
    if (out.empty()) throw OPGGError::parse(QStringLiteral("augments"));
    return out;
}

LaneTables parseLaneMeta(const QString& text) {
    // In ("A",false,200,110,5,0.5,0.1,0.8,0.02,1.0,1,3,7,4) the name is followed by 200 games and
    // 110 wins, the tier is 1, the rank 3 and the previous rank 4. The last two values may be
    // absent or null.
    static const QRegularExpression row = compiledPattern(QLatin1String(R"re([A-Z][a-z]+\("([^"]*)",(?:true|false),(\d+),(\d+),\d+,([\d.]+),([\d.]+),([\d.]+),([\d.]+),[\d.]+,(\d+),(\d+)(?:,(?:\d+|null),(\d+|null))?)re"));
    static const QRegularExpression shortRow = compiledPattern(
        QLatin1String(R"re([A-Z][a-z]+\("([^"]*)",(\d+),(\d+),([\d.]+),([\d.]+),([\d.]+),(\d+),(\d+)\))re"));
    // The order is that of the groups in the reply; changing it would file rows under the wrong
    // lane.
    static const QString lanes[] = {QStringLiteral("top"), QStringLiteral("mid"), QStringLiteral("jungle"), QStringLiteral("adc"),
                                    QStringLiteral("support")};
    LaneTables tables;
    const auto groups = positionGroups(text);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Creates the lane's entry before any row is read, so a group without readable rows leaves
        // an empty list.
        auto& rows = tables[lanes[i]];
        for (const auto& m : regexMatches(row, groups[i])) {
            MetaChampion c;
            c.name = m[1];
            c.games = integerOr0(m[2]);
            c.wins = integerOr0(m[3]);
            // The counts win over the stated rate: 110 wins in 200 games give 0.55 even if the row
            // says 0.5. The stated rate serves only without games.
            c.winRate = c.games > 0 ? static_cast<double>(c.wins) / static_cast<double>(c.games) : numberOr0(m[4]);
            c.pickRate = numberOr0(m[5]);
            c.roleRate = numberOr0(m[6]);
            c.banRate = numberOr0(m[7]);
            c.tier = parsedInteger(m[8]).value_or(9);
            c.rank = parsedInteger(m[9]).value_or(999);
            c.rankPrevPatch = parsedInteger(m[10]);
            rows.push_back(std::move(c));
        }
        // The short pattern is tried only for a lane where the long one found nothing, so the two
        // are not mixed within a lane.
        if (!rows.empty()) continue;
        // The short rows: champion, play, win, pick rate, role rate, ban rate, tier, rank.
        for (const auto& m : regexMatches(shortRow, groups[i])) {
            MetaChampion c;
            c.name = m[1];
            c.games = integerOr0(m[2]);
            c.wins = integerOr0(m[3]);
            // Short rows carry no win rate of their own, hence 0 when there are no games.
            c.winRate = c.games > 0 ? static_cast<double>(c.wins) / static_cast<double>(c.games) : 0.0;
            c.pickRate = numberOr0(m[4]);
            c.roleRate = numberOr0(m[5]);
            c.banRate = numberOr0(m[6]);
            c.tier = parsedInteger(m[7]).value_or(9);
            c.rank = parsedInteger(m[8]).value_or(999);
            rows.push_back(std::move(c));
        }
    }
    if (tables.empty()) throw OPGGError::parse(QStringLiteral("lane meta"));
    return tables;
}

}  // namespace tovlin::opgg
