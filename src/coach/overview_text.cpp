/*
 * Turns a computed overview into the text a model words it from, and decides when another one is
 * due. The facts list the patterns as numbered lines and the prompt asks for one entry per number,
 * so the order of the patterns ties an answer back to them. The schema asks for the same three
 * names that Words holds. The due check and the forecast both rest on the count of games newer
 * than the last overview, so their limits of 5 and 10 have to change together.
 */
#include "coach/overview_text.h"
#include "coach/fact_text.h"

#include "coach/answer_schema.h"

#include <QStringList>

#include <algorithm>

namespace tovlin::coach {

namespace {
// Seven days of 86400 seconds; added to and compared with sinceReference, so it has to stay in
// that unit.
constexpr double week = 604800;
using Kind = Pattern::Kind;

// A missing average becomes "?", so the sentence around it still reads whole. asprintf writes a
// decimal point whatever the user's locale.
QString real(const std::optional<double>& v) { return v ? QString::asprintf("%.1f", *v) : QStringLiteral("?"); }
}  // namespace

// The "" allowed for a line keeps later entries in step with their patterns when the model has
// nothing to add to one.
QString overviewSystemPrompt(Lang lang) {
    const QStringList lines = {
        QStringLiteral("You are a League of Legends coach. Below are the recurring patterns of the player's last "
                       "games in one position, each counted by code from the client's data. Write every string in ") +
            languageWords(lang) + QStringLiteral(", to the player, concrete and honest."),
        QStringLiteral("lead: one sentence, at most 25 words, on what the patterns say most."),
        QStringLiteral("lines: one entry for each numbered pattern, in order: at most one sentence that adds to it "
                       "from its own numbers, or \"\"."),
        QStringLiteral("focus: one sentence on why the focus is the focus."),
        QStringLiteral("Use only the numbers given; never a new number. No pick or ban advice, no advice by game "
                       "phase, no player's name."),
        QStringLiteral("Do not turn a correlation into a cause. Every piece of advice is a hypothesis to try, not a "
                       "verdict."),
    };
    return lines.join(QLatin1Char('\n'));
}

json::Json overviewSchema() {
    return objectSchema({{"lead", stringSchema()}, {"lines", arraySchema(stringSchema())}, {"focus", stringSchema()}});
}

// Only the first letter changes. An empty word is returned as it is, since word[0] needs a
// character to stand on.
QString areaName(records::Rating::Area area) {
    QString word = QString::fromUtf8(json::enumWord(area).data(), static_cast<qsizetype>(json::enumWord(area).size()));
    if (!word.isEmpty()) word[0] = word[0].toUpper();
    return word;
}

// The counts come from the sizes of hits and games, so both lists must be filled before the text
// is made. A strength returns from inside the switch and gets no lane differences; the other kinds
// run on to the shared ending.
QString patternLine(const Pattern& p, const NameLookup& championName) {
    const auto h = static_cast<long long>(p.hits.size());
    const auto g = static_cast<long long>(p.games.size());
    QString s;
    switch (p.kind) {
    case Kind::earlyGanked:
        s = QStringLiteral("Early deaths to ganks: in %1 of %2 games a gank killed the player before 10:00.").arg(h).arg(g);
        break;
    case Kind::earlySolo:
        s = QStringLiteral("Early solo deaths: in %1 of %2 games the player died with no one assisting the killer "
                           "before 10:00.")
                .arg(h)
                .arg(g);
        break;
    case Kind::csDrop:
        // The two numeric calls fill %1 and %2 first, which leaves %3 and %4 for the pair of
        // averages; another order would put values in the wrong places.
        s = QStringLiteral("CS drop after 15:00: in %1 of %2 games over 20 minutes the player's CS a minute fell "
                           "after 15:00, %3 before and %4 after on average.")
                .arg(h)
                .arg(g)
                .arg(real(p.before), real(p.after));
        break;
    case Kind::laneBehind:
        s = QStringLiteral("Behind in lane at 15:00: in %1 of %2 games the player had less gold than the lane "
                           "opponent at 15:00.")
                .arg(h)
                .arg(g);
        break;
    case Kind::matchup:
        // A hit of a matchup is a lost game, so the wins are the rest: 5 games with 3 hits read as
        // 2 won and 3 lost.
        s = QStringLiteral("Against ") + (p.champion ? championName(*p.champion) : QStringLiteral("?")) +
            QStringLiteral(" (lane opponent): ") + num(g - h) + QStringLiteral(" won, ") + num(h) +
            QStringLiteral(" lost") +
            (p.few ? QStringLiteral(" (few games: ") + num(g) + QStringLiteral(", at least 5 needed).")
                   : QStringLiteral("."));
        break;
    case Kind::focus:
        s = areaName(p.area) + QStringLiteral(" was a game's focus candidate in %1 of %2 games.").arg(h).arg(g);
        break;
    case Kind::strength:
        return QStringLiteral("Strength: ") + areaName(p.area) + QStringLiteral(", median score ") +
               num(p.median.value_or(0)) + QStringLiteral(" of 100, never a focus candidate in ") + num(g) +
               QStringLiteral(" games.");
    }
    // Either difference may be missing. With both, the CS part follows the gold part after a
    // comma; with CS alone it brings its own introduction. The full stop comes last, once for
    // both.
    if (p.gold15) s += QStringLiteral(" In these games, against the lane opponent: ") + num(*p.gold15) +
                       QStringLiteral(" gold at 15:00");
    if (p.cs10)
        s += (p.gold15 ? QStringLiteral(",") : QStringLiteral(" In these games, against the lane opponent:")) +
             QStringLiteral(" ") + num(*p.cs10) + QStringLiteral(" CS at 10:00");
    if (p.gold15 || p.cs10) s += QLatin1Char('.');
    return s;
}

QString overviewFacts(const Overview& o, const std::optional<Overview>& previous, const NameLookup& championName) {
    QStringList lines;
    lines << QStringLiteral("Position: ") + o.position + QStringLiteral(". The player's last ") +
                 num(static_cast<long long>(o.games.size())) + QStringLiteral(" counting games there.");
    lines << QStringLiteral("Patterns, most frequent first:");
    for (std::size_t i = 0; i < o.patterns.size(); ++i)
        lines << num(static_cast<long long>(i + 1)) + QStringLiteral(". ") + patternLine(o.patterns[i], championName);
    if (o.focus) {
        QString line = QStringLiteral("Focus: ") + areaName(*o.focus) + QLatin1Char('.');
        if (o.goal)
            line += QStringLiteral(" Challenge: a score of ") + num(o.goal->target) +
                    QStringLiteral(" or more in three of the next five games.");
        lines << line;
    }
    // The comparison needs a focus in the previous overview and a pattern behind it. The first
    // match in list order is taken, as chooseFocus does; a strength is passed over because it has
    // no hits to compare.
    if (previous && previous->focus) {
        const auto& ps = previous->patterns;
        const auto it = std::find_if(ps.begin(), ps.end(), [&](const Pattern& p) {
            return p.area == *previous->focus && p.kind != Kind::strength;
        });
        if (it != ps.end()) {
            QString line = QStringLiteral("Previous overview's focus: ") + areaName(*previous->focus) +
                           QStringLiteral(", from its pattern in ") + num(static_cast<long long>(it->hits.size())) +
                           QStringLiteral(" of ") + num(static_cast<long long>(it->games.size())) + QStringLiteral(" games");
            // The champion is compared so that a matchup is followed against the same lane
            // opponent. Other kinds leave it empty on both sides, and two empty optionals are
            // equal.
            const auto now = std::find_if(o.patterns.begin(), o.patterns.end(), [&](const Pattern& p) {
                return p.kind == it->kind && p.champion == it->champion;
            });
            if (now != o.patterns.end())
                line += QStringLiteral("; now ") + num(static_cast<long long>(now->hits.size())) + QStringLiteral(" of ") +
                        num(static_cast<long long>(now->games.size())) + QLatin1Char('.');
            else
                line += QLatin1Char('.');
            lines << line;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// New means an id above the largest one in the overview, not merely absent from it: with 5 and 9
// in the overview, the ids 7, 9, 10 and 12 give 2. An overview without games compares against 0,
// so a game stored as 0 is not counted.
int newGameCount(const Overview& overview, const std::vector<long long>& ids) {
    const long long largest =
        overview.games.empty() ? 0 : *std::max_element(overview.games.begin(), overview.games.end());
    return static_cast<int>(std::count_if(ids.begin(), ids.end(), [&](long long id) { return id > largest; }));
}

// The first overview needs 10 games. After that 10 new ones are enough at once, 5 to 9 only when a
// week has passed since the last, and fewer never: 7 new games wait on the sixth day and pass on
// the seventh.
bool overviewDue(const std::optional<Overview>& newest, const std::vector<long long>& ids, Date now) {
    if (!newest) return ids.size() >= 10;
    if (ids.empty()) return false;
    const int k = newGameCount(*newest, ids);
    if (k >= 10) return true;
    if (k >= 5) return now.sinceReference - newest->made.sinceReference >= week;
    return false;
}

// Below 5 new games no date can be named, so the games left to 10 are given: 3 new ones leave 7.
// From 5 on the week decides. Ask overviewDue first, since from 10 on it already holds while this
// still names the day.
std::optional<Next> nextOverview(const std::optional<Overview>& newest, const std::vector<long long>& ids) {
    if (!newest) return std::nullopt;
    const int k = newGameCount(*newest, ids);
    if (k < 5) return NextGames{10 - k};
    return NextDay{Date{newest->made.sinceReference + week}};
}

// "/login" must match in its exact case, while the phrase matches in any.
bool isLoggedOut(const QString& text) {
    return text.contains(QLatin1String("/login")) || text.toLower().contains(QLatin1String("not logged in"));
}

}  // namespace tovlin::coach
