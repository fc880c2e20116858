/*
 * Each condition in turn can refuse the apply; builds are compared by every field, so a changed
 * games count makes another build.
 */
#include "model/auto_apply_guard.h"

namespace tovlin::model {

bool autoApplyDue(const AutoApplyInputs& in) {
    if (!in.pick || in.loadStarted || !in.autoApply || !in.pick->locked) return false;
    if (!in.applyState.is(ApplyState::Kind::idle) || in.applyRunning) return false;
    if (!in.build || in.build == in.autoApplied || in.loading || in.editedRunesInvalid) return false;
    return !(in.autoApplied && in.hasEditedRunePage);
}

}  // namespace tovlin::model
