// A private X server for tests: Xvfb on a display number it picks itself, so that parallel
// tests never share one. Stopped when the object goes.
#pragma once

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace tovlin::test {

class VirtualDisplay {
public:
    // `screen` as Xvfb takes it: "WIDTHxHEIGHTxDEPTH".
    explicit VirtualDisplay(const QString& screen = QStringLiteral("1280x720x24"));
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Whether the Xvfb program is installed at all (tests skip without it).
    [[nodiscard]] static bool installed();
    [[nodiscard]] bool running() const { return !m_name.isEmpty(); }
    // ":N", the value for DISPLAY.
    [[nodiscard]] const QString& name() const { return m_name; }
    // The Xvfb process (for measuring the server's share of a capture).
    [[nodiscard]] qint64 processId() const { return m_process.processId(); }
    // Why it does not run.
    [[nodiscard]] const QString& problem() const { return m_problem; }

private:
    QProcess m_process;
    QString m_name;
    QString m_problem;
};

}  // namespace tovlin::test

// Skips the current test when Xvfb is not installed; fails it when Xvfb does not start.
#define TOVLIN_NEED_VIRTUAL_DISPLAY(display)                                                        \
    do {                                                                                          \
        if (!::tovlin::test::VirtualDisplay::installed())                                         \
            GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it)";                \
        ASSERT_TRUE((display).running()) << (display).problem().toStdString();                    \
    } while (0)
