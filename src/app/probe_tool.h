// `--probe`: whether the running League client answers the two reads the program relies on.
#pragma once

#include "client/lcu_client.h"

#include <QString>

#include <QCoroTask>

namespace tovlin::app {

// "phase: <phase> · canAddCustomPage: <true|false>", "?" for a read that failed.
[[nodiscard]] QCoro::Task<QString> probeLine(client::LCUClient client);

// Prints the line, or "League client not running".
[[nodiscard]] QCoro::Task<> runProbe();

}  // namespace tovlin::app
