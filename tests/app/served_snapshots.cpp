/*
 * Picks the snapshots out of a run's output lines and waits for one that meets a condition. The
 * reading happens in until(), which also keeps the newest snapshot in m_last; part() and
 * sendUntil() build on it, and describe() prints what it kept. Lines are consumed as they are
 * read, so a snapshot passed over cannot be found by a later call.
 */
#include "served_snapshots.h"

namespace tovlin::test {

using json::Json;

std::optional<Json> ServedSnapshots::until(const std::function<bool(const Json&)>& ok, std::chrono::milliseconds within) {
    if (m_last && ok(*m_last)) return m_last;
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < deadline) {
        // Waits in slices of a second, so a silent run still gets its deadline checked.
        const auto line = m_serve.nextLine(std::chrono::seconds(1));
        if (!line) continue;
        const auto value = json::parse(line->toStdString());
        if (!value || !value->is_object() || value->value("t", "") != "snapshot") continue;
        // Kept even when `ok` refuses it, so describe() shows the newest state after a timeout.
        m_last = value->at("snapshot");
        if (ok(*m_last)) return m_last;
    }
    return std::nullopt;
}

std::optional<Json> ServedSnapshots::part(const std::string& part, const std::function<bool(const Json&)>& ok,
                                          std::chrono::milliseconds within) {
    const auto found = until([&](const Json& s) { return s.contains(part) && ok(s.at(part)); }, within);
    if (!found) return std::nullopt;
    return found->at(part);
}

std::optional<Json> ServedSnapshots::sendUntil(const Json& command, const std::function<bool(const Json&)>& ok,
                                               std::chrono::milliseconds within) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < deadline) {
        // Sent before looking, so the command goes out even if the last snapshot already satisfies
        // `ok`.
        sendCommand(m_serve, command);
        if (auto seen = until(ok, std::chrono::seconds(2))) return seen;
    }
    return std::nullopt;
}

std::string ServedSnapshots::describe() const {
    if (!m_last) return "none";
    Json frame = m_last->value("shell", Json::object());
    frame.erase("labels");
    Json pages = *m_last;
    pages.erase("shell");
    return frame.dump().substr(0, 1500) + " / " + pages.dump().substr(0, 1000);
}

void sendCommand(ServeProcess& serve, Json fields) {
    fields["t"] = "command";
    serve.writeLine(QByteArray::fromStdString(fields.dump()));
}

}  // namespace tovlin::test
