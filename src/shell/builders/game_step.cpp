/*
 * Assembles the game page from the current match, the live game and the card builders. The pick
 * gives the champion and captions, and the build with its display unlocks the skill, item,
 * matchup, enemy, gold and player blocks. Other parts, such as objectives, respawn, scouted
 * enemies and honor, are filled whether or not a build is there. Each part is read from the model
 * on its own, so the page can be partly filled while data is still arriving.
 */
#include "shell/builders/game_step.h"

#include "foundation/formatters.h"
#include "league/lane_names.h"
#include "model/gameflow.h"
#include "model/live_game.h"
#include "model/phase_groups.h"
#include "model/pick_build.h"
#include "model/recordings.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/builders/build_card.h"
#include "shell/builders/build_choice_keys.h"
#include "shell/builders/frontline_note.h"
#include "shell/builders/game_gold.h"
#include "shell/builders/game_items.h"
#include "shell/builders/game_skills.h"
#include "shell/builders/honor_card.h"
#include "shell/builders/matchup_section.h"
#include "shell/builders/objective_timers.h"
#include "shell/builders/players_card.h"
#include "shell/builders/shell_texts.h"

#include <limits>

namespace tovlin::shell {

using L10n::Key;

// The pick's own lane comes first, and the build's position fills in when the pick has none. The
// catch-all lane is left out in either case, so the text may be the level alone or empty.
QString championLevelText(const model::TovlinModel& model, const client::MyPick& pick) {
    const Lang lang = langOf(model);
    std::optional<QString> lane;
    if (pick.position != league::lane::all)
        lane = pick.position;
    else if (const auto& build = model.current().build.get())
        lane = build->position;
    QStringList parts;
    if (lane && !lane->isEmpty() && *lane != league::lane::all) parts.append(L10n::laneName(*lane, lang));
    if (const auto& live = model.liveGame().active()) parts.append(L10n::text(Key::championLevel, lang, {live->level}));
    return dotJoined(parts);
}

// Takes the lane from the display's ready-made text, where the other caption works it out from the
// pick.
QString wideCardCaption(const model::TovlinModel& model, const model::BuildDisplay& display) {
    const Lang lang = langOf(model);
    QStringList parts;
    if (const auto& live = model.liveGame().active()) parts.append(L10n::text(Key::championLevel, lang, {live->level}));
    parts.append(display.position);
    // The creep score sits behind two optional steps, the player and the scores, and each is
    // checked before it is read.
    if (const auto& me = model.liveGame().me(); me && me->scores && me->scores->creepScore)
        parts.append(QString::number(*me->scores->creepScore) + QStringLiteral(" CS"));
    return dotJoined(parts);
}

view::Game gameStep(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    const model::Match& match = model.current();
    view::Game page;
    // The pick belonging to the build outranks the match's current pick, so the champion shown
    // fits the build beside it.
    const std::optional<client::MyPick> pick = match.buildPick ? match.buildPick : match.pick.get();
    if (pick) {
        view::Champ champion;
        champion.id = pick->championId;
        champion.name = wire(model.staticData().championName(pick->championId));
        // The champion id is 64-bit but the icon lookup takes an int. An id outside that range
        // gets no icon, since narrowing it could give another champion's; the name is still looked
        // up with the full id.
        if (pick->championId >= std::numeric_limits<int>::min() && pick->championId <= std::numeric_limits<int>::max())
            champion.icon = urlText(model.gameData().championIconURL(static_cast<int>(pick->championId)));
        page.champion = std::move(champion);
        page.caption = wire(championLevelText(model, *pick));
    }
    page.objectivesTitle = wire(Key::objectives, lang);
    // No game time means no objective rows. A time that is not finite is replaced by 0 before the
    // timers calculate with it.
    if (const auto& time = model.liveGame().gameTime())
        page.objectives = objectiveTimerRows(model.liveGame().objectives(), lang, std::isfinite(*time) ? *time : 0);
    page.notice = wire(dotJoined({model.liveGame().gameStartedInGame() ? L10n::text(Key::midGameStart, lang) : QString(),
                                  buildFreshnessNote(model).value_or(QString())}));
    // An empty notice is turned into none, so the view does not have to tell a blank text from a
    // missing one.
    if (page.notice && page.notice->empty()) page.notice.reset();
    if (!match.build->has_value()) page.pending = pendingLine(model);
    page.build = buildCard(model);
    // The blocks of the build in play.
    const std::optional<league::Build>& build = match.build.get();
    // The display is asked for only with a build. It can still be missing, so the blocks below
    // test both.
    const std::optional<model::BuildDisplay> display = build ? model.pickBuild().pickBuildDisplay() : std::nullopt;
    // This caption needs a pick, not a build: without a display or live data it just has fewer
    // parts.
    if (pick) {
        QStringList card;
        if (const auto& live = model.liveGame().active()) card.append(L10n::text(Key::championLevel, lang, {live->level}));
        if (display && !display->position.isEmpty()) card.append(display->position);
        page.cardCaption = wire(card.join(QStringLiteral(" · ")));
    }
    if (display) page.wideCaption = wire(wideCardCaption(model, *display));
    // All these builders depend on the build in play, and the two that take it by reference need
    // the optionals to be filled.
    if (build && display) {
        page.skills = skillsBlock(model, *display);
        page.items = itemsBlock(model, *build, *display);
        page.matchup = matchupSection(model);
        page.enemy = enemyFacts(model);
        page.gold = goldCard(model);
    }
    // The respawn line shows only while the live game reports seconds left for the player.
    if (const auto seconds = model.liveGame().myRespawnSeconds()) page.respawn = wire(Key::respawnIn, lang, {*seconds});
    if (build && display) page.players = playersCard(model);
    page.enemies = scoutedEnemies(model);
    // The windowed program's preview shows the cards over the game too.
    if (model.nativeParts() || model.preview())
        page.cards = wire(dotJoined({L10n::text(Key::inGamePanel, lang),
                                     L10n::text(settings::labelKey(model.settings().inGameMode()), lang)}));
    else
        page.cards = wire(Key::inGameCardLater, lang);
    page.permission = wire(model.recordings().recordingBlockedText());
    // The reconnect label is tied to this one phase and stays unset in the others.
    if (model.gameflow().phase() == model::phases::reconnect) page.reconnect = wire(Key::reconnect, lang);
    page.honor = honorSection(model);
    return page;
}

}  // namespace tovlin::shell
