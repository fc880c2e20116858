#include "shell/builders/open_game_tabs.h"

#include "model/matches_page.h"
#include "model/tovlin_model.h"
#include "shell/builders/damage_tab.h"
#include "shell/builders/rating_tab.h"
#include "shell/builders/shell_texts.h"

namespace tovlin::shell {

using L10n::Key;

namespace {

view::Line tabLine(L10n::Key key, Lang lang) { return {wire(key, lang), view::Tint::haze, std::nullopt, std::nullopt}; }

}  // namespace

void openGameExtras(view::OpenGame& open, const records::MatchDetail& detail, const model::TovlinModel& model) {
    const records::MatchDetail::Line* me = detail.myLine();
    if (!me) return;
    using Tab = model::MatchesView::DetailTab;
    const Lang lang = langOf(model);
    open.tabs = {{"overview", wire(Key::profileOverview, lang), true},
                 {"rating", wire(Key::detailTabRating, lang), true},
                 {"damage", wire(Key::detailTabDamage, lang), true}};
    const model::MatchesView& view = model.matchesPage().view();
    switch (view.detailTab) {
        case Tab::overview: open.tab = "overview"; return;
        case Tab::rating: open.tab = "rating"; break;
        case Tab::damage: open.tab = "damage"; break;
    }
    open.coach.reset();
    open.replay.reset();
    open.versus.reset();
    open.gold.reset();
    open.noTimeline.reset();
    open.map.reset();
    open.teams.clear();
    const std::optional<model::OpenExtras>& extras = view.extras;
    if (!extras || extras->game != open.game || extras->lang != lang) {
        open.tabLine = tabLine(Key::detailTabLoading, lang);
        return;
    }
    if (view.detailTab == Tab::rating) {
        open.rating = ratingTab(model, extras->card, detail, *me);
        if (!open.rating) open.tabLine = tabLine(Key::focusNone, lang);
    } else {
        open.damage = damageTab(model, *extras, detail, *me);
    }
}

}  // namespace tovlin::shell
