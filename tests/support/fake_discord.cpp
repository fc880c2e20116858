/*
 * Serves one client at a time over a Unix domain socket, on a thread of its own. The run() loop
 * polls a wake pipe, the listening socket and the current peer, and cuts the received bytes into
 * frames; handle() records each frame and answers it by the test's script or by default. The mutex
 * guards the record and the script, which the test's thread shares with the server's.
 */
#include "support/fake_discord.h"

#include "foundation/json_record.h"

#include <QThread>

#include <chrono>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tovlin::test {

void FakeDiscord::Peer::send(discord::Opcode op, const std::string& payload) { sendRaw(discord::encodeFrame(op, payload)); }

void FakeDiscord::Peer::sendRaw(const std::string& bytes) {
    // MSG_NOSIGNAL turns a write to a client that has hung up into an error; a SIGPIPE would end
    // the test process.
    if (m_fd >= 0) (void)::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void FakeDiscord::Peer::close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

FakeDiscord::FakeDiscord(const QString& folder, int n)
    : m_path(folder + (folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) +
             QStringLiteral("discord-ipc-") + QString::number(n)) {
    m_listen = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray p = m_path.toUtf8();
    // Copies at most one byte less than the field holds, so the zeroed address keeps its
    // terminator.
    std::memcpy(address.sun_path, p.constData(), std::min(sizeof(address.sun_path) - 1, static_cast<std::size_t>(p.size())));
    ::unlink(p.constData());
    ::bind(m_listen, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::listen(m_listen, 4);
    (void)::pipe(m_wake);
    // Started last, because run() uses the listener and the pipe from its first round.
    m_thread = std::thread([this] { run(); });
}

FakeDiscord::~FakeDiscord() {
    (void)::write(m_wake[1], "x", 1);
    // The byte in the pipe ends the loop; the descriptors are closed only after the thread has
    // stopped polling them.
    m_thread.join();
    ::close(m_listen);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
    ::unlink(m_path.toUtf8().constData());
}

void FakeDiscord::setOnFrame(std::function<bool(Peer&, const discord::Frame&)> handler) {
    std::lock_guard lock(m_mutex);
    m_onFrame = std::move(handler);
}

std::vector<discord::Frame> FakeDiscord::received() const {
    std::lock_guard lock(m_mutex);
    return m_received;
}

bool FakeDiscord::waitForFrames(std::size_t count, int timeoutMs) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (received().size() >= count) return true;
        QThread::msleep(5);
    }
    return false;
}

std::string FakeDiscord::ready() { return R"({"cmd":"DISPATCH","data":{"v":1},"evt":"READY","nonce":null})"; }

std::string FakeDiscord::replyTo(const discord::Frame& request) {
    const auto body = json::parse(request.payload);
    json::Json reply{{"cmd", "SET_ACTIVITY"}, {"evt", nullptr}, {"data", nullptr}};
    // A payload that is no JSON object, or has no nonce, gets a reply without one.
    if (body && body->is_object() && body->contains("nonce")) reply["nonce"] = (*body)["nonce"];
    return json::dump(reply);
}

std::string FakeDiscord::errorFor(const discord::Frame& request, int code) {
    const auto body = json::parse(request.payload);
    json::Json error{{"cmd", "SET_ACTIVITY"}, {"evt", "ERROR"}, {"data", {{"code", code}, {"message", "refused"}}}};
    if (body && body->is_object() && body->contains("nonce")) error["nonce"] = (*body)["nonce"];
    return json::dump(error);
}

void FakeDiscord::handle(Peer& peer, const discord::Frame& frame) {
    std::function<bool(Peer&, const discord::Frame&)> script;
    {
        std::lock_guard lock(m_mutex);
        // Recorded before any answer goes out, so a test that has seen the answer finds the frame
        // in received().
        m_received.push_back(frame);
        // Copied here and called after the lock is released, so a script may call received() or
        // setOnFrame() without deadlock.
        script = m_onFrame;
    }
    if (script && script(peer, frame)) return;
    if (frame.opcode == static_cast<std::uint32_t>(discord::Opcode::handshake))
        peer.send(discord::Opcode::frame, ready());
    else if (frame.opcode == static_cast<std::uint32_t>(discord::Opcode::frame))
        peer.send(discord::Opcode::frame, replyTo(frame));
}

void FakeDiscord::run() {
    Peer peer(-1);
    discord::Reader reader;
    for (;;) {
        pollfd fds[3] = {{m_wake[0], POLLIN, 0}, {m_listen, POLLIN, 0}, {peer.m_fd, POLLIN, 0}};
        const nfds_t count = peer.isOpen() ? 3 : 2;
        if (::poll(fds, count, 1000) < 0) continue;
        if (fds[0].revents) break;
        if (fds[1].revents & POLLIN) {
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd >= 0) {
                peer.close();
                peer.m_fd = fd;
                reader.clear();
            }
            // The poll results still describe the replaced peer, so poll again before reading.
            continue;
        }
        if (count == 3 && fds[2].revents) {
            char chunk[4096];
            const ssize_t n = ::recv(peer.m_fd, chunk, sizeof chunk, 0);
            if (n <= 0) {
                peer.close();
                continue;
            }
            reader.append(std::string_view(chunk, static_cast<std::size_t>(n)));
            try {
                // One chunk may hold several frames or only part of one; a script may also hang up
                // between two frames.
                while (auto frame = reader.next()) {
                    handle(peer, *frame);
                    if (!peer.isOpen()) break;
                }
            } catch (const discord::BadLength&) {
                // After a bad length the start of the next frame is unknown, so the connection
                // ends.
                peer.close();
            }
        }
    }
    peer.close();
}

}  // namespace tovlin::test
