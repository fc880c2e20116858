// The recording section of the settings page: recording on or off, the resolution, the
// missing permission, the recordings and backup folders and the folder's size limit.
#pragma once

#include "view/view_state_settings.h"

#include <QString>

#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The path with the home folder written "~" when it lies inside it.
[[nodiscard]] QString shortPath(const QString& path, const QString& home);

[[nodiscard]] std::vector<view::SettingsPage::Row> recordingSettingsRows(const model::TovlinModel& model);

}  // namespace tovlin::shell
