// The frame around every page: phase, pages and steps, language and skin, the shell's own
// labels, the tray menu, chips and notices, and the single values of the moment.
#pragma once

#include "foundation/lang.h"
#include "settings/settings_types.h"
#include "view/view_state_shell.h"

#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The menu's entries for the in-game mode, in menu order (the native menu bar shows the same).
[[nodiscard]] std::vector<view::MenuEntry> menuEntries(settings::InGameMode mode);

// The texts of the shell's own chrome: always 44 entries, in their fixed order.
[[nodiscard]] std::vector<view::Labeled> shellLabels(Lang lang);
// The labels the native views read beside those (the locked caption, the bans' title, the
// short lane names); never on the wire.
[[nodiscard]] std::vector<view::Labeled> nativeLabels(Lang lang);
[[nodiscard]] std::vector<view::Labeled> pageTabs(Lang lang);
[[nodiscard]] std::vector<view::Labeled> stepTabs(Lang lang);

[[nodiscard]] view::Shell shellFrame(const model::TovlinModel& model);

}  // namespace tovlin::shell
