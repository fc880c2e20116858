/*
 * Assembles the home page from the model. homePage always fills the greeting, the meta list and
 * the art, and stops there until a profile is known; the band, focus, picks and recent games
 * follow after that. The focus block takes its sentence from coachFocusLine, which in turn names
 * the pattern through coachPatternTitle. The pick block goes through the lanes in their fixed
 * order and leaves each lane's champions to pickLane.
 */
#include "shell/builders/home_step.h"

#include "foundation/bidi_isolation.h"
#include "foundation/formatters.h"
#include "league/lane_names.h"
#include "model/coach.h"
#include "model/gameflow.h"
#include "model/lobby_plan.h"
#include "model/navigation.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/lobby_step.h"
#include "shell/builders/match_row.h"
#include "shell/builders/player_band.h"
#include "shell/builders/shell_texts.h"

#include <array>
#include <limits>

namespace tovlin::shell {

using L10n::Key;
using Kind = coach::Pattern::Kind;

namespace {

// Upper bound on the games shown; a shorter history gives fewer rows.
constexpr std::size_t recentRows = 5;

view::Champ pickChamp(const model::TovlinModel& model, int championId) {
    view::Champ champ;
    champ.id = championId;
    champ.name = wire(model.staticData().championName(championId));
    champ.icon = urlText(model.gameData().championIconURL(championId));
    return champ;
}

view::Focus focusOf(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    view::Focus focus;
    focus.title = wire(dotJoined({L10n::text(Key::navCoach, lang), L10n::text(Key::coachFocus, lang)}));
    focus.link = wire(Key::homeCoachLink, lang);
    const std::vector<coach::Overview>& overviews = model.coach().overviews();
    // front() needs a non-empty vector, so no overviews and an overview without a focus both end
    // in the same placeholder text.
    const std::optional<records::Rating::Area> area = overviews.empty() ? std::nullopt : overviews.front().focus;
    if (!area) {
        focus.empty = wire(Key::coachFocusFirst, lang);
        return focus;
    }
    focus.area = wire(areaLabel(*area, lang));
    // The first pattern that fits gives the line: same area, not a strength, not marked few. When
    // none fits, the area is shown without a line.
    for (const coach::Pattern& pattern : overviews.front().patterns)
        if (pattern.area == *area && pattern.kind != Kind::strength && !pattern.few) {
            focus.line = wire(coachFocusLine(model, pattern));
            break;
        }
    return focus;
}

view::Picks picksOf(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    view::Picks picks;
    picks.title = wire(Key::pickListTitle, lang);
    const settings::PickLists lists = model.settings().pickLists();
    // Walking the lane order rather than the saved map keeps the lanes in a fixed sequence; lanes
    // with no list or an empty one are left out.
    for (const QString& lane : league::lane::order) {
        const auto it = lists.find(lane);
        if (it != lists.end() && !it->second.empty()) picks.lanes.push_back(pickLane(model, lane));
    }
    // Exactly one of the two texts is set, so the view can tell an empty block from a filled one.
    if (picks.lanes.empty())
        picks.none = wire(Key::homePicksNone, lang);
    else
        picks.hint = wire(Key::homePicksHint, lang);
    return picks;
}

}  // namespace

QString coachPatternTitle(const model::TovlinModel& model, const coach::Pattern& pattern) {
    const Lang lang = langOf(model);
    switch (pattern.kind) {
    case Kind::earlyGanked: return L10n::text(Key::patternEarlyGanked, lang);
    case Kind::earlySolo: return L10n::text(Key::patternEarlySolo, lang);
    case Kind::csDrop: return L10n::text(Key::patternCSDrop, lang);
    case Kind::laneBehind: return L10n::text(Key::patternLaneBehind, lang);
    case Kind::matchup:
        // A matchup pattern may lack its champion; an en dash then fills the place in the title.
        return L10n::text(Key::patternMatchup, lang,
                          {pattern.champion ? model.staticData().championName(*pattern.champion) : QStringLiteral("\u2013")});
    case Kind::focus: return L10n::text(Key::patternFocus, lang, {areaLabel(pattern.area, lang)});
    case Kind::strength: return L10n::text(Key::patternStrength, lang, {areaLabel(pattern.area, lang)});
    }
    // Reached only for a value outside the enumerators above; the title is then empty.
    return {};
}

// The count sets hits against games looked at: 3 hits in 8 games read "3/8".
QString coachFocusLine(const model::TovlinModel& model, const coach::Pattern& pattern) {
    const QString count = QString::number(pattern.hits.size()) + QLatin1Char('/') + QString::number(pattern.games.size());
    return L10n::text(Key::coachFocusFrom, langOf(model), {coachPatternTitle(model, pattern), count});
}

view::List homeMetaList(const model::TovlinModel& model, const QString& lane) {
    const Lang lang = langOf(model);
    view::List list;
    list.lane = wire(lane);
    list.title = wire(Key::metaTitle, lang);
    std::vector<model::ChampionRow> rows = model.lobbyPlan().synergyRows(lane);
    // The size test matters because resize would also grow a short list, padding it with blank
    // rows.
    if (rows.size() > metaListRows) rows.resize(metaListRows);
    for (const model::ChampionRow& row : rows) list.rows.push_back(metaListRow(model, row, lane));
    // No rows is shown as data still being fetched, not as an empty result.
    if (list.rows.empty()) list.note = wire(Key::fetching, lang);
    return list;
}

view::Picks::Lane pickLane(const model::TovlinModel& model, const QString& lane) {
    view::Picks::Lane out;
    out.lane = wire(lane);
    out.title = wire(L10n::laneName(lane, langOf(model)));
    const settings::PickLists lists = model.settings().pickLists();
    // A lane with no saved list still yields its lane and title, with no champions.
    if (const auto it = lists.find(lane); it != lists.end())
        for (const int id : it->second) out.champions.push_back(pickChamp(model, id));
    out.spoken = out.title;
    // The spoken text is the lane name followed by each champion after a comma. Each name is
    // isolated so that its writing direction can't reorder the text around it.
    for (const view::Champ& champ : out.champions) out.spoken += ", " + isolated(QString::fromStdString(champ.name)).toStdString();
    return out;
}

view::Home homePage(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    view::Home page;
    page.title = wire(Key::idleTitle, lang);
    page.hint = wire(Key::idleHint, lang);
    // Filled before the profile check below, so the strong champions show even when no profile is
    // known.
    page.meta = homeMetaList(model, model.gameflow().metaLane());
    page.art = urlText(model.navigation().heroArtURL());
    const auto& profile = model.gameflow().profile();
    // Everything after this line needs the profile, which is dereferenced for the band.
    if (!profile) return page;
    page.band = band(model, *profile, false);
    page.focus = focusOf(model);
    page.picks = picksOf(model);
    view::Recent recent;
    recent.title = wire(Key::recentTitle, lang);
    const std::vector<client::RecentGame>& games = model.recentGames();
    for (std::size_t i = 0; i < games.size() && i < recentRows; ++i) recent.rows.push_back(matchRow(model, games[i], false));
    page.recent = std::move(recent);
    return page;
}

}  // namespace tovlin::shell
