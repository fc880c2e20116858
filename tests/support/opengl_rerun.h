// One case of this test program run again on a private X display, drawn through OpenGL (Mesa's
// software rasteriser under Xvfb), for what only the OpenGL renderer shows.
#pragma once

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tovlin::test {

struct OpenGlRerun {
    // Why the case could not run there (no Xvfb, no OpenGL, skipped inside); empty when it ran.
    std::string skipped;
    // A display that would not start, or a run that did not end in time: the case fails.
    std::string failed;
    bool passed = false;
    QByteArray output;
};

// Runs the one case `filter` on a display of `screen` ("WIDTHxHEIGHTxDEPTH") with `marker` set in
// its environment (the case checks it, and the calling case skips under it), plus `extra`.
[[nodiscard]] OpenGlRerun rerunUnderOpenGl(const char* marker, const QString& filter, const QString& screen,
                                           const std::map<QString, QString>& extra, int timeoutMs);

}  // namespace tovlin::test

// The calling case's verdict on such a run: skipped where the case could not run there (no
// OpenGL, say; the run under the software renderer still checks it), failed unless it passed.
#define TOVLIN_EXPECT_RERUN_PASSED(run)                                  \
    do {                                                                \
        if (!(run).skipped.empty()) GTEST_SKIP() << (run).skipped;      \
        ASSERT_EQ((run).failed, "") << (run).output.toStdString();     \
        EXPECT_TRUE((run).passed) << (run).output.toStdString();        \
    } while (false)
