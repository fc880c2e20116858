// `--events N`: listens to the League client's event socket for N seconds, then prints what
// came, grouped by kind of frame, with whether each payload decodes.
#pragma once

#include <QString>

#include <QCoroTask>

#include <cstdint>
#include <map>
#include <optional>

namespace tovlin::app {

inline const QString eventTopic = QStringLiteral("OnJsonApiEvent");

// The line a frame is counted under, or nothing for an event of a path that is not watched.
[[nodiscard]] std::optional<QString> frameLine(const QString& text);

struct ReceiveResult {
    std::map<QString, std::int64_t> lines;
    std::int64_t otherPaths = 0;
    QString endText;
};

// "handshake <status> · subprotocol: <p> · <end> · <n> events of other paths", then one line
// per frame kind in ascending order.
[[nodiscard]] QString eventsSummary(int handshakeStatus, const std::optional<QString>& subprotocol,
                                    const ReceiveResult& result);

// The exit status: 1 when the socket never opened, else 0.
[[nodiscard]] QCoro::Task<int> runEvents(std::int64_t seconds);

}  // namespace tovlin::app
