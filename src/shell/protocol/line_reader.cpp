/*
 * Reads a descriptor in chunks, joins the pieces of each line in a buffer and pushes the repaired
 * text to the queue. A line that outgrows the cap switches to skipping until its line feed, which
 * bounds the memory a line can take here. The UTF-8 helpers work on one sequence at a time:
 * validSequence measures a good one, invalidSubpart tells how far to move past a bad one.
 */
#include "shell/protocol/line_reader.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace tovlin::shell {
namespace {

// What a lead byte starts: the sequence's length and the range of its second byte; length 0
// for a byte that starts no multi-byte sequence.
struct Lead {
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

Lead leadOf(unsigned char c) {
    Lead lead;
    // C0 and C1 could only start overlong forms, so they get length 0 like stray continuation
    // bytes.
    if (c >= 0xC2 && c <= 0xDF) {
        lead.length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        lead.length = 3;
        // The narrowed second byte rules out overlong forms after E0 and F0, surrogates after ED,
        // and code points above U+10FFFF after F4.
        if (c == 0xE0) lead.low = 0xA0;
        if (c == 0xED) lead.high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        lead.length = 4;
        if (c == 0xF0) lead.low = 0x90;
        if (c == 0xF4) lead.high = 0x8F;
    }
    return lead;
}

// The length of the valid UTF-8 sequence at the start of `s`, or 0 when it is not one.
std::size_t validSequence(const unsigned char* s, std::size_t n) {
    if (s[0] < 0x80) return 1;
    const Lead lead = leadOf(s[0]);
    // A sequence cut off by the end of the text is invalid too; this test also keeps the reads
    // below within n.
    if (lead.length == 0 || n < lead.length) return 0;
    if (s[1] < lead.low || s[1] > lead.high) return 0;
    for (std::size_t i = 2; i < lead.length; ++i)
        if (s[i] < 0x80 || s[i] > 0xBF) return 0;
    return lead.length;
}

// The length of the longest prefix of a valid sequence (one maximal subpart), at least 1.
std::size_t invalidSubpart(const unsigned char* s, std::size_t n) {
    const Lead lead = leadOf(s[0]);
    if (lead.length == 0) return 1;
    std::size_t i = 1;
    // For E2 82 41 this gives 2: the cut sequence becomes one U+FFFD and the 41 is kept as a
    // letter.
    if (i < n && i < lead.length && s[i] >= lead.low && s[i] <= lead.high) {
        ++i;
        while (i < n && i < lead.length && s[i] >= 0x80 && s[i] <= 0xBF) ++i;
    }
    return i;
}

void pushLine(LineQueue& queue, std::string& buffer, bool& open) {
    // A line of just a carriage return becomes empty and is still pushed.
    if (!buffer.empty() && buffer.back() == '\r') buffer.pop_back();
    open = queue.push(repairedUtf8(buffer));
    buffer.clear();
}

}  // namespace

std::string repairedUtf8(std::string_view bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    // Most lines are valid: find the first fault before copying anything.
    while (i < n) {
        const std::size_t length = validSequence(s + i, n - i);
        if (length == 0) break;
        i += length;
    }
    if (i == n) return std::string(bytes);
    std::string out;
    out.reserve(n + 16);
    out.append(bytes.data(), i);
    while (i < n) {
        const std::size_t length = validSequence(s + i, n - i);
        if (length > 0) {
            out.append(bytes.data() + i, length);
            i += length;
        } else {
            out.append("\xEF\xBF\xBD");
            // At least one byte is passed each time, so the loop ends.
            i += invalidSubpart(s + i, n - i);
        }
    }
    return out;
}

void readLines(int fd, LineQueue& queue, std::size_t lineCap) {
    std::string buffer;
    bool skipping = false;
    bool open = true;
    char chunk[65536];
    while (open) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        // A signal interrupted the read before any data came; this is not the end of input.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        const char* p = chunk;
        const char* end = chunk + got;
        while (p < end && open) {
            const char* feed = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            const char* stop = feed ? feed : end;
            if (!skipping) {
                const std::size_t take = static_cast<std::size_t>(stop - p);
                // The test comes before the append, so the buffer never exceeds the cap. With a
                // cap of 10 and 8 bytes held, 2 more fit and 3 start skipping.
                if (buffer.size() + take > lineCap) {
                    buffer.clear();
                    // clear alone would keep the large allocation.
                    buffer.shrink_to_fit();
                    skipping = true;
                } else {
                    buffer.append(p, take);
                }
            }
            // The line goes on in the next chunk; the buffer and `skipping` carry its state over.
            if (!feed) break;
            if (skipping) {
                skipping = false;
                open = queue.push(std::string(tooLongMarker));
            } else {
                pushLine(queue, buffer, open);
            }
            p = feed + 1;
        }
    }
    if (open) {
        // The input ended inside an overlong line, which still gets its marker.
        if (skipping) (void)queue.push(std::string(tooLongMarker));
        else if (!buffer.empty()) pushLine(queue, buffer, open);
    }
    // Reached on every way out of the loop, so a consumer waiting in pop wakes up.
    queue.finish();
}

void startReadingLines(int fd, LineQueue& queue) {
    // The thread holds a reference and is never joined, so the queue must outlive the reading.
    std::thread([fd, &queue] { readLines(fd, queue); }).detach();
}

}  // namespace tovlin::shell
