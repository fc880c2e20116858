/*
 * Finds the video link of one ability combo in the build on screen. The open page decides which
 * build that is, the index is checked against the combos that count, and the stored address then
 * passes the shared link check. Each step that finds nothing ends the lookup with no link.
 */
#include "shell/builders/combo_video_link.h"

#include "model/champion_page.h"
#include "model/champion_tabs.h"
#include "model/navigation.h"
#include "model/pick_build.h"
#include "model/tovlin_model.h"
#include "shell/builders/snapshot_assembly.h"
#include "shell/builders/video_link.h"

#include <algorithm>

namespace tovlin::shell {

namespace {

constexpr int maxCombos = 5;

std::optional<model::BuildDisplay> shownDisplay(const model::TovlinModel& model) {
    if (model.navigation().page() == view::Page::champions) {
        // On the champions page the build tab must be open as well, otherwise an index could reach
        // combos the user does not see.
        if (!pageOffered(model, view::Page::champions) || model.championPage().tab() != model::championTabs::build)
            return std::nullopt;
        const auto build = model.championPage().championPageBuild();
        if (!build) return std::nullopt;
        return build->second;
    }
    if (!buildPageShown(model)) return std::nullopt;
    return model.pickBuild().pickBuildDisplay();
}

}  // namespace

std::optional<QUrl> comboVideoLink(const model::TovlinModel& model, int index) {
    const std::optional<model::BuildDisplay> display = shownDisplay(model);
    if (!display) return std::nullopt;
    const int count = std::min(maxCombos, static_cast<int>(display->combos.size()));
    // With seven combos count is 5, so index 4 is the last accepted one. The check also makes the
    // cast to an unsigned index below sound.
    if (index < 0 || index >= count) return std::nullopt;
    return checkedVideoURL(display->combos[static_cast<std::size_t>(index)].videoURL);
}

}  // namespace tovlin::shell
