// Panel steps, raise moments, the menu status line and the hero champion.
#include "model/tovlin_model.h"

namespace tovlin::model {

std::optional<RaiseMoment> TovlinModel::raiseMoment() const { return std::nullopt; }
std::optional<RaiseMoment> TovlinModel::takeRaise() { return std::nullopt; }
QString TovlinModel::menuStatusText() const { return QString(); }
std::optional<view::Step> TovlinModel::phaseStep() const { return view::stepForPhase(phase->toStdString()); }
bool TovlinModel::stepAvailable(view::Step) const { return false; }
std::optional<std::int64_t> TovlinModel::heroChampion() const { return std::nullopt; }
std::optional<QUrl> TovlinModel::heroArtURL() const { return std::nullopt; }
QString TovlinModel::phaseLabel() const { return QString(); }

}  // namespace tovlin::model
