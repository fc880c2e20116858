/*
 * Assembles the view of one opened game from its list row and, once loaded, its detail. openGameOf
 * finds the shown game, openGame builds the blocks and openGameOf then adds the recording. Until
 * the matches page holds the detail of this very game, openGame returns early with a loading or
 * failure text. The row supplies the end card, while tiles, gold, map and teams come from the
 * detail.
 */
#include "shell/builders/open_game.h"

#include "foundation/formatters.h"
#include "model/gameflow.h"
#include "model/matches_page.h"
#include "model/queue_names.h"
#include "model/rank_texts.h"
#include "model/recordings.h"
#include "model/static_data.h"
#include "model/stored_games.h"
#include "model/tovlin_model.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/gold_curve.h"
#include "shell/builders/item_icon.h"
#include "shell/builders/match_team.h"
#include "shell/builders/open_game_coach.h"
#include "shell/builders/open_game_recording.h"
#include "shell/builders/open_game_replay.h"
#include "shell/builders/open_game_tabs.h"
#include "shell/builders/open_game_view.h"
#include "shell/builders/player_band.h"
#include "shell/builders/profile_texts.h"
#include "shell/builders/scout_texts.h"
#include "shell/builders/shell_texts.h"
#include "shell/builders/minute_clock.h"

#include <algorithm>
#include <cmath>

namespace tovlin::shell {

using L10n::Key;

namespace {

// The map id a detail must have for openGame to add the map block.
constexpr std::int64_t riftMap = 11;

// The detail's whole seconds when it has a usable length, else the row's.
std::int64_t gameSeconds(const records::MatchDetail& detail, const client::RecentGame& row) {
    // The finite and range checks come before the cast, which is undefined for a value the integer
    // cannot hold. A length of 1830.7 gives 1830, while 0.4 falls back to the row's duration.
    const double d = detail.duration;
    if (std::isfinite(d) && d >= 1 && d < 1e12) return static_cast<std::int64_t>(d);
    return row.duration;
}

// A length below one second counts as one, so the per-minute value is never worked out over zero.
QString perMinuteLine(std::int64_t value, std::int64_t seconds, Lang lang) {
    return L10n::text(Key::perMinute, lang, {perMinuteText(value, std::max<std::int64_t>(seconds, 1), lang)});
}

// Built from the list row, so it does not need the detail's player line.
view::GameEnd endCard(const model::TovlinModel& model, const client::RecentGame& row, Lang lang) {
    view::GameEnd end;
    end.result = wire(L10n::text(row.win ? Key::win : Key::loss, lang).toUpper());
    end.win = row.win;
    end.line = wire(model.staticData().championName(row.championId) + QStringLiteral(" · ") + row.kda +
                    QStringLiteral(" · CS ") + QString::number(row.cs));
    end.duration = wire(minuteClock(row.duration));
    // The LP change comes from the stored games, not from the row, and is left out when there is
    // none.
    if (const std::optional<model::LPDelta> lp = model.storedGames().gameEndLPText()) {
        end.lp = wire(lp->text);
        end.up = lp->up;
    }
    // A queue id without a known name is shown as the "other" queue; without an id there is no
    // queue text.
    if (row.queueId) end.queue = wire(model::queueNameKey(row.queueId).value_or(Key::queueOther), lang);
    end.champion = champOf(model, row.championId);
    end.art = splashArt(model, row.championId);
    for (const std::int64_t id : row.items) end.items.push_back(itemIcon(model.gameData(), id));
    return end;
}

}  // namespace

// The six tiles of the player's line. Kill participation and damage share are measured against the
// team totals summed first, which include the player's own line.
std::vector<view::Tile> gameTiles(const model::TovlinModel& model, const records::MatchDetail& detail,
                                  const records::MatchDetail::Line& me, std::int64_t seconds) {
    const Lang lang = langOf(model);
    std::int64_t teamKills = 0;
    std::int64_t teamDamage = 0;
    for (const records::MatchDetail::Line& line : detail.lines) {
        if (line.team != me.team) continue;
        teamKills += line.kills;
        teamDamage += line.damage;
    }
    // The divisor is at least 1, so a deathless 5 / 0 / 7 has a KDA of 12 and a team without kills
    // or damage does not divide by zero.
    const auto share = [](std::int64_t part, std::int64_t whole) {
        return static_cast<double>(part) / static_cast<double>(std::max<std::int64_t>(whole, 1));
    };
    std::vector<view::Tile> tiles;
    view::Tile kda;
    kda.label = "K / D / A";
    kda.value = wire(QStringLiteral("%1 / %2 / %3").arg(me.kills).arg(me.deaths).arg(me.assists));
    kda.sub = wire(QStringLiteral("KDA ") + decimalText(2, lang, share(me.kills + me.assists, me.deaths)));
    tiles.push_back(std::move(kda));
    tiles.push_back({"CS", wire(L10n::number(me.cs, lang)), wire(perMinuteLine(me.cs, seconds, lang))});
    // With 5 kills and 7 assists among 24 team kills the participation is 50%.
    tiles.push_back({wire(Key::tileParticipation, lang),
                     wire(L10n::percent(share(me.kills + me.assists, teamKills), 0, lang)), std::nullopt});
    tiles.push_back({wire(Key::matchDamage, lang), wire(L10n::number(me.damage, lang)),
                     wire(Key::damageShare, lang, {L10n::percent(share(me.damage, teamDamage), 0, lang)})});
    tiles.push_back({wire(Key::matchGold, lang), wire(L10n::number(me.gold, lang)),
                     wire(perMinuteLine(me.gold, seconds, lang))});
    tiles.push_back({wire(Key::matchVision, lang), wire(L10n::number(me.vision, lang)),
                     wire(perMinuteLine(me.vision, seconds, lang))});
    return tiles;
}

view::OpenGame openGame(const model::TovlinModel& model, const client::RecentGame& row) {
    const Lang lang = langOf(model);
    const model::MatchesView& view = model.matchesPage().view();
    view::OpenGame open;
    open.game = row.gameId.value_or(0);
    // A row without a game id never counts as the open one, whatever the page holds.
    const bool ours = row.gameId && view.open == row.gameId;
    // Every block below reads the detail, so nothing past this point runs without it. A failure is
    // reported only when it belongs to this game.
    if (!ours || !view.detail) {
        // The detail comes from the store or the client, never from OP.GG.
        if (ours && view.failed)
            open.pending = view::Line{wire(Key::matchDetailFailed, lang), view::Tint::haze, std::nullopt, std::nullopt};
        else
            open.loading = wire(Key::matchDetailLoading, lang);
        return open;
    }
    const records::MatchDetail& detail = *view.detail;
    // May be null when the detail has no line for the player. Tiles and coach are then left out,
    // and the gold curve and teams are built without an own side.
    const records::MatchDetail::Line* me = detail.myLine();
    // A game without an id is never the one that just ended.
    if (row.gameId && model.gameflow().gameEnd().has_value() && model.gameflow().gameEnd().value().gameId == *row.gameId)
        open.end = endCard(model, row, lang);
    if (me) {
        open.tiles = gameTiles(model, detail, *me, gameSeconds(detail, row));
        open.coach = openGameCoach(model, row, detail);
    }
    open.replay = replayBlock(model);
    open.versus = versusBlock(model, row);
    // The map sits inside the gold branch, so a detail without gold data gets neither curve nor
    // map, just the note that there is no timeline.
    if (!detail.gold.empty()) {
        open.gold = goldCurve(model, detail, me ? me->team : 0, me != nullptr);
        if (detail.map == riftMap) {
            view::GameMap map;
            map.title = wire(Key::matchMapTitle, lang);
            map.image = urlText(model.staticData().mapImageURL());
            map.legend = marksLegend(detail, lang);
            map.kill = wire(Key::matchKill, lang);
            map.death = wire(Key::matchDeath, lang);
            open.map = std::move(map);
        }
    } else {
        open.noTimeline = wire(Key::matchNoTimeline, lang);
    }
    // The player's team is listed first: for a player on team 200 the order is 200, 100. Without a
    // player line it is 100, 200.
    const int first = me ? me->team : 100;
    const int second = first == 100 ? 200 : 100;
    for (const int team : {first, second}) {
        std::vector<records::MatchDetail::Line> lines;
        for (const records::MatchDetail::Line& line : detail.lines)
            if (line.team == team) lines.push_back(line);
        // The flag says whether this is the player's team and stays empty when that is unknown, so
        // neither side is marked as his.
        open.teams.push_back(matchTeam(model, lines, me ? std::optional<bool>(team == me->team) : std::nullopt));
    }
    // Called after the blocks above are filled, since it receives the view itself to extend.
    openGameExtras(open, row, detail, model);
    return open;
}

std::optional<view::OpenGame> openGameOf(const model::TovlinModel& model) {
    const std::optional<ShownOpenGame> shown = shownOpenGame(model);
    if (!shown) return std::nullopt;
    view::OpenGame open = openGame(model, shown->row);
    // For a summary the replay block that openGame filled is removed again and no recording is
    // looked up.
    if (shown->summary) {
        open.replay.reset();
        return open;
    }
    // A game whose detail failed to load gets no recording block. One that is still loading does,
    // because only the pending line is checked.
    if (!open.pending && shown->row.gameId) {
        const std::map<std::int64_t, recording::Saved> recordings = model.recordings().recordingsByGame();
        const auto it = recordings.find(*shown->row.gameId);
        // The call is made even when nothing was saved for this game; the empty value tells the
        // recording block so.
        fillOpenGameRecording(open, it == recordings.end() ? std::nullopt : std::optional<recording::Saved>(it->second),
                              model);
    }
    return open;
}

}  // namespace tovlin::shell
