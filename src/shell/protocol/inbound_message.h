// One accepted shell line: a command or one of the shell's reports.
#pragma once

#include "shell/commands/command.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace tovlin::shell {

// An answer to a request under an id (this program sends none, so each is refused).
struct HttpAnswer {
    std::int64_t id = 0;
    std::optional<std::int64_t> status;
    std::optional<QString> body, error;
    bool operator==(const HttpAnswer&) const = default;
};
// The shell's word on whether the League client runs (never used here, so refused).
struct ClientReport {
    bool running = false;
    bool operator==(const ClientReport&) const = default;
};
// The shell's answer to a folder request: "record" or "backup", and the folder chosen.
struct FolderAnswer {
    QString role;
    std::optional<QString> path;
    bool operator==(const FolderAnswer&) const = default;
};
// The state of the start-at-login registration.
struct LoginReport {
    QString state;
    bool operator==(const LoginReport&) const = default;
};

using Inbound = std::variant<Command, HttpAnswer, ClientReport, FolderAnswer, LoginReport>;

// Decodes one line by its `t`; throws BadMessage with the refusal's reason.
[[nodiscard]] Inbound decodeInbound(std::string_view line);

// The whole check of a line taken from the queue: nothing for an empty line (ignored),
// "line too long" for the marker or a line over the size limit, else decodeInbound.
[[nodiscard]] std::optional<Inbound> acceptLine(std::string_view line);

// The refusal texts for the two kinds that are always refused.
[[nodiscard]] QString refusalOf(const HttpAnswer& answer);
[[nodiscard]] QString refusalOf(const ClientReport& report);

}  // namespace tovlin::shell
