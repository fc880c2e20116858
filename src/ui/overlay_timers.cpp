/*
 * Builds the map that QML draws the timers card from: the next objectives, the gold differences
 * and the game clock. timersCard() takes its objectives and gold rows either from a fixed sample
 * or from the live game, then turns both through the same loops into rows of text and numbers.
 * Nothing is kept between calls, so the caller can compare two results to see whether the card
 * changed.
 */
#include "ui/overlay_timers.h"

#include "foundation/formatters.h"
#include "foundation/l10n.h"
#include "model/live_game.h"
#include "model/live_players.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/builders/objective_timers.h"

#include <QVariantList>

#include <cmath>

namespace tovlin::ui {

using L10n::Key;

namespace {

constexpr std::size_t shownObjectives = 5;

records::Objective sampleObjective(records::Objective::Kind kind, records::Objective::State state, double at,
                                   std::optional<bool> ours = std::nullopt, QString lane = {}) {
    records::Objective objective;
    objective.kind = kind;
    objective.state = state;
    objective.at = at;
    objective.ours = ours;
    objective.lane = std::move(lane);
    return objective;
}

// Negative times count as 0 and fractions are dropped: 754.9 becomes 12 minutes and 34 seconds.
// Infinity has no whole value to convert to, so the caller must rule it out.
QString clockText(double seconds, Lang lang) {
    const auto whole = static_cast<qint64>(std::trunc(std::max(0.0, seconds)));
    return L10n::text(Key::gameClock, lang, {whole / 60, whole % 60});
}

}  // namespace

// No rows without a difference; otherwise the team row comes last, after a lane row if the lane
// difference is known.
std::vector<OverlayGoldRow> overlayGoldRows(const model::TovlinModel& model) {
    const model::LiveGame& live = model.liveGame();
    const std::optional<records::LiveClient::Difference> difference = live.laneGoldDiff();
    if (!difference) return {};
    const Lang lang = model.settings().lang();
    const gamedata::GameData& data = model.gameData();
    std::vector<OverlayGoldRow> rows;
    if (difference->lane) {
        std::int64_t total = 0;
        if (const auto& me = live.me()) {
            total += model::playerItemGold(*me, data);
            // The total is the item gold of both laners together. Without an opponent it is the
            // player's own, and without the player it stays 0.
            if (const auto opponent = live.liveLaneOpponent(*me)) total += model::playerItemGold(*opponent, data);
        }
        rows.push_back({L10n::text(Key::goldLane, lang), *difference->lane, total});
    }
    std::int64_t total = 0;
    // Adds up every listed player whatever the side, while the difference in this row comes ready
    // from laneGoldDiff().
    for (const auto& player : live.players()) total += model::playerItemGold(player, data);
    rows.push_back({L10n::text(Key::goldTeam, lang), difference->team, total});
    return rows;
}

QVariantMap timersCard(const model::TovlinModel& model, bool sample) {
    using Kind = records::Objective::Kind;
    using State = records::Objective::State;
    const Lang lang = model.settings().lang();
    std::vector<records::Objective> objectives;
    std::vector<OverlayGoldRow> gold;
    // Stays 0 for the sample and when the game time is unknown or not finite; the labels are then
    // worked out from 0 and the clock text is empty.
    double now = 0;
    QString clock;
    if (sample) {
        objectives = {sampleObjective(Kind::dragon, State::spawns, 212), sampleObjective(Kind::baron, State::spawns, 260),
                      sampleObjective(Kind::inhibitor, State::rebuilt, 301, false, QStringLiteral("bot"))};
        // One lead and one deficit, so the sample shows both signs.
        gold = {{L10n::text(Key::goldLane, lang), 400, 8000}, {L10n::text(Key::goldTeam, lang), -2050, 40000}};
    } else {
        objectives = shell::objectiveTimers(model.liveGame().objectives());
        // The check matters: resize() on a shorter list would fill it up to five with default
        // objectives.
        if (objectives.size() > shownObjectives) objectives.resize(shownObjectives);
        gold = overlayGoldRows(model);
        if (const auto& time = model.liveGame().gameTime(); time && std::isfinite(*time)) {
            now = *time;
            clock = clockText(now, lang);
        }
    }
    QVariantList objectiveRows;
    for (const records::Objective& objective : objectives) {
        const records::Objective::LabelParts parts = records::Objective::labelParts(objective, lang, now);
        QString side;
        // Three cases: unset leaves the side empty, true gives the text for ours, false the one
        // for theirs.
        if (parts.ours) side = L10n::text(*parts.ours ? Key::recOurs : Key::recTheirs, lang);
        objectiveRows.append(QVariantMap{{QStringLiteral("kind"), QString::fromStdString(shell::objectiveKindWord(objective.kind))},
                                         {QStringLiteral("name"), parts.name},
                                         {QStringLiteral("side"), side},
                                         {QStringLiteral("time"), parts.time}});
    }
    QVariantList goldRows;
    // The amounts go over as doubles, the number type of QML, which holds whole numbers exactly up
    // to 2^53.
    for (const OverlayGoldRow& row : gold)
        goldRows.append(QVariantMap{{QStringLiteral("label"), row.label},
                                    {QStringLiteral("diff"), static_cast<double>(row.diff)},
                                    {QStringLiteral("total"), static_cast<double>(row.total)},
                                    {QStringLiteral("text"), L10n::signedNumber(row.diff, lang)}});
    // A part needs both its setting and at least one row to show, so a switched-on part without
    // data takes no place. The gold padding follows the timers setting alone.
    const settings::AppSettings& settings = model.settings();
    return {{QStringLiteral("heading"), L10n::text(Key::objectives, lang).toUpper()},
            {QStringLiteral("clock"), clock},
            {QStringLiteral("goldHeading"), L10n::text(Key::matchGold, lang).toUpper()},
            {QStringLiteral("goldPadding"), settings.cardTimers() ? 4 : 0},
            {QStringLiteral("showTimers"), settings.cardTimers() && !objectiveRows.isEmpty()},
            {QStringLiteral("showGold"), settings.cardGold() && !goldRows.isEmpty()},
            {QStringLiteral("objectives"), objectiveRows},
            {QStringLiteral("gold"), goldRows}};
}

}  // namespace tovlin::ui
