// Recording notices: the size limit, the unusable folder, screen-capture access.
#include "model/tovlin_model.h"

namespace tovlin::model {

void TovlinModel::checkRecordLimit() {}
void TovlinModel::checkRecordFolder() {}
void TovlinModel::refreshRecordingAccess() {}
std::optional<QString> TovlinModel::recordingBlockedText() const { return std::nullopt; }
QCoro::Task<> TovlinModel::measureRecordings() { co_return; }

}  // namespace tovlin::model
