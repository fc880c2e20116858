// The program's diagnostic log: one time-stamped line per call, written by one worker thread.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tovlin {

// Stamps the message with the current UTC time and queues it for the log file; never waits
// for the disk and never fails. Line breaks and other control characters in the message are
// escaped ("\n", "\r", "\t", "\x1b", "\u0085", "\u2028"), so outside text cannot forge extra
// lines or steer a terminal that shows the log.
void log(std::string_view message);
void log(const QString& message);
inline void log(const char* message) { log(std::string_view(message)); }

// Empties the log file and deletes its rotated copy, in queue order with the lines.
void clearLog();

namespace logging {

inline constexpr std::uint64_t sizeLimit = 10'000'000;

// Whether a process started with these arguments writes the log file. The windowed
// application, the shell child and the diagnostic tools do; the headless server ("--serve")
// and a run with a known preview scene (`previewScene`) do not.
[[nodiscard]] bool fileLoggingWanted(const QStringList& arguments, bool previewScene);

// Decided once at start-up; until then nothing is written to the file.
void setFileLogging(bool on);
[[nodiscard]] bool fileLogging();

// "tovlin.log" in the program's logs folder, and its rotated copy "tovlin.1.log".
[[nodiscard]] QString logFilePath();
[[nodiscard]] QString rotatedPath(const QString& logFile);

// Appends one line to `file`, first rotating a file larger than `limit`; failures are swallowed.
void appendToLog(std::string_view line, const QString& file, std::uint64_t limit);

// "2026-01-02T03:04:05.678Z"
[[nodiscard]] std::string timeStamp();
[[nodiscard]] std::string escapeMessage(std::string_view message);

// Blocks until every queued job has been written (tests and process exit).
void flush();

// Receives every stamped line as well, whether or not the file is written (tests).
using Sink = std::function<void(const std::string& line)>;
void setSink(Sink sink);

}  // namespace logging
}  // namespace tovlin
