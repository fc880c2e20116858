// The snapshots a "--serve" run writes, read as they come, and the commands sent to it.
#pragma once

#include "serve_process.h"

#include "foundation/json_record.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace tovlin::test {

class ServedSnapshots {
public:
    explicit ServedSnapshots(ServeProcess& serve) : m_serve(serve) {}

    // The first snapshot, the last one read included (an unchanged tree is not sent again),
    // for which `ok` holds; nothing within `within`.
    std::optional<json::Json> until(const std::function<bool(const json::Json&)>& ok,
                                    std::chrono::milliseconds within = std::chrono::seconds(30));
    // The same for one part: the first `part` of a snapshot that has it and for which `ok` holds.
    std::optional<json::Json> part(const std::string& part, const std::function<bool(const json::Json&)>& ok,
                                   std::chrono::milliseconds within = std::chrono::seconds(30));
    // Sends `command` again, every two seconds, until a snapshot shows it was taken (its page
    // may still be loading); the snapshot, or nothing within `within`.
    std::optional<json::Json> sendUntil(const json::Json& command, const std::function<bool(const json::Json&)>& ok,
                                        std::chrono::milliseconds within = std::chrono::seconds(60));
    [[nodiscard]] const std::optional<json::Json>& last() const { return m_last; }
    // The last snapshot's frame and the start of its pages, for failure messages.
    [[nodiscard]] std::string describe() const;

private:
    ServeProcess& m_serve;
    std::optional<json::Json> m_last;
};

// One command line: `fields` with "t":"command".
void sendCommand(ServeProcess& serve, json::Json fields);

}  // namespace tovlin::test
