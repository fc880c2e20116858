/*
 * Builds the in-game page of the view state from the model. The champion part comes from the
 * current match's pick, while the timers, respawn line, honor section and notices are read
 * straight from the model. Parts whose source is absent keep their default value, so a page can be
 * built at any moment, also before a pick or a game time is known. Nothing is written back to the
 * model.
 */
#include "shell/game_page.h"

#include "foundation/formatters.h"
#include "league/lane_names.h"
#include "model/phase_groups.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/honor_card.h"
#include "shell/objective_timers.h"
#include "shell/shell_texts.h"

#include <limits>

namespace tovlin::shell {

using L10n::Key;

// The pick's own position wins, and the build's position stands in when the pick says `all`. An
// empty position is not `all`, so it does not fall back to the build; the later test drops it and
// the level stands alone.
QString championLevelText(const model::TovlinModel& model, const client::MyPick& pick) {
    const Lang lang = langOf(model);
    std::optional<QString> lane;
    if (pick.position != league::lane::all)
        lane = pick.position;
    else if (const auto& build = model.current().build.get())
        lane = build->position;
    QStringList parts;
    if (lane && !lane->isEmpty() && *lane != league::lane::all) parts.append(L10n::laneName(*lane, lang));
    if (const auto& live = model.live.get()) parts.append(L10n::text(Key::championLevel, lang, {live->level}));
    return dotJoined(parts);
}

view::Game gamePage(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    const model::Match& match = model.current();
    view::Game page;
    // The pick the build was made for goes before the match's live pick, so champion and caption
    // follow the build when both exist.
    const std::optional<client::MyPick> pick = match.buildPick ? match.buildPick : match.pick.get();
    if (pick) {
        view::Champ champion;
        champion.id = pick->championId;
        champion.name = wire(model.championName(pick->championId));
        // The icon lookup takes an int while ids are 64 bits wide. An id such as 3000000000 keeps
        // its name but gets no icon, instead of being narrowed to another champion's number.
        if (pick->championId >= std::numeric_limits<int>::min() && pick->championId <= std::numeric_limits<int>::max())
            champion.icon = urlText(model.gameData().championIconURL(static_cast<int>(pick->championId)));
        page.champion = std::move(champion);
        page.caption = wire(championLevelText(model, *pick));
    }
    page.objectivesTitle = wire(Key::objectives, lang);
    // Without a game time there are no timer rows; a time that is not finite counts as 0.
    if (const auto& time = model.gameTime.get())
        page.objectives = objectiveTimerRows(model.objectives.get(), lang, std::isfinite(*time) ? *time : 0);
    // The pending line, the build card and the blocks of the build in play (skills, items,
    // matchup, enemy facts, gold, players) come with the panel data; the page leaves them out.
    if (const auto& me = model.me.get())
        if (const auto seconds = me->respawnSeconds()) page.respawn = wire(Key::respawnIn, lang, {*seconds});
    if (model.nativeParts.get())
        page.cards = wire(dotJoined({L10n::text(Key::inGamePanel, lang),
                                     L10n::text(settings::labelKey(model.settings().inGameMode()), lang)}));
    else
        page.cards = wire(Key::inGameCardLater, lang);
    page.permission = wire(model.recordingBlockedText());
    if (model.phase.get() == model::phases::reconnect) page.reconnect = wire(Key::reconnect, lang);
    page.honor = honorSection(model);
    return page;
}

}  // namespace tovlin::shell
