// Write guards between the steps of a client write, and the rune editor's tree choice.
#include "model/tovlin_model.h"

namespace tovlin::model {

void TovlinModel::chooseRuneStyle(bool, std::int64_t) {}
std::optional<gamedata::RunePage> TovlinModel::editedRunePage() const { return std::nullopt; }
bool TovlinModel::editedRunesInvalid() const { return false; }
QCoro::Task<bool> TovlinModel::champSelectStillOn(client::LCUClient) { co_return false; }
QCoro::Task<bool> TovlinModel::swiftplayStillOn(client::LCUClient, QString) { co_return false; }

}  // namespace tovlin::model
