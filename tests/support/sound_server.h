// A private PulseAudio server for tests: a null sink with a 440 Hz tone playing into it, so
// that its monitor is the desktop sound. This process talks to it (PULSE_SERVER) while it
// lives; stopped and forgotten when the object goes.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tovlin::test {

class SoundServer {
public:
    SoundServer();
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    [[nodiscard]] static bool installed();
    [[nodiscard]] bool running() const { return m_running; }
    [[nodiscard]] const QString& problem() const { return m_problem; }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QByteArray m_serverBefore;
    bool m_running = false;
    QString m_problem;
};

}  // namespace tovlin::test

// Skips the current test when PulseAudio is not installed; fails it when it does not start.
#define TOVLIN_NEED_SOUND_SERVER(server)                                                            \
    do {                                                                                          \
        if (!::tovlin::test::SoundServer::installed())                                            \
            GTEST_SKIP() << "pulseaudio is not installed (scripts/setup.sh installs it)";          \
        ASSERT_TRUE((server).running()) << (server).problem().toStdString();                      \
    } while (0)
