// Cuts the shell's input into lines on a thread of its own.
#pragma once

#include "shell/protocol/line_queue.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <thread>

namespace tovlin::shell {

// The longest line read, in bytes before its line feed; a line of exactly this size is read.
inline constexpr std::size_t maxLineBytes = 33'554'432;

// Queued in place of a line that was too long: a real line never holds a line feed.
inline constexpr std::string_view tooLongMarker = "\n";

// The text with every invalid UTF-8 sequence replaced by U+FFFD.
[[nodiscard]] std::string repairedUtf8(std::string_view bytes);

// Reads the descriptor until end of input (a read error counts as the end) and pushes one
// element per line: without its line feed, one trailing carriage return cut, UTF-8 repaired;
// a line over maxLineBytes is skipped without being kept and pushed as the marker. A partial
// last line is pushed too. Finishes the queue at the end. Returns early when the queue is
// closed.
void readLines(int fd, LineQueue& queue, std::size_t lineCap = maxLineBytes);

// Starts readLines on a detached thread.
void startReadingLines(int fd, LineQueue& queue);

}  // namespace tovlin::shell
