// Match reset: a new match, and the step chosen by hand goes with the old one.
#include "model/tovlin_model.h"

#include "model/champ_select.h"
#include "model/navigation.h"

namespace tovlin::model {

void TovlinModel::resetMatch() {
    m_champSelect->replaceMatch();
    m_navigation->setManualStep(std::nullopt);
}

}  // namespace tovlin::model
