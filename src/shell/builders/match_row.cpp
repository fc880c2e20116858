/*
 * Builds the view row of one game. Champion, result, score, farm and items come from the game
 * itself, while kill participation, the two teams and the LP change come from what the matches
 * page keeps in its history for that game. Parts that are not known stay unset instead of getting
 * a placeholder text.
 */
#include "shell/builders/match_row.h"

#include "foundation/bidi_isolation.h"
#include "foundation/formatters.h"
#include "league/lane_names.h"
#include "model/coach.h"
#include "model/matches_page.h"
#include "model/queue_names.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/item_icon.h"
#include "shell/builders/profile_texts.h"
#include "shell/builders/shell_texts.h"
#include "shell/builders/minute_clock.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace tovlin::shell {

using L10n::Key;

namespace {

QString names(const model::TovlinModel& model, const std::vector<std::int64_t>& ids) {
    QStringList out;
    for (const std::int64_t id : ids) out.append(model.staticData().championName(id));
    return joinIsolated(out, QStringLiteral(", "));
}

}  // namespace

QString lineupSpokenText(const model::TovlinModel& model, const std::vector<std::int64_t>& ours,
                         const std::vector<std::int64_t>& theirs, std::int64_t me) {
    return L10n::text(Key::matchTeamsSpoken, langOf(model), {names(model, ours), names(model, theirs), model.staticData().championName(me)});
}

// The spoken text is built from the same ids as the icons, so both name the same champions in the
// same order. `me` goes out as a bare id.
view::MatchRow::Lineup lineup(const model::TovlinModel& model, const records::MatchStats::Lineup& lineup) {
    view::MatchRow::Lineup out;
    for (const std::int64_t id : lineup.ours) out.ours.push_back(champOf(model, id));
    for (const std::int64_t id : lineup.theirs) out.theirs.push_back(champOf(model, id));
    out.me = lineup.me;
    out.help = wire(Key::matchTeamsHelp, langOf(model));
    out.spoken = wire(lineupSpokenText(model, lineup.ours, lineup.theirs, lineup.me));
    return out;
}

view::MatchRow matchRow(const model::TovlinModel& model, const client::RecentGame& game, std::optional<bool> open) {
    const Lang lang = langOf(model);
    view::MatchRow row;
    // A game without an id gets 0 here, so 0 does not identify a game.
    row.game = game.gameId.value_or(0);
    row.champion = champOf(model, game.championId);
    row.result = wire(game.win ? Key::win : Key::loss, lang);
    row.win = game.win;
    // The position stays unset for ARAM and for a game whose lane is the catch-all value.
    if (game.queueId != model::aramQueue && game.position != league::lane::all)
        row.position = wire(L10n::laneName(game.position, lang));
    // An unknown queue still gets a general text; `queueNamed` tells the view that it is not the
    // queue's own name.
    const std::optional<Key> queueKey = model::queueNameKey(game.queueId);
    row.queue = wire(queueKey.value_or(Key::queueOther), lang);
    row.queueNamed = queueKey.has_value();
    // When the score text cannot be split into its parts, both the numbers and the ratio stay
    // unset.
    if (const std::optional<records::MatchStats::KDA> kda = records::MatchStats::kdaParts(game.kda)) {
        row.kda = std::vector<std::int64_t>{kda->kills, kda->deaths, kda->assists};
        // Deaths count as at least 1 to avoid a division by zero: 5/0/7 gives 12, and 8/4/6 gives
        // 3.5.
        const double ratio = static_cast<double>(kda->kills + kda->assists) /
                             static_cast<double>(std::max<std::int64_t>(kda->deaths, 1));
        row.ratio = "KDA " + wire(oneDecimalText(ratio, lang));
    }
    row.cs = std::to_string(game.cs) + " CS";
    row.csRate = wire(Key::matchPerMin, lang, {perMinuteText(game.cs, game.duration, lang)});
    row.duration = wire(minuteClock(game.duration));
    const gamedata::GameData& data = model.gameData();
    for (const std::int64_t id : game.items) row.items.push_back(itemIcon(data, id));
    // Needs both the game's date and the model's clock, because the label is relative to now;
    // there is no fall back to the system clock here.
    if (game.played && model.functions.now)
        row.when = wire(records::MatchStats::dayLabel(*game.played, model.functions.now(), lang, model.coach().dayZone()));
    // A value given by the caller wins, even false. Otherwise the game must have an id, which
    // keeps one without an id from matching the opened game.
    row.open = open.value_or(game.gameId.has_value() && model.matchesPage().view().open == game.gameId);
    const model::MatchesPage::HistoryRow history = model.matchesPage().historyRows(game);
    if (history.lineup) {
        if (history.lineup->kp) {
            row.kp = wire(Key::matchKP, lang, {L10n::percent(*history.lineup->kp, 0, lang)});
            row.kpHelp = wire(Key::matchKPHelp, lang);
        }
        row.lineup = lineup(model, *history.lineup);
    }
    if (history.lpChange) {
        row.lp = wire(L10n::signedNumber(*history.lpChange, lang) + QStringLiteral(" LP"));
        // A change of exactly zero keeps its text but counts as neither up nor down.
        if (*history.lpChange != 0) row.lpUp = *history.lpChange > 0;
    }
    return row;
}

}  // namespace tovlin::shell
