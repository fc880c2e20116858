// The step shown.
#include "model/tovlin_model.h"

namespace tovlin::model {

std::optional<view::Step> TovlinModel::shownStep() const {
    if (manualStep.get()) return manualStep.get();
    return phaseStep();
}

}  // namespace tovlin::model
