// Records of the profile, matches, champions, coach and summary pages that this tree carries.
// The fields of the profile and champions pages come with them; until then each is an empty
// record, written as {}.
#pragma once

#include "foundation/json_record.h"
#include "view/view_state_band.h"
#include "view/view_state_coach.h"
#include "view/view_state_match_row.h"
#include "view/view_state_summary.h"

namespace tovlin::view {

#define TOVLIN_VIEW_EMPTY_RECORD_(Name)                       \
    struct Name {                                             \
        template <class Self, class V>                        \
        static void visitFields(Self&, V&&) {}                \
        bool operator==(const Name&) const = default;         \
    }

TOVLIN_VIEW_EMPTY_RECORD_(ProfilePage);
TOVLIN_VIEW_EMPTY_RECORD_(Champions);

#undef TOVLIN_VIEW_EMPTY_RECORD_

}  // namespace tovlin::view
