// A stand-in for the Discord desktop client: listens on "discord-ipc-N" in a folder, answers
// the handshake with READY and each request with its nonce, records every frame it receives.
// Tests script other answers through `onFrame`, which runs on the server's own thread.
#pragma once

#include "discord/discord_frames.h"

#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tovlin::test {

class FakeDiscord {
public:
    // The connected client, as the scripted answers see it.
    class Peer {
    public:
        explicit Peer(int fd) : m_fd(fd) {}
        void send(discord::Opcode op, const std::string& payload);
        void sendRaw(const std::string& bytes);  // bytes as they stand: split or doubled frames
        void close();                            // hang up
        [[nodiscard]] bool isOpen() const { return m_fd >= 0; }

    private:
        friend class FakeDiscord;
        int m_fd;
    };

    FakeDiscord(const QString& folder, int n = 0);
    ~FakeDiscord();
    FakeDiscord(const FakeDiscord&) = delete;
    FakeDiscord& operator=(const FakeDiscord&) = delete;

    // Replaces the default answers; return true when the frame was handled.
    void setOnFrame(std::function<bool(Peer&, const discord::Frame&)> handler);

    [[nodiscard]] std::vector<discord::Frame> received() const;
    // Waits (bounded) until `count` frames have arrived.
    bool waitForFrames(std::size_t count, int timeoutMs = 3000) const;
    [[nodiscard]] const QString& path() const { return m_path; }

    static std::string ready();
    static std::string replyTo(const discord::Frame& request);
    // An ERROR event about the request, with its nonce.
    static std::string errorFor(const discord::Frame& request, int code);

private:
    void run();
    void handle(Peer& peer, const discord::Frame& frame);

    QString m_path;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<discord::Frame> m_received;
    std::function<bool(Peer&, const discord::Frame&)> m_onFrame;
};

}  // namespace tovlin::test
