#include "shell/builders/shown_sections.h"

#include "model/champion_page.h"
#include "model/pick_build.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/builders/build_step.h"
#include "shell/builders/snapshot_assembly.h"

namespace tovlin::shell {

bool buildShown(const model::TovlinModel& m) { return buildPageShown(m) && buildDisplayed(m); }

bool buildDetailWanted(const model::TovlinModel& m) {
    return (buildPageShown(m) || view::shownParts(presenceInput(m)).draft) && buildDisplayed(m);
}

bool buildHeaderShown(const model::TovlinModel& m) { return buildShown(m) && buildPagePick(m).has_value(); }

bool championPageShown(const model::TovlinModel& m) {
    if (!view::shownParts(presenceInput(m)).champions) return false;
    const std::optional<model::ChampionPageData>& page = m.championPage().loaded();
    return page && page->lang == m.settings().lang() && page->detail.has_value();
}

bool profileSearchShown(const model::TovlinModel& m) { return view::shownParts(presenceInput(m)).profile; }

}  // namespace tovlin::shell
