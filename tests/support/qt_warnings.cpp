#include "support/qt_warnings.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <mutex>

namespace tovlin::test {
namespace {

std::mutex kept;
QStringList warnings;
QtMessageHandler printer = nullptr;

// What the test machine itself prints, not the views: no sound server, no GPU, and a test's own
// temporary folder left with read-only files.
bool fromTheMachine(const QString& message) {
    static const char* const machine[] = {"PulseAudioService: pa_context_connect() failed",
                                          "No RHI backend. Using CPU conversion.",
                                          "QTemporaryDir: Unable to remove"};
    return std::any_of(std::begin(machine), std::end(machine),
                       [&](const char* text) { return message.contains(QLatin1String(text)); });
}

void keep(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) && !fromTheMachine(message)) {
        std::lock_guard lock(kept);
        warnings.push_back(message);
    }
    if (printer) printer(type, context, message);
}

// The failure it adds at a test's end is the test's.
class WarningsFail : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { (void)takeQtWarnings(); }
    void OnTestEnd(const testing::TestInfo&) override {
        const QStringList left = takeQtWarnings();
        for (const QString& warning : left) ADD_FAILURE() << "Qt warning: " << warning.toStdString();
    }
};

}  // namespace

void failTestsOnQtWarnings() {
    printer = qInstallMessageHandler(keep);
    // The end of a test reaches the listeners in reverse: this one before the result printer.
    testing::UnitTest::GetInstance()->listeners().Append(new WarningsFail);
}

QStringList takeQtWarnings() {
    std::lock_guard lock(kept);
    QStringList out;
    out.swap(warnings);
    return out;
}

}  // namespace tovlin::test
