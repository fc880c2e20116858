/*
 * Reads the static caseName of whichever alternative the command holds, so every command type must
 * declare one.
 */
#include "shell/commands/command.h"

namespace tovlin::shell {

QString commandName(const Command& command) {
    return std::visit(
        [](const auto& c) {
            const std::string_view caseName = std::decay_t<decltype(c)>::caseName;
            return QString::fromLatin1(caseName.data(), static_cast<qsizetype>(caseName.size()));
        },
        command);
}

}  // namespace tovlin::shell
