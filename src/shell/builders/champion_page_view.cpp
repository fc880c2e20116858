/*
 * Assembles the view of one champion's page from the model's page state, the champion's detail and
 * the loaded page data. championPageView first fills what does not depend on the chosen tab, such
 * as the identity, modes, statistics, tab bar and splash art, then adds the contents of the chosen
 * tab alone. The champion's lane entry, looked up once, marks the active lane chip and decides
 * whether builds and synergies can be shown outside ARAM. Where contents cannot be given yet,
 * buildLine carries a text in their place.
 */
#include "shell/builders/champion_page_view.h"

#include "foundation/formatters.h"
#include "model/champion_page.h"
#include "model/champion_rows.h"
#include "model/champion_tabs.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "shell/builders/champion_augments.h"
#include "shell/builders/champion_list.h"
#include "shell/builders/champion_matchups.h"
#include "shell/builders/champion_overview.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/champion_skins.h"
#include "shell/builders/champion_synergies.h"
#include "shell/builders/chosen_build_page.h"
#include "shell/builders/https_link.h"
#include "shell/builders/list_toggle.h"
#include "shell/builders/profile_texts.h"
#include "shell/builders/shell_texts.h"

#include <array>

namespace tovlin::shell {

using L10n::Key;
namespace pageTabs = model::championTabs;

namespace {

// The tab words by index.
constexpr std::array<const char*, 6> tabWords{"abilities", "build", "skins", "matchups", "synergies", "augments"};

// The tab number indexes tabWords with no range check in addTabs, so each entry of the two bars
// must stay within 0 to 5.
struct TabEntry {
    int tab;
    Key title;
};
// The order here is the order on screen and is independent of the tab numbers, so entries can be
// moved without touching tabWords.
constexpr std::array<TabEntry, 5> rankedTabBar{{{0, Key::champAbilities},
                                              {pageTabs::build, Key::stageBuild},
                                              {pageTabs::matchups, Key::champMatchups},
                                              {pageTabs::synergies, Key::champSynergies},
                                              {pageTabs::skins, Key::champSkins}}};
constexpr std::array<TabEntry, 4> aramTabBar{{{0, Key::champAbilities},
                                            {pageTabs::build, Key::stageBuild},
                                            {pageTabs::augments, Key::champAugments},
                                            {pageTabs::skins, Key::champSkins}}};

// Fills the build or the matchups tab, both of which draw on the same loaded build. The caller
// must have checked that one of these two tabs is chosen, because any tab other than build is
// treated as matchups here.
void fillBuildArea(const model::TovlinModel& model, const gamedata::ChampionDetail& detail, bool laneEntry,
                   view::ChampionPage& page) {
    const Lang lang = langOf(model);
    const model::ChampionPage& state = model.championPage();
    // ARAM builds need no lane, so a missing lane entry ends the work only in ranked mode.
    if (!state.aram() && !laneEntry) {
        page.buildLine = wire(Key::champBuildNone, lang);
        return;
    }
    const std::optional<model::ChampionPage::KeyedBuild>& built = state.built();
    const std::optional<QString> key = state.championBuildKey();
    // The kept build may belong to an earlier choice. Only one whose key equals the key of the
    // current choice is shown; otherwise the page reports loading, also when no key can be formed
    // yet.
    if (!built || !key || built->key != *key) {
        page.buildLine = wire(Key::fetching, lang);
        page.buildLoading = true;
        return;
    }
    // A matching key without a value is a finished load that failed, so buildLoading stays unset
    // and the text says so.
    if (!built->value) {
        page.buildLine = wire(Key::opggLoadFailed, lang);
        return;
    }
    if (state.tab() == pageTabs::build) {
        page.build = chosenBuildPage(model, built->value->first, built->value->second, &detail);
    } else {
        page.matchups = championMatchups(model, detail, built->value->first);
    }
}

std::optional<view::ChampionPage::Records> opponentRecords(const model::TovlinModel& model, std::int64_t championId) {
    const std::optional<model::ChampionPage::ChampionRecords>& kept = model.championPage().records();
    // The kept records can still be those of another champion, hence the id check; an empty set
    // gives no section rather than a bare title.
    if (!kept || kept->id != championId || kept->rows.empty()) return std::nullopt;
    const Lang lang = langOf(model);
    view::ChampionPage::Records out;
    out.title = wire(Key::recordOpponents, lang);
    for (const records::MatchStats::Champion& row : kept->rows)
        out.rows.push_back({champOf(model, row.id), wire(recordText(row.games, row.wins, lang))});
    out.note = wire(Key::countersNote, lang);
    return out;
}

}  // namespace

view::ChampionPage championPageView(const model::TovlinModel& model, const gamedata::ChampionDetail& detail,
                                    const model::ChampionPageData& data) {
    const Lang lang = langOf(model);
    const model::ChampionPage& state = model.championPage();
    const std::int64_t id = detail.id;
    const int tab = state.tab();

    view::ChampionPage page;
    page.id = id;
    page.name = wire(detail.name);
    page.title = wire(detail.title);
    for (const QString& role : detail.roles) page.roles.push_back(wire(L10n::className(role, lang)));
    page.modes = {{"ranked", wire(Key::champRanked, lang)}, {"aram", wire(Key::posAram, lang)}};
    page.mode = state.aram() ? "aram" : "ranked";

    // Stays empty when the champion has no entry for a lane; the chips, the list toggle, the
    // synergies and the build area each handle that case.
    const auto entry = state.championLaneEntry(id);
    page.stats = pageStats(model, id);
    if (!state.aram()) {
        for (const auto& [lane, meta] : model.staticData().championMetaLanes(id))
            page.chips.push_back({wire(lane), wire(shortLaneName(lane, lang)), meta.tier, tierShortText(meta.tier, lang),
                                  entry && entry->first == lane, wire(L10n::laneName(lane, lang))});
    }
    auto addTabs = [&](const auto& bar) {
        for (const TabEntry& t : bar) page.tabs.push_back({tabWords[static_cast<std::size_t>(t.tab)], wire(t.title, lang)});
    };
    if (state.aram())
        addTabs(aramTabBar);
    else
        addTabs(rankedTabBar);
    // The state's tab is checked before it indexes the array: with six words, 6 or -1 falls back
    // to "abilities".
    page.tab = tab >= 0 && tab < static_cast<int>(tabWords.size()) ? tabWords[static_cast<std::size_t>(tab)] : "abilities";

    fillOverview(model, detail, data.changes, data.patch, page);

    // The skin picked on the page wins over the favourite, and number 0 stands in when neither is
    // set. championSkins marks its shown card by the same rule, so the two must change together.
    const std::int64_t skin =
        state.skin().value_or(model.staticData().favouriteSkin(id).value_or(0));
    page.art = urlText(model.gameData().splashURL(static_cast<int>(id), static_cast<int>(skin)));
    if (!state.aram()) page.list = listToggle(model, id, entry ? std::optional(entry->first) : std::nullopt, false);

    if (tab == pageTabs::synergies) {
        if (entry)
            page.synergies = championSynergies(model, detail, entry->first);
        else
            page.buildLine = wire(Key::champBuildNone, lang);
    }
    if (tab == pageTabs::augments) page.augments = championAugments(model, detail);
    if (tab == pageTabs::skins) page.skins = championSkins(model, detail);
    if (const std::optional<QUrl> notes = httpsLink(state.championPatchNotesURL(false))) {
        page.patchNotes = wire(Key::patchNotes, lang);
        page.patchNotesHelp = wire(notes->toString());
    }
    // Records are filled separately below, so the matchups tab can show them even while the build
    // is loading or has failed.
    if (tab == pageTabs::build || tab == pageTabs::matchups) fillBuildArea(model, detail, entry.has_value(), page);
    if (tab == pageTabs::matchups) page.records = opponentRecords(model, id);
    return page;
}

}  // namespace tovlin::shell
