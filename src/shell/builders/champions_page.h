// The champions page: the champion browser always, and the page of the shown champion once
// its data are loaded in the settings' language, else a one-line hint in its place.
#pragma once

#include "view/view_state_champions.h"

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

[[nodiscard]] view::Champions championsPage(const model::TovlinModel& model);

}  // namespace tovlin::shell
