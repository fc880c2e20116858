// What the command-line diagnostic tools share: plain lines on standard output, the League
// client found through its lockfile, and a run that ends the process with the tool's status.
#pragma once

#include "client/lcu_client.h"

#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

namespace tovlin::app {

inline const QString separator = QStringLiteral(" \u00B7 ");  // between the parts of a summary line
inline const QString clientNotRunning = QStringLiteral("League client not running");

// The text with control characters other than line feed and tab written as "\u001B" (four
// upper-case hex digits), so text from a peer cannot drive the terminal; everything else,
// letters of any script included, is unchanged.
[[nodiscard]] QString terminalText(const QString& text);

// Writes the text (through terminalText) and one newline to standard output in one write.
void printLine(const QString& text);

// The running client, or nothing after printing "League client not running".
[[nodiscard]] std::optional<client::LCUClient> clientOrSay();

// Runs the tool's body on the main thread's event loop and gives the exit status when it
// returns: 0, its failures being printed lines.
[[nodiscard]] int runTool(const std::function<QCoro::Task<>()>& body);
// The same for a body that gives the exit status itself.
[[nodiscard]] int runToolWithStatus(const std::function<QCoro::Task<int>()>& body);

}  // namespace tovlin::app
