/*
 * Finds the client by trying the candidate lockfiles in order and taking port and password from
 * the first that parses and whose process counts as alive. Each step passes an empty result up, so
 * a missing or malformed file just moves the search on to the next path.
 */
#include "client/lockfile.h"

#include "client/lcu_client.h"
#include "foundation/log.h"
#include "foundation/regular_file.h"

#include <QStringDecoder>

#include <limits>
#include <mutex>

namespace tovlin::client {

namespace {

// An optional sign and one or more decimal digits, within [lo, hi].
std::optional<std::int64_t> decimal(const QString& text, std::int64_t lo, std::int64_t hi) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == text.size()) return std::nullopt;
    // Accumulated as a negative number so the smallest value fits.
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        const int digit = c - u'0';
        // Tests before multiplying, as signed overflow is undefined. With value
        // -922337203685477580, digit 8 gives the limit -922337203685477580 and passes, reaching
        // exactly the minimum; digit 9 gives -922337203685477579 and is refused.
        if (value < (std::numeric_limits<std::int64_t>::min() + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        // The minimum has no positive counterpart in 64 bits, so "9223372036854775808" without a
        // minus ends here.
        if (value == std::numeric_limits<std::int64_t>::min()) return std::nullopt;
        value = -value;
    }
    if (value < lo || value > hi) return std::nullopt;
    return value;
}

// Discovery is polled: a file that stays wrong is logged once, not on every poll.
void sayOnce(const QString& line) {
    static std::mutex mutex;
    static QString last;
    const std::lock_guard lock(mutex);
    if (line == last) return;
    last = line;
    log(line);
}

}  // namespace

std::optional<Lockfile> parseLockfile(const QString& text) {
    // Empty fields vanish before the count: "a:12:2999:pw:https" has five pieces and gives pid 12,
    // port 2999 and password "pw", while "a:12:2999::https" has four and is refused.
    const QStringList pieces = text.trimmed().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (pieces.size() <= 4) return std::nullopt;
    const auto pid = decimal(pieces[1], std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    if (!pid) return std::nullopt;
    const auto port = decimal(pieces[2], 1, 65535);
    if (!port) return std::nullopt;
    return Lockfile{static_cast<std::int32_t>(*pid), static_cast<int>(*port), pieces[3]};
}

std::optional<Lockfile> readLockfile(const QString& path) {
    const auto read = files::readRegularFile(path, {.maxBytes = lockfileSizeLimit});
    if (!read.bytes) {
        if (read.failure != files::ReadFailure::missing)
            sayOnce(QStringLiteral("lockfile: ") + path + QStringLiteral(": ") + read.message + QStringLiteral(", no client read from it"));
        return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(*read.bytes);
    // Invalid bytes become replacement characters instead of stopping the decoder, so the flag has
    // to be read after decoding.
    if (decoder.hasError()) return std::nullopt;
    return parseLockfile(text);
}

std::optional<LCUClient> LCUClient::discover() {
    for (const QString& path : lockfileCandidates()) {
        const auto lockfile = readLockfile(path);
        if (!lockfile) continue;
        if (!lockfileProcessAlive(lockfile->pid)) continue;
        return LCUClient{lockfile->port, lockfile->password, leagueTimeout, defaultTransport};
    }
    return std::nullopt;
}

}  // namespace tovlin::client
