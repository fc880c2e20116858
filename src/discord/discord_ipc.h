// The client side of the Discord desktop client's local IPC socket: connect with the
// handshake, set or clear the activity, liveness. Every operation blocks with short time-outs
// and must run on the link's own serial queue (`queue()`), never on the main thread.
#pragma once

#include "discord/discord_activity.h"
#include "discord/discord_frames.h"
#include "foundation/serial_queue.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

namespace tovlin::discord {

// Folders where Discord may listen, each ending in "/": on Linux $XDG_RUNTIME_DIR and its
// flatpak and snap sub-folders, then $TMPDIR (or the system's temporary folder).
[[nodiscard]] QStringList socketFolders();

// Connects to the first of "discord-ipc-0" … "discord-ipc-9" in `folder` that answers.
[[nodiscard]] std::optional<int> openSocket(const QString& folder);

// Tries every folder of socketFolders() in order.
[[nodiscard]] std::optional<int> openAnySocket();

class Link {
public:
    enum class Outcome { sent, refused, disconnected };
    using Opener = std::function<std::optional<int>()>;

    Link(Opener open, std::chrono::milliseconds timeout);
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    [[nodiscard]] SerialQueue& queue() { return m_queue; }

    bool connect(const std::string& clientId);
    Outcome setActivity(const std::optional<Activity>& activity, std::int32_t pid);
    void clearAndClose();
    void close();
    bool isAlive();

    [[nodiscard]] bool isOpen() const { return m_fd >= 0; }
    [[nodiscard]] std::size_t buffered() const { return m_reader.buffered(); }

private:
    using Deadline = std::chrono::steady_clock::time_point;
    std::optional<Frame> readFrame(Deadline deadline);
    bool write(Opcode op, std::string_view payload);
    // A pong with the ping's bytes; on failure the link is reset.
    bool answerPing(const Frame& ping);
    void reset();

    SerialQueue m_queue;
    Opener m_open;
    std::chrono::milliseconds m_timeout;
    int m_fd = -1;
    Reader m_reader;
};

// The SET_ACTIVITY request; an absent activity is written as null, which clears it.
[[nodiscard]] std::string setActivityRequest(const std::optional<Activity>& activity, std::int32_t pid,
                                             const std::string& nonce);

}  // namespace tovlin::discord
