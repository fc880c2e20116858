/*
 * Assembles the page of a chosen build from the card, section and matchup builders, and decides
 * whether the apply block belongs on it. That decision compares the given build with the one
 * loaded for the player's pick, and the same result is handed on to the sections.
 */
#include "shell/builders/chosen_build_page.h"

#include "model/build_display.h"
#include "model/gameflow.h"
#include "model/phase_groups.h"
#include "model/tovlin_model.h"
#include "opgg/build_ops.h"
#include "shell/builders/apply_section.h"
#include "shell/builders/build_card.h"
#include "shell/builders/build_sections.h"
#include "shell/builders/matchup_lists.h"

namespace tovlin::shell {

using L10n::Key;

// Without a pick in the session the answer is false, whatever the champion.
bool isPickedChampion(const model::TovlinModel& model, const gamedata::ChampionDetail& detail) {
    const std::optional<client::MyPick>& pick = model.current().pick.get();
    return pick && pick->championId == detail.id;
}

view::BuildPage chosenBuildPage(const model::TovlinModel& model, const league::Build& build,
                                const model::BuildDisplay& display, const gamedata::ChampionDetail* detail) {
    const std::optional<league::Build>& pickBuild = model.current().build.get();
    // The builds are compared by value, so an equal copy counts as the pick's build. While no
    // build is loaded for the pick this is false.
    const bool thePicksBuild = pickBuild && *pickBuild == build;
    view::BuildPage page;
    page.build = displayCard(model, display, opgg::fullSkillOrder(build), {display.position});
    // All of these must hold, or the apply block stays unset. The detail pointer is tested before
    // it is dereferenced, so the order matters when it is null.
    if (model.gameflow().phase() == model::phases::champSelect && detail && isPickedChampion(model, *detail) &&
        thePicksBuild)
        page.apply = applySection(model);
    buildSections(model, page, display, build, detail, thePicksBuild);
    page.hard = counterList(model, Key::hardMatchups, build.counters);
    page.easy = counterList(model, Key::easyMatchups, build.easyMatchups);
    return page;
}

}  // namespace tovlin::shell
