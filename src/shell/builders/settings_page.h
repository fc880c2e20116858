// The settings page: its groups, the sections of rows, about and the erase block.
#pragma once

#include "foundation/lang.h"
#include "view/view_state_settings.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}
namespace tovlin::settings {
class AppSettings;
}

namespace tovlin::shell {

// The 24 on/off setting keys, in their fixed order; the setting command of the shell accepts
// these and no other.
[[nodiscard]] const std::vector<std::string>& toggleSettingKeys();
// The current value of the on/off setting named by `key`; none for any other key.
[[nodiscard]] std::optional<bool> toggleValue(const settings::AppSettings& settings, std::string_view key);

// "N games · size" of the kept games.
[[nodiscard]] QString storedDataText(std::int64_t games, std::int64_t bytes, Lang lang);
[[nodiscard]] QString eraseQuestionText(const model::TovlinModel& model);

// Whether the coach's choices hold the on-device model: with the native parts, where the
// platform has one (or an on-device writer was put in place).
[[nodiscard]] bool onDeviceCoachOffered(const model::TovlinModel& model);

[[nodiscard]] std::vector<view::SettingsPage::Row> loginRows(const model::TovlinModel& model);
// The groups in their order, each with its title.
[[nodiscard]] std::vector<view::Labeled> settingsGroups(Lang lang);
[[nodiscard]] view::SettingsPage settingsPage(const model::TovlinModel& model);

}  // namespace tovlin::shell
