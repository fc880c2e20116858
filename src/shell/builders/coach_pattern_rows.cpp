// The pattern rows of the coach page: key, sign, title, the line of numbers, the written
// sentence, the statistic with its dots, and the games of the open row with each game's fact.
#include "shell/builders/coach_page.h"

#include "coach/patterns.h"
#include "foundation/formatters.h"
#include "model/coach.h"
#include "model/coach_pattern_key.h"
#include "model/match_filters.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/home_step.h"
#include "shell/builders/scout_texts.h"
#include "shell/builders/shell_texts.h"
#include "shell/builders/minute_clock.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tovlin::shell {

using L10n::Key;
using PatternKind = coach::Pattern::Kind;

namespace {

// Only fills the text for a pattern with too few games; whether it has too few is read from its
// few flag.
constexpr int fewGamesNeeded = 5;
// Ten minutes, the limit itself excluded: a death at 599 seconds is early, one at 600 is not.
constexpr double earlyDeathSeconds = 600;

using DetailsById = std::map<long long, const records::MatchDetail*>;
using LinesById = std::map<std::int64_t, const records::MatchDetail::Line*>;

QString patternSign(PatternKind kind) {
    switch (kind) {
        case PatternKind::matchup: return QStringLiteral("matchup");
        case PatternKind::strength: return QStringLiteral("strength");
        case PatternKind::csDrop: return QStringLiteral("drop");
        default: return QStringLiteral("alert");
    }
}

// Describes the first early death of the wanted kind, in the order the detail lists them, as time,
// text and killer. None when the game has no such death.
std::optional<QString> earlyDeath(const model::TovlinModel& model, records::MatchDetail::DeathKind kind, L10n::Key key,
                                  const records::MatchDetail& detail, Lang lang) {
    LinesById byId;
    // The map points into detail.lines, so it must not outlive the detail. Of two lines with the
    // same id the first is kept.
    for (const records::MatchDetail::Line& line : detail.lines) byId.emplace(line.id, &line);
    for (const records::MatchDetail::Spot& death : detail.deaths) {
        if (!(death.time < earlyDeathSeconds) || death.kind != kind) continue;
        // Stays a dash when the death names no killer or the killer's id has no line.
        QString killer = QStringLiteral("–");
        if (death.by) {
            if (const auto it = byId.find(*death.by); it != byId.end())
                killer = model.staticData().championName(it->second->championId);
        }
        return minuteClock(death.time) + QStringLiteral(" · ") + L10n::text(key, lang, {killer});
    }
    return std::nullopt;
}

// Picks the one fact that explains why a game belongs to the pattern. None leaves the row without
// an event, which is no error.
std::optional<QString> gameEvent(const model::TovlinModel& model, const coach::Pattern& pattern,
                                 const records::MatchDetail& detail, Lang lang) {
    switch (pattern.kind) {
        case PatternKind::earlyGanked:
            return earlyDeath(model, records::MatchDetail::DeathKind::ganked, Key::coachRowGanked, detail, lang);
        case PatternKind::earlySolo:
            return earlyDeath(model, records::MatchDetail::DeathKind::solo, Key::coachRowSolo, detail, lang);
        case PatternKind::csDrop: {
            const std::optional<std::pair<double, double>> rates = coach::csRates(detail);
            if (!rates) return std::nullopt;
            return L10n::text(Key::coachRowCS, lang, {decimalText(1, lang, rates->first), decimalText(1, lang, rates->second)});
        }
        // These four kinds share one fact: the signed gold of the duel at minute 15. Without an
        // entry for exactly that minute there is no fact, and no nearby minute is used instead.
        case PatternKind::laneBehind:
        case PatternKind::matchup:
        case PatternKind::focus:
        case PatternKind::strength: {
            const auto duel = std::find_if(detail.duels.begin(), detail.duels.end(),
                                           [](const records::MatchDetail::Duel& d) { return d.minute == 15; });
            if (duel == detail.duels.end()) return std::nullopt;
            return L10n::text(Key::coachRowLane, lang, {L10n::signedNumber(duel->gold, lang)});
        }
    }
    return std::nullopt;
}

// The recent game alone is enough for date, champion, result and length. The opponent and the
// event need the detail, which may be null; the row is then shorter but still shown.
view::CoachPage::Game gameRow(const model::TovlinModel& model, const client::RecentGame& row, std::int64_t id,
                              const coach::Pattern& pattern, const records::MatchDetail* detail, Lang lang) {
    view::CoachPage::Game game;
    game.game = id;
    game.win = row.win;
    if (row.played) game.when = wire(coachDate(model, *row.played));
    game.champion = champOf(model, row.championId);
    QString head = model.staticData().championName(row.championId);
    if (detail && detail->opponent) {
        for (const records::MatchDetail::Line& line : detail->lines) {
            if (line.id != *detail->opponent) continue;
            head += QStringLiteral(" · ") +
                    L10n::text(Key::recordVersus, lang, {model.staticData().championName(line.championId)});
            break;
        }
    }
    game.head = wire(head);
    if (detail) game.event = wire(gameEvent(model, pattern, *detail, lang));
    game.result = wire(L10n::text(row.win ? Key::win : Key::loss, lang) + QStringLiteral(" · ") + minuteClock(row.duration));
    return game;
}

// Turns one pattern into its row. The index ties it to its written sentence, and the details serve
// only the games of the open row.
view::CoachPage::Pattern patternRow(const model::TovlinModel& model, std::size_t index, const coach::Pattern& pattern,
                                    const std::vector<QString>& lines, const coach::Overview& overview,
                                    const DetailsById& details, Lang lang) {
    const auto n = static_cast<qint64>(pattern.games.size());
    const auto h = static_cast<qint64>(pattern.hits.size());
    view::CoachPage::Pattern row;
    row.key = wire(model::coachPatternKey(pattern));
    row.sign = wire(patternSign(pattern.kind));
    if (pattern.kind == PatternKind::matchup && pattern.champion) row.champion = champOf(model, *pattern.champion);
    const QString title = coachPatternTitle(model, pattern);
    row.title = wire(title);
    const QString line = coachPatternLine(model, pattern);
    row.line = wire(line);
    // The list of sentences may be shorter than the patterns or hold empty entries; such a row
    // simply has no sentence.
    if (index < lines.size() && !lines[index].isEmpty()) row.sentence = wire(lines[index]);
    row.english = overview.writer == QStringLiteral("apple") && lang != Lang::en;
    // Tested before the kind, so a matchup or strength with too few games shows the note and no
    // statistic.
    if (pattern.few) {
        row.few = wire(Key::recordFew, lang);
    } else if (pattern.kind == PatternKind::matchup) {
        // Games without a hit come first: 8 games with 5 hits read 3–5.
        row.stat = wire(QString::number(n - h) + QStringLiteral("–") + QString::number(h));
    } else if (pattern.kind == PatternKind::strength) {
        row.stat = std::to_string(pattern.median.value_or(0));
        row.unit = wire(Key::strengthScore, lang);
    } else {
        // 3 hits in 8 games read 3/8, with eight dots in the order of pattern.games, three of them
        // set.
        row.stat = wire(QString::number(h) + QLatin1Char('/') + QString::number(n));
        for (const long long id : pattern.games)
            row.dots.push_back(std::find(pattern.hits.begin(), pattern.hits.end(), id) != pattern.hits.end());
    }
    // For these two kinds the spoken text is the title and the line; the others use a template
    // with hits and games, since their statistic is a plain share.
    if (pattern.kind == PatternKind::matchup || pattern.kind == PatternKind::strength) {
        row.spoken = wire(title + QStringLiteral(": ") + line);
    } else {
        row.spoken = wire(Key::coachPatternA11y, lang, {title, h, n});
    }
    // patternOpens repeats this rule for the command that opens a row; keep the two alike.
    row.opens = !pattern.few && h > 0;
    row.open = row.opens && model.coach().openKey() == model::coachPatternKey(pattern);
    // Closed rows end here, so games are looked up for an open row only.
    if (!row.open) return row;
    const std::vector<client::RecentGame>& recent = model.recentGames();
    qint64 found = 0;
    // Walks the hits backwards, so the last one in the pattern is listed first.
    for (auto it = pattern.hits.rbegin(); it != pattern.hits.rend(); ++it) {
        const std::optional<client::RecentGame> game = model::gameWithId(recent, *it);
        // A hit that is not among the recent games, or has no id there, is skipped and not
        // counted. With 5 hits and 4 found, the link says 4, as many as the rows above it.
        if (!game || !game->gameId) continue;
        ++found;
        const auto detail = details.find(*game->gameId);
        // A recent game may lie outside the analysis window; it then has no detail and is passed
        // as null.
        row.games.push_back(
            gameRow(model, *game, *game->gameId, pattern, detail == details.end() ? nullptr : detail->second, lang));
    }
    row.link = wire(L10n::text(Key::coachGamesLink, lang, {found}) + QStringLiteral(" ›"));
    return row;
}

}  // namespace

QString coachPatternLine(const model::TovlinModel& model, const coach::Pattern& pattern) {
    const Lang lang = langOf(model);
    const auto n = static_cast<qint64>(pattern.games.size());
    const auto h = static_cast<qint64>(pattern.hits.size());
    // Comes before the kinds, so each of them shares this line: 3 games give 3 and the needed 5.
    if (pattern.few) return L10n::text(Key::coachPatternFew, lang, {n, fewGamesNeeded});
    switch (pattern.kind) {
        case PatternKind::earlyGanked: return L10n::text(Key::patternEarlyGankedLine, lang, {h, n});
        case PatternKind::earlySolo: return L10n::text(Key::patternEarlySoloLine, lang, {h, n});
        case PatternKind::csDrop:
            // Hits and games, then the rates before and after with one decimal; a missing rate is
            // written as 0.
            return L10n::text(Key::patternCSDropLine, lang,
                              {h, n, decimalText(1, lang, pattern.before.value_or(0)),
                               decimalText(1, lang, pattern.after.value_or(0))});
        case PatternKind::laneBehind: return L10n::text(Key::patternLaneBehindLine, lang, {h, n});
        case PatternKind::matchup:
            // Same order as the row's statistic: games without a hit, then hits. A matchup without
            // a champion shows a dash for the name.
            return L10n::text(Key::patternMatchupLine, lang,
                              {pattern.champion ? model.staticData().championName(*pattern.champion) : QStringLiteral("–"),
                               n - h, h});
        case PatternKind::focus: return L10n::text(Key::patternFocusLine, lang, {h, n});
        case PatternKind::strength: return L10n::text(Key::patternStrengthLine, lang, {n});
    }
    return {};
}

std::vector<view::CoachPage::Pattern> coachPatterns(const model::TovlinModel& model, const coach::Overview& overview,
                                                    const std::vector<QString>& lines) {
    // Details are looked up by game id and point into the model's window, so the map is good for
    // this call only. Games without an id share key 0, where the first one stays.
    DetailsById details;
    for (const coach::Game& game : model.coach().windowGames())
        details.emplace(game.row.gameId.value_or(0), &game.detail);
    const Lang lang = langOf(model);
    std::vector<view::CoachPage::Pattern> rows;
    // Rows keep the order of the patterns, because the sentences are matched by position: lines[2]
    // belongs to the third pattern.
    for (std::size_t i = 0; i < overview.patterns.size(); ++i)
        rows.push_back(patternRow(model, i, overview.patterns[i], lines, overview, details, lang));
    return rows;
}

}  // namespace tovlin::shell
