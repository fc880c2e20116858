/*
 * Turns the record-like text of an analysis answer into a build by matching regular expressions
 * against it. The request side maps a mode and position to the arguments sent, and the same
 * arguments name the disk copies. The reading side needs a rune record and throws without one; the
 * other sections are optional and leave defaults when not found. For "all", callers first parse
 * the reply for the position sent, then use mainPosition to see whether another lane must be asked
 * for.
 */
#include "opgg/champion_analysis.h"

#include "league/lane_names.h"
#include "opgg/opgg_error.h"
#include "opgg/pattern_reading.h"

namespace tovlin::opgg {
namespace {

// The record patterns. Repetitions that can never give back what they took are written
// possessive (same matches, no backtracking state over long lists).
const QString coreItems = QLatin1String(R"re(CoreItems\(\[([\d,]*)\],\[[^\]]*+\],(\d+),(\d+),([\d.]+)\))re");
// One capture group for a bracketed list whose elements may hold one further level of brackets,
// but no deeper.
const QString list = QLatin1String(R"re((\[(?:[^\[\]]++|\[[^\]]*+\])*+\]))re");
const QString comma = QStringLiteral(",");

// The readers below address capture groups by number, so adding or removing a group in a pattern
// means renumbering its reader.
struct Patterns {
    QRegularExpression runes = compiledPattern(QLatin1String(R"re(Runes\(\d+,(\d+),"[^"]*",\[([\d,]+)\],\[[^\]]*\],(\d+),"[^"]*",\[([\d,]+)\],\[[^\]]*\],\[([\d,]+)\],\[[^\]]*\],(\d+),(\d+),([\d.]+)\))re"));
    // The spell pair has the same form as an item record; what tells it apart is that the rune
    // record follows at once.
    QRegularExpression spells =
        compiledPattern(QLatin1String(R"re(CoreItems\(\[(\d+),(\d+)\],\[\d+,\d+\],(\d+),(\d+),([\d.]+)\),Runes\()re"));
    QRegularExpression core = compiledPattern(coreItems);
    // Each coreItems brings four groups and each list one. The core items therefore take groups 1
    // to 4, the unread list 5, boots 6 to 9, starters 10 to 13 and the four option lists 14 to 17.
    QRegularExpression items = compiledPattern(
        coreItems + comma + list + comma + coreItems + comma + coreItems + QStringLiteral("(?:,") + list + comma + list + comma + list +
        comma + list + QLatin1String(R"re(,CoreItems\(\[\d+,\d+\])?)re"));
    QRegularExpression masteries = compiledPattern(QLatin1String(R"re(SkillMasteries\(\[([^\]]*)\],\d+,\d+,([\d.]+),\[Skills\(\[([^\]]*)\],(\d+),(\d+),([\d.]+)\))re"));
    QRegularExpression skills = compiledPattern(QLatin1String(R"re(Skills\(\[([^\]]*)\](?:,(\d+),(\d+),([\d.]+))?)re"));
    QRegularExpression quoted = compiledPattern(QLatin1String(R"re("([^"]*)")re"));
    QRegularExpression position = compiledPattern(QLatin1String(R"re(Position\("([A-Z]+)",Stats\((\d+),([\d.]+),([\d.]+),[\d.]+,([\d.]+),[\d.]+,TierData\((\d+),(\d+),[^)]*\)\)(?:,\[[^\]]*\],\[([^\]]*)\])?)re"));
    QRegularExpression counterLists = compiledPattern(QLatin1String(R"re("[A-Z]+",\[((?:StrongCounter\([^)]*+\),?+)*+)\],\[((?:StrongCounter\([^)]*+\),?+)*+)\])re"));
    QRegularExpression strongCounter =
        compiledPattern(QLatin1String(R"re(StrongCounter\((\d+),"([^"]*)",(\d+),(\d+),([\d.]+),([\d.]+),[\d.]+\))re"));
    QRegularExpression counter = compiledPattern(QLatin1String(R"re(Counter\((\d+),"([^"]*)",(\d+),(\d+)\))re"));
    QRegularExpression synergy = compiledPattern(
        QLatin1String(R"re(Top\(\d+,"[^"]*","[A-Z]+",(\d+),"([^"]*)","([A-Z]+)",\d+,[\d.]+,\d+,\d+,([\d.]+))re"));
    QRegularExpression combo = compiledPattern(QLatin1String(R"re(SkillCombo\("([^"]*)","([^"]*)"\))re"));
    QRegularExpression average = compiledPattern(QLatin1String(R"re(AverageStats\((\d+),([\d.]+),([\d.]+),(null|[\d.]+),(?:null|[\d.]+),(\d+),(\d+))re"));
    QRegularExpression firstPosition = compiledPattern(QLatin1String(R"re(Position\("([A-Z]+)")re"));
};


// Built on the first call and shared afterwards, so the expressions are compiled once and not for
// each answer.
const Patterns& patterns() {
    static const Patterns p;
    return p;
}

// Reads three neighbouring groups from n on, so the pattern must have two counts and a rate in
// that order there.
league::Stats statsAt(const QStringList& g, int n) {
    return league::Stats{integerOr0(g[n]), integerOr0(g[n + 1]), numberOr0(g[n + 2])};
}

std::vector<QString> quotedTexts(const QString& text) {
    std::vector<QString> out;
    for (const auto& m : regexMatches(patterns().quoted, text)) out.push_back(m[1]);
    return out;
}

std::vector<league::ItemOption> itemOptions(const QString& list) {
    std::vector<league::ItemOption> options;
    for (const auto& m : regexMatches(patterns().core, list)) {
        // An option stands for a single item, so the first id of the record is used, or 0 when its
        // list is empty.
        const auto ids = integerList(m[1]);
        options.push_back(league::ItemOption{ids.empty() ? 0 : ids.front(), statsAt(m, 2)});
    }
    return options;
}

league::Counter strongCounter(const QStringList& m) {
    return league::Counter{integerOr0(m[1]), m[2], integerOr0(m[3]), integerOr0(m[4]), numberOr0(m[6])};
}

// Tries the full sequence of item records first, as it alone shows which record is boots, starters
// or a later slot. If that fails, only the core items are filled.
void readItems(const QString& text, league::Build& b) {
    const auto& p = patterns();
    if (auto m = firstMatch(p.items, text)) {
        const QStringList& g = *m;
        b.coreItemIds = integerList(g[1]);
        b.coreStats = statsAt(g, 2);
        const auto boots = integerList(g[6]);
        if (!boots.empty()) b.bootsId = boots.front();
        b.bootsStats = statsAt(g, 7);
        b.starterItemIds = integerList(g[10]);
        b.starterStats = statsAt(g, 11);
        b.lastItems = itemOptions(g[14]);
        b.fourthItems = itemOptions(g[15]);
        b.fifthItems = itemOptions(g[16]);
        b.sixthItems = itemOptions(g[17]);
        return;
    }
    // A degraded reply: the first item record alone, never the spell pair before the runes.
    auto it = p.core.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // A record directly before the runes is the spell pair; taking it would put spell ids
        // among the items.
        if (QStringView(text).mid(m.capturedEnd()).startsWith(QLatin1String(",Runes("))) continue;
        b.coreItemIds = integerList(m.capturedView(1));
        b.coreStats = league::Stats{integerOr0(m.capturedView(2)), integerOr0(m.capturedView(3)), numberOr0(m.capturedView(4))};
        return;
    }
}

void readSkills(const QString& text, league::Build& b) {
    const auto& p = patterns();
    if (auto m = firstMatch(p.masteries, text)) {
        const QStringList& g = *m;
        b.skillMasteries = quotedTexts(g[1]);
        b.skillOrder = quotedTexts(g[3]);
        // The order's rate is relative to its mastery group, so the two are multiplied: an order
        // at 0.5 within a group at 0.4 gives 0.2.
        b.skillStats = league::Stats{integerOr0(g[4]), integerOr0(g[5]), numberOr0(g[6]) * numberOr0(g[2])};
    } else if (auto s = firstMatch(p.skills, text)) {
        b.skillOrder = quotedTexts((*s)[1]);
        b.skillStats = statsAt(*s, 2);
    }
}

}  // namespace

bool isModeBuild(const QString& mode) {
    return mode == QLatin1String("aram") || mode == QLatin1String("urf") || mode == QLatin1String("nexus_blitz");
}

// "all" is not sent as such: it becomes "none" for "urf" and "nexus_blitz", and "mid" otherwise.
// For "aram" the position is "mid" whatever was asked.
QString positionArgument(const QString& mode, const QString& position) {
    if (mode == QLatin1String("urf") || mode == QLatin1String("nexus_blitz")) return QStringLiteral("none");
    if (mode == QLatin1String("aram") || position == QLatin1String("all")) return QStringLiteral("mid");
    return position;
}

// cacheKey hashes this object, so a changed name, value or added field also changes the file
// names, and copies saved before are no longer found.
json::Json analysisArguments(const QString& champion, const QString& position, const QString& mode,
                             const std::optional<QString>& tier) {
    json::Json args = json::Json::object();
    args["game_mode"] = mode.toStdString();
    args["champion"] = champion.toStdString();
    args["position"] = position.toStdString();
    args["lang"] = "en_US";
    // Left out instead of set to null, so requests without a tier keep a hash of their own.
    if (tier) args["tier"] = tier->toStdString();
    return args;
}

league::Build parseAnalysis(const QString& text, const QString& champion, const QString& position) {
    const auto& p = patterns();
    league::Build b;
    b.champion = champion;
    b.position = position;

    const auto runes = firstMatch(p.runes, text);
    // The one required section: a text without it is not accepted as a build.
    if (!runes) throw OPGGError::parse(QStringLiteral("runes"));
    {
        const QStringList& g = *runes;
        b.primaryStyleId = integerOr0(g[1]);
        b.subStyleId = integerOr0(g[3]);
        // The order matters: primary runes, secondary runes, then shards. applyingOwnBuild takes
        // the shards from the end of this list.
        for (int n : {2, 4, 5}) {
            const auto ids = integerList(g[n]);
            b.perkIds.insert(b.perkIds.end(), ids.begin(), ids.end());
        }
        b.games = integerOr0(g[6]);
        // The rate is computed from the two counts, 520 of 1000 giving 0.52, with 0 games guarded
        // against division by zero.
        b.winRate = b.games > 0 ? static_cast<double>(integerOr0(g[7])) / static_cast<double>(b.games) : 0;
        b.runePickRate = numberOr0(g[8]);
    }

    if (auto s = firstMatch(p.spells, text)) {
        b.spellIds = {integerOr0((*s)[1]), integerOr0((*s)[2])};
        b.spellStats = statsAt(*s, 3);
    }

    readItems(text, b);
    // Id 3865 goes to the front of a support build's starters unless it is already among them,
    // even when no starter record was read.
    if (position == QLatin1String("support") &&
        std::find(b.starterItemIds.begin(), b.starterItemIds.end(), 3865) == b.starterItemIds.end())
        b.starterItemIds.insert(b.starterItemIds.begin(), 3865);

    readSkills(text, b);

    QString ownCounterList;
    bool positionFound = false;
    for (const auto& m : regexMatches(p.position, text)) {
        const league::PositionStats stats{integerOr0(m[2]), numberOr0(m[3]), numberOr0(m[4]), numberOr0(m[5]),
                                  integerOr0(m[6]),  integerOr0(m[7])};
        const QString name = league::normalizedPosition(m[1]);
        b.positions.push_back(league::Build::Position{name, stats});
        // Every position is listed, but only the first one named like the requested position
        // supplies the statistics and the counter list. A mode's name such as "urf" matches no
        // lane here.
        if (!positionFound && name == position) {
            positionFound = true;
            b.positionStats = stats;
            ownCounterList = m[8];
        }
    }

    std::vector<league::Counter> strong;
    if (auto lists = firstMatch(p.counterLists, text)) {
        for (const auto& m : regexMatches(p.strongCounter, (*lists)[1])) b.easyMatchups.push_back(strongCounter(m));
        for (const auto& m : regexMatches(p.strongCounter, (*lists)[2])) strong.push_back(strongCounter(m));
    }
    // The shorter counter list inside the position record is used only when the detailed list gave
    // nothing.
    if (strong.empty() && positionFound) {
        for (const auto& m : regexMatches(p.counter, ownCounterList)) {
            league::Counter c{integerOr0(m[1]), m[2], integerOr0(m[3]), integerOr0(m[4]), 0};
            // The rate is turned round to the other side's: 45 wins in 100 games give 0.55. With 0
            // games it stays 0.
            if (c.games != 0) c.winRate = static_cast<double>(c.games - c.wins) / static_cast<double>(c.games);
            strong.push_back(c);
        }
    }
    b.counters = std::move(strong);

    const qsizetype synergyStart = text.indexOf(QLatin1String("Synergies("));
    if (synergyStart >= 0) {
        // Skips the 10 characters of "Synergies(". The search ends before the next item record, or
        // at the end of the text when there is none, so that matching records elsewhere are not
        // taken for synergies.
        const qsizetype from = synergyStart + 10;
        const qsizetype end = text.indexOf(QLatin1String("CoreItems("), from);
        const QString section = text.mid(from, end < 0 ? -1 : end - from);
        for (const auto& m : regexMatches(p.synergy, section))
            b.synergies.push_back(league::Synergy{integerOr0(m[1]), m[2], league::normalizedPosition(m[3]),
                                                  numberOr0(m[4]), 0, std::nullopt});
    }

    for (const auto& m : regexMatches(p.combo, text)) {
        league::Combo c{m[1], std::nullopt};
        const QUrl url(m[2], QUrl::StrictMode);
        // A combo is kept even if its link is not a valid https address with a host; it then has
        // no video.
        if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty()) c.videoURL = url;
        b.combos.push_back(std::move(c));
    }

    if (auto a = firstMatch(p.average, text)) {
        const QStringList& g = *a;
        b.championStats = league::PositionStats{integerOr0(g[1]), numberOr0(g[2]),  numberOr0(g[3]),
                                                numberOr0(g[4]),  integerOr0(g[5]), integerOr0(g[6])};
    }
    return b;
}

// The main position is simply the first position record in the text, normalized so that callers
// can compare it with the lane they sent.
std::optional<QString> mainPosition(const QString& text) {
    if (auto m = firstMatch(patterns().firstPosition, text)) return league::normalizedPosition((*m)[1]);
    return std::nullopt;
}

}  // namespace tovlin::opgg
