/*
 * Finds Discord's Unix socket and runs a blocking request-and-answer exchange over it. Connecting
 * sends the handshake and waits for the ready event; setting an activity sends a request with a
 * fresh nonce and waits for the answer carrying it, and both answer pings meanwhile. The
 * descriptor and the read buffer belong together: `reset` drops both, and every failed write or
 * wait ends there, so a link is either usable or fully closed. Neither is locked, hence the single
 * serial queue.
 */
#include "discord/discord_ipc.h"

#include <QDir>
#include <QUuid>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tovlin::discord {
namespace {

// Buffered frames are handed out without looking at the deadline, and one read can bring many
// small ones, so this count also bounds a wait.
constexpr int maxFramesPerWait = 64;
constexpr std::size_t readChunk = 4096;

QString withSlash(QString folder) {
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

// Splits the time-out into seconds and microseconds: 1500 ms becomes 1 s and 500000 µs. Zero would
// mean no time-out at all, and reads could then block forever.
void configure(int fd, std::chrono::milliseconds timeout) {
    timeval tv{};
    tv.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    tv.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
#ifdef SO_NOSIGPIPE
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
}

#ifdef MSG_NOSIGNAL
constexpr int sendFlags = MSG_NOSIGNAL;  // a closed peer gives EPIPE, never a signal
#else
constexpr int sendFlags = 0;
#endif

// Resumes after a partial send. A failure or time-out can leave half a frame in the stream, so
// after false the connection must be dropped, not written to again.
bool writeAll(int fd, std::string_view data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::send(fd, data.data() + done, data.size() - done, sendFlags);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool peerClosed(int fd) {
    char byte;
    // Peeking leaves the byte for the next real read, and the call returns at once despite the
    // socket's receive time-out. Zero bytes means the peer has shut down; waiting data counts as
    // open, and so does having nothing to read yet.
    const ssize_t n = ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n == 0) return true;
    if (n > 0) return false;
    return !(errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
}

std::string newNonce() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString(); }

}  // namespace

QStringList socketFolders() {
    QStringList folders;
#ifndef Q_OS_MACOS
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        folders << withSlash(runtime) << withSlash(runtime) + QStringLiteral("app/com.discordapp.Discord/")
                << withSlash(runtime) + QStringLiteral("snap.discord/");
    }
#endif
    const QString tmp = qEnvironmentVariable("TMPDIR");
    folders << withSlash(tmp.isEmpty() ? QDir::tempPath() : tmp);
    // Works on the slash-ended forms, so "/tmp" and "/tmp/" count as one folder; the first place
    // in the order is kept.
    folders.removeDuplicates();
    return folders;
}

std::optional<int> openSocket(const QString& folder) {
    for (int n = 0; n <= 9; ++n) {
        const QByteArray path = (folder + QStringLiteral("discord-ipc-") + QString::number(n)).toUtf8();
        sockaddr_un address{};
        // Counts UTF-8 bytes, not characters, and keeps one byte for the final zero, which the
        // zeroed address already holds. With a 108-byte sun_path, 107 bytes is the longest path
        // tried.
        if (static_cast<std::size_t>(path.size()) > sizeof(address.sun_path) - 1) continue;
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) continue;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        // The caller owns the returned descriptor and must close it.
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
        ::close(fd);
    }
    return std::nullopt;
}

std::optional<int> openAnySocket() {
    for (const QString& folder : socketFolders())
        if (auto fd = openSocket(folder)) return fd;
    return std::nullopt;
}

std::string setActivityRequest(const std::optional<Activity>& activity, std::int32_t pid, const std::string& nonce) {
    json::Json args = json::Json::object();
    args["pid"] = pid;
    args["activity"] = activity ? json::encode(*activity) : json::Json(nullptr);
    return json::dump(json::Json{{"cmd", "SET_ACTIVITY"}, {"args", args}, {"nonce", nonce}});
}

Link::Link(Opener open, std::chrono::milliseconds timeout) : m_open(std::move(open)), m_timeout(timeout) {}

Link::~Link() {
    m_queue.runAndWait([] {});  // an operation in flight still uses the socket and the buffer
    if (m_fd >= 0) ::close(m_fd);
}

// Can be called on a closed link. The buffer must go with the socket: half a frame left from the
// old connection would shift the framing of the next one.
void Link::reset() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_reader.clear();
}

void Link::close() { reset(); }

bool Link::write(Opcode op, std::string_view payload) { return writeAll(m_fd, encodeFrame(op, payload)); }

bool Link::answerPing(const Frame& ping) {
    if (write(Opcode::pong, ping.payload)) return true;
    reset();
    return false;
}

// Gives nothing alike for a bad length, a passed deadline, a read time-out or error, and a closed
// peer; the callers answer each by resetting. The deadline is only checked between reads, so a
// read begun just before it can still block for its own time-out, making a wait last nearly twice
// `m_timeout`.
std::optional<Frame> Link::readFrame(Deadline deadline) {
    for (;;) {
        try {
            if (auto frame = m_reader.next()) return frame;
        } catch (const BadLength&) {
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        char chunk[readChunk];
        const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
        if (n <= 0) return std::nullopt;
        m_reader.append(std::string_view(chunk, static_cast<std::size_t>(n)));
    }
}

bool Link::connect(const std::string& clientId) {
    reset();
    const auto fd = m_open();
    if (!fd) return false;
    // Set before the handshake, so that even the first write is bounded in time.
    configure(*fd, m_timeout);
    m_fd = *fd;
    if (!write(Opcode::handshake, json::dump(json::Json{{"v", 1}, {"client_id", clientId}}))) {
        reset();
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + m_timeout;
    for (int i = 0; i < maxFramesPerWait; ++i) {
        const auto frame = readFrame(deadline);
        if (!frame) break;
        const Incoming in = classify(*frame);
        switch (in.kind) {
        case Incoming::Kind::ready: return true;
        case Incoming::Kind::error:
        case Incoming::Kind::closed: reset(); return false;
        case Incoming::Kind::ping:
            if (!answerPing(*frame)) return false;
            break;
        default: break;
        }
    }
    reset();
    return false;
}

// `refused` leaves the connection open for another try, while `disconnected` means the socket is
// closed and `connect` must come first. Replies with another nonce are skipped, but they count
// towards the frame limit.
Link::Outcome Link::setActivity(const std::optional<Activity>& activity, std::int32_t pid) {
    if (m_fd < 0) return Outcome::disconnected;
    const std::string nonce = newNonce();
    if (!write(Opcode::frame, setActivityRequest(activity, pid, nonce))) {
        reset();
        return Outcome::disconnected;
    }
    const auto deadline = std::chrono::steady_clock::now() + m_timeout;
    for (int i = 0; i < maxFramesPerWait; ++i) {
        const auto frame = readFrame(deadline);
        if (!frame) break;
        const Incoming in = classify(*frame);
        switch (in.kind) {
        case Incoming::Kind::reply:
            if (in.nonce == nonce) return Outcome::sent;
            break;
        case Incoming::Kind::error:
            // An error about another request (a stale one) is not this request's answer.
            if (!in.nonce || in.nonce == nonce) return Outcome::refused;
            break;
        case Incoming::Kind::closed: reset(); return Outcome::disconnected;
        case Incoming::Kind::ping:
            if (!answerPing(*frame)) return Outcome::disconnected;
            break;
        default: break;
        }
    }
    // Without an answer the link is given up; a late one then cannot be met while waiting for a
    // later request.
    reset();
    return Outcome::disconnected;
}

void Link::clearAndClose() {
    // Does not wait for the answer, so closing costs at most the send; the link closes even if the
    // write fails.
    if (m_fd >= 0) (void)write(Opcode::frame, setActivityRequest(std::nullopt, static_cast<std::int32_t>(::getpid()), newNonce()));
    reset();
}

// Also false for a link that is not open. A lost peer is reset here, so `isOpen` agrees with the
// result afterwards.
bool Link::isAlive() {
    if (m_fd >= 0 && !peerClosed(m_fd)) return true;
    reset();
    return false;
}

}  // namespace tovlin::discord
