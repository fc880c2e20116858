// Runs a shell command on the model when the interface the shell shows would offer it.
#pragma once

#include "shell/commands/command.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// What one command gave the shell loop.
struct DispatchOutcome {
    // The refusal text (to log after "refused: "); none when the command ran or was started.
    std::optional<QString> refusal;
    // The lines to write, in order, each without its line feed: the error line of a refusal,
    // or the follow-up line of chooseFolder, loginLaunch and eraseAll.
    std::vector<std::string> lines;
};

class Dispatch {
public:
    // Checks the command against the model's present state and carries it out (or starts its
    // task); gives the refusal text otherwise. Changes nothing when it refuses. Never throws.
    [[nodiscard]] static std::optional<QString> execute(const Command& command, model::TovlinModel& model);

    using Execute = std::function<std::optional<QString>(const Command&, model::TovlinModel&)>;

    // execute (or the given stand-in), then what the line handler does with an accepted
    // command: the model's lastInput becomes now and the follow-up line is made. Logs nothing.
    [[nodiscard]] static DispatchOutcome run(const Command& command, model::TovlinModel& model);
    [[nodiscard]] static DispatchOutcome run(const Command& command, model::TovlinModel& model,
                                             const Execute& execute);
};

}  // namespace tovlin::shell
