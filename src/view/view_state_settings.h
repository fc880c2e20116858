// The settings page as data: sections of rows, about, erase-all-data (the groups are the shell's).
#pragma once

#include "view/view_state_common.h"

namespace tovlin::view {

struct SettingsPage {
    struct Stepper {
        std::int64_t value = 0;
        std::int64_t min = 0;
        std::int64_t max = 0;
        std::int64_t step = 0;
        TOVLIN_RECORD(value, min, max, step)
        bool operator==(const Stepper&) const = default;
    };

    struct Action {
        std::string key;
        std::string title;
        bool enabled = false;
        TOVLIN_RECORD(key, title, enabled)
        bool operator==(const Action&) const = default;
    };

    // One setting; the fields that are set tell the shell which control to draw.
    struct Row {
        std::string key;
        std::string title;
        std::optional<std::string> hint;
        std::optional<bool> on;
        std::optional<std::string> value;
        std::optional<std::vector<Labeled>> options;
        std::optional<std::string> text;
        std::optional<std::string> button;
        std::optional<Stepper> number;
        std::optional<std::vector<Action>> actions;
        OnlyTrue alert;
        std::optional<std::string> symbol;  // drawn before the hint
        OnlyTrue menu;  // the choice as a pop-up menu, whatever its number of options
        std::optional<bool> disabled;
        std::optional<std::string> sub;  // the label's second line, beside the control
        OnlyTrue inlineActions;  // the actions on the title's line, after the value
        OnlyTrue hintFirst;  // the hint above the actions' line, not under it
        TOVLIN_RECORD(key, title, hint, on, value, options, text, button, number, actions, alert, symbol, menu, disabled,
                      sub, inlineActions, hintFirst)
        bool operator==(const Row&) const = default;
    };

    struct Section {
        std::optional<std::string> title;
        std::vector<Row> rows;
        std::string group;
        TOVLIN_RECORD(title, rows, group)
        bool operator==(const Section&) const = default;
    };

    struct Erase {
        std::string title;
        std::string stored;
        std::string storedValue;
        std::string button;
        std::string hint;
        std::string ask;
        std::string body;
        std::string confirm;
        std::string cancel;
        bool enabled = false;
        std::optional<std::string> failed;
        TOVLIN_RECORD(title, stored, storedValue, button, hint, ask, body, confirm, cancel, enabled, failed)
        bool operator==(const Erase&) const = default;
    };

    std::string title;
    std::vector<Section> sections;
    std::string aboutTitle;
    std::string about;
    std::string disclaimer;
    std::optional<Erase> erase;  // none where nothing is kept
    std::optional<std::string> notices;
    TOVLIN_RECORD(title, sections, aboutTitle, about, disclaimer, erase, notices)
    bool operator==(const SettingsPage&) const = default;
};

}  // namespace tovlin::view
