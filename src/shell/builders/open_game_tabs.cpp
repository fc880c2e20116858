/*
 * Adds the tab bar to an open game and, for the rating and damage tabs, replaces the overview's
 * parts with the tab's own. openGameExtras prefers the extras kept by the matches page and falls
 * back to gameOnlyExtras when they belong to another game or language. Both kinds have the same
 * type, so ratingTab and damageTab need not know which they were given.
 */
#include "shell/builders/open_game_tabs.h"

#include "model/matches_page.h"
#include "model/queue_names.h"
#include "model/tovlin_model.h"
#include "records/damage_profile.h"
#include "records/rating.h"
#include "records/rune_outcomes.h"
#include "shell/builders/damage_tab.h"
#include "shell/builders/rating_tab.h"
#include "shell/builders/shell_texts.h"

namespace tovlin::shell {

using L10n::Key;

namespace {

view::Line tabLine(L10n::Key key, Lang lang) { return {wire(key, lang), view::Tint::haze, std::nullopt, std::nullopt}; }

// The tabs' data from this game alone, without earlier games or rune texts: what the tabs show
// while those load.
model::OpenExtras gameOnlyExtras(const model::TovlinModel& model, const client::RecentGame& row,
                                 const records::MatchDetail& detail, Lang lang) {
    const gamedata::GameData& data = model.gameData();
    // A champion missing from the game data gets default base stats, so the damage profile is
    // still computed for the others.
    const auto baseStats = [&data](int championId) {
        const auto it = data.champions.find(championId);
        return it == data.champions.end() ? records::DamageProfile::BaseStats{} : it->second.stats;
    };
    // A row without a queue id is rated as a game outside this queue.
    const bool aram = row.queueId && *row.queueId == model::aramQueue;
    return model::OpenExtras{row.gameId.value_or(0), lang, records::Rating::gameCard(detail, {}, aram),
                             records::DamageProfile::compute(detail, baseStats, data.itemStats),
                             records::RuneOutcomes::rowsForSnapshot(detail, {}, {}, lang)};
}

}  // namespace

void openGameExtras(view::OpenGame& open, const client::RecentGame& row, const records::MatchDetail& detail,
                    const model::TovlinModel& model) {
    const records::MatchDetail::Line* me = detail.myLine();
    // Leaves before the tab bar is set, so without the player's line the parts already built stay
    // as they are.
    if (!me) return;
    using Tab = model::MatchesView::DetailTab;
    const Lang lang = langOf(model);
    open.tabs = {{"overview", wire(Key::profileOverview, lang), true},
                 {"rating", wire(Key::detailTabRating, lang), true},
                 {"damage", wire(Key::detailTabDamage, lang), true}};
    const model::MatchesView& view = model.matchesPage().view();
    switch (view.detailTab) {
        // The overview returns here and keeps its parts; the other two tabs go on to the clearing
        // below.
        case Tab::overview: open.tab = "overview"; return;
        case Tab::rating: open.tab = "rating"; break;
        case Tab::damage: open.tab = "damage"; break;
    }
    // Whatever is not cleared here stays on every tab, so a new part meant for the overview alone
    // has to be added to this list.
    open.coach.reset();
    open.replay.reset();
    open.versus.reset();
    open.gold.reset();
    open.noTimeline.reset();
    open.map.reset();
    open.teams.clear();
    // Until this game's earlier games are in, the tab is built from the game alone.
    const std::optional<model::OpenExtras>& kept = view.extras;
    // The language counts too, because the extras hold rune rows made for one language. Extras
    // kept for game 41 are passed over while game 42 is open.
    const bool current = kept && kept->game == open.game && kept->lang == lang;
    // A copy, so that missing rune rows can be filled in below without touching what the model
    // keeps.
    model::OpenExtras interim = current ? *kept : gameOnlyExtras(model, row, detail, lang);
    // The rune rows come after the card: until then, this game's runes without their texts.
    if (!interim.runes) interim.runes = records::RuneOutcomes::rowsForSnapshot(detail, {}, {}, lang);
    const model::OpenExtras* extras = &interim;
    if (view.detailTab == Tab::rating) {
        // The card can be missing from the extras; when no rating tab comes of it, a plain line
        // fills the tab. The damage tab has no such line.
        open.rating = ratingTab(model, extras->card, detail, *me);
        if (!open.rating) open.tabLine = tabLine(Key::focusNone, lang);
    } else {
        open.damage = damageTab(model, *extras, detail, *me);
    }
}

}  // namespace tovlin::shell
