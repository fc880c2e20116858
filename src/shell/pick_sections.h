// The parts of the build page that depend on the pick once its build is shown: the build's
// detail sections, the lane matchup, the hard and easy matchups and the ally tips.
#pragma once

#include "league/build.h"
#include "view/view_state_build_page.h"

namespace tovlin::model {
class TovlinModel;
struct BuildDisplay;
}  // namespace tovlin::model

namespace tovlin::shell {

void pickSections(const model::TovlinModel& model, view::BuildPage& page, const model::BuildDisplay& display,
                  const league::Build& build);

}  // namespace tovlin::shell
