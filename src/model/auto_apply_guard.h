// When the champion-select sync writes the player's build into the client by itself: only
// after the player locked in with auto-apply on, and never the same build twice.
#pragma once

#include "client/champ_select_snapshot.h"
#include "league/build.h"
#include "model/model_types.h"

#include <optional>

namespace tovlin::model {

struct AutoApplyInputs {
    bool loadStarted = false;  // this very sync started the pick's build load
    bool autoApply = false;    // the setting
    std::optional<client::MyPick> pick;
    ApplyState applyState;
    bool applyRunning = false;
    std::optional<league::Build> build;
    std::optional<league::Build> autoApplied;  // the build last applied by itself in this match
    bool loading = false;
    bool editedRunesInvalid = false;
    bool hasEditedRunePage = false;
};

// True when the build is to be applied now; once a build went in by itself, a later one goes
// in only while the player has no edited rune page for the pick.
[[nodiscard]] bool autoApplyDue(const AutoApplyInputs& in);

}  // namespace tovlin::model
