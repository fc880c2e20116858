// The champion page's tab commands (role, opponent, matchup sort, partner, skins, patch
// notes) and the progress tab's and coach page's challenge commands.
#include "coach/challenge_rules.h"
#include "model/champion_page.h"
#include "model/champion_tabs.h"
#include "model/coach.h"
#include "model/matches_page.h"
#include "model/partner_lanes.h"
#include "model/phase_groups.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/commands/page_commands.h"
#include "shell/commands/dispatch_support.h"
#include "shell/builders/https_link.h"
#include "shell/builders/snapshot_assembly.h"

#include <algorithm>

namespace tovlin::shell::dispatch {

namespace {


// What the coach page's challenge card offers: the newest overview's running challenge can be
// stopped; else its goal can be started. Nothing before an overview with a focus.
struct CoachCard {
    // At most one of the two is true; both false means the card offers nothing.
    bool start = false;
    bool stop = false;
};

// Compares the running challenge with the one in the newest overview, the front of the list. If
// they are equal and the results are undecided, only stopping is offered; otherwise a goal in that
// overview makes starting possible.
CoachCard coachCard(const model::TovlinModel& m) {
    const std::vector<coach::Overview>& overviews = m.coach().overviews();
    if (overviews.empty() || !overviews.front().focus) return {};
    const coach::Overview& newest = overviews.front();
    const std::optional<coach::Challenge> current = m.coach().challenge();
    // Decided by the same results the card and the progress page show.
    if (current && newest.challenge && *current == *newest.challenge && !coach::isDecided(m.coach().challengeResults()))
        return {false, true};
    // Also reached while another challenge runs or the matching one is decided, so a new goal can
    // be started then.
    if (newest.goal) return {true, false};
    return {};
}

// A base skin (not a chroma) of the shown champion's detail, on the skins tab.
template <class C>
std::optional<std::int64_t> skinChampion(const C& c, const model::TovlinModel& m) {
    // Gives the champion, not the skin, so callers can use it both as a test and as the key of the
    // favourite. Each missing step, from the tab to the loaded detail, gives none.
    const model::ChampionPage& page = m.championPage();
    if (page.tab() != model::championTabs::skins) return std::nullopt;
    const std::optional<std::int64_t> shown = page.shownChampion();
    if (!shown) return std::nullopt;
    const std::optional<gamedata::ChampionDetail> detail = page.shownChampionDetail();
    if (!detail) return std::nullopt;
    // The index is matched against the skin's own number, not its place in the list; a skin with a
    // parent is a chroma and does not count.
    const bool base = std::any_of(detail->skins.begin(), detail->skins.end(),
                                  [&](const auto& skin) { return skin.number == c.index && !skin.parent; });
    if (!base) return std::nullopt;
    return shown;
}

}  // namespace

Refusal handle(const commands::ProgressLane& c, model::TovlinModel& m) {
    if (!m.matchesPage().progressShown()) return notOffered(c);
    m.matchesPage().chooseProgressLane(c.lane);
    return std::nullopt;
}

Refusal handle(const commands::ChallengeStart& c, model::TovlinModel& m) {
    // On the coach page its card alone decides: when it offers no start, the command is refused
    // without trying the progress tab's offer.
    if (pageOffered(m, view::Page::coach)) {
        if (!coachPageOffered(m) || !coachCard(m).start) return notOffered(c);
        m.coach().startGoalChallenge();
        return std::nullopt;
    }
    // The progress tab suggests the weakest area of its kept progress.
    if (!m.matchesPage().progressShown()) return notOffered(c);
    // The offer is taken once and its two parts are passed on together, so what was checked is
    // what starts.
    const auto offer = m.matchesPage().challengeOffer();
    if (!offer) return notOffered(c);
    m.coach().startChallenge(offer->first, offer->second);
    return std::nullopt;
}

Refusal handle(const commands::ChallengeStop& c, model::TovlinModel& m) {
    // Unlike starting, this goes on to the progress tab's test when the coach card has nothing to
    // stop. Both routes end the same challenge.
    if (coachPageOffered(m) && coachCard(m).stop) {
        m.coach().stopChallenge();
        return std::nullopt;
    }
    if (m.matchesPage().progressShown() && m.matchesPage().challengeRunning()) {
        m.coach().stopChallenge();
        return std::nullopt;
    }
    return notOffered(c);
}

Refusal handle(const commands::PatchNotes& c, model::TovlinModel& m) {
    // Only an https address reaches the opener, whatever the configured site.
    const std::optional<QUrl> link = httpsLink(m.championPage().championPatchNotesURL(c.items));
    // The opener is a function that may be unset, so it is tested before the call along with the
    // link.
    if (!m.functions.openLink || !link) return notOffered(c);
    m.functions.openLink(*link);
    return std::nullopt;
}

Refusal handle(const commands::ChampionRole& c, model::TovlinModel& m) {
    if (auto refusal = championsGate(c, m)) return refusal;
    // ARAM has no lanes to choose from.
    if (m.championPage().aram()) return notOffered(c);
    const std::optional<std::int64_t> shown = m.championPage().shownChampion();
    if (!shown) return notOffered(c);
    const auto lanes = m.staticData().championMetaLanes(*shown);
    // Only lanes listed for the shown champion can be chosen; an empty list therefore refuses
    // every lane.
    if (std::none_of(lanes.begin(), lanes.end(), [&](const auto& entry) { return entry.first == c.lane; }))
        return notOffered(c);
    m.championPage().chooseRole(c.lane);
    return std::nullopt;
}

Refusal handle(const commands::ChampionOpponent& c, model::TovlinModel& m) {
    if (auto refusal = championsGate(c, m)) return refusal;
    const std::optional<std::vector<league::Counter>> rows = m.championPage().championMatchupRows();
    // Missing rows and an empty list both refuse, as the opponent must be one of the rows.
    if (!rows || std::none_of(rows->begin(), rows->end(), [&](const auto& row) { return row.championId == c.champion; }))
        return notOffered(c);
    m.championPage().chooseOpponent(c.champion);
    return std::nullopt;
}

Refusal handle(const commands::MatchupSort& c, model::TovlinModel& m) {
    if (auto refusal = championsGate(c, m)) return refusal;
    // Sorting needs the rows to be there, but not to hold anything.
    if (!m.championPage().championMatchupRows()) return notOffered(c);
    m.championPage().sortMatchups(c.column);
    return std::nullopt;
}

Refusal handle(const commands::ChampionPartner& c, model::TovlinModel& m) {
    if (auto refusal = championsGate(c, m)) return refusal;
    const model::ChampionPage& page = m.championPage();
    if (page.tab() != model::championTabs::synergies) return notOffered(c);
    const std::optional<std::int64_t> shown = page.shownChampion();
    if (!shown) return notOffered(c);
    // The partner lanes follow from the lane the shown champion is viewed in, so without a lane
    // entry there is nothing to check the choice against.
    const auto entry = page.championLaneEntry(*shown);
    if (!entry) return notOffered(c);
    const std::vector<QString> order = model::partnerLaneOrder(entry->first);
    if (std::find(order.begin(), order.end(), c.lane) == order.end()) return notOffered(c);
    m.championPage().choosePartner(c.lane);
    return std::nullopt;
}

Refusal handle(const commands::ChampionSkin& c, model::TovlinModel& m) {
    if (auto refusal = championsGate(c, m)) return refusal;
    // Used here only as a test; the champion it gives is not needed.
    if (!skinChampion(c, m)) return notOffered(c);
    m.championPage().chooseSkin(c.index);
    return std::nullopt;
}

Refusal handle(const commands::ChampionSkinFavourite& c, model::TovlinModel& m) {
    if (auto refusal = championsGate(c, m)) return refusal;
    const std::optional<std::int64_t> shown = skinChampion(c, m);
    if (!shown) return notOffered(c);
    // No favourite counts as skin 0. This is read before the settings change, so the calls below
    // work with the earlier favourite.
    const std::int64_t favourite = m.staticData().favouriteSkin(*shown).value_or(0);
    m.championPage().keepSkin(favourite);
    // A copy is edited and handed back whole, which keeps the other champions' favourites. With
    // favourite 3, choosing 3 removes the entry and choosing 5 stores 5; with none, choosing 0
    // erases a key that is not there and changes nothing.
    settings::FavouriteSkins skins = m.settings().favouriteSkins();
    const QString key = QString::number(*shown);
    // Choosing the favourite again removes it, so skin 0 never stays a favourite.
    if (favourite == c.index)
        skins.erase(key);
    else
        skins[key] = c.index;
    m.settings().setFavouriteSkins(std::move(skins));
    return std::nullopt;
}

}  // namespace tovlin::shell::dispatch
