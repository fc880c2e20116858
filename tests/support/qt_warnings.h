// Qt's and QML's warnings as test failures: while installed, every warning, critical or fatal
// message is kept (and still printed); each test that printed one fails at its end, naming it.
#pragma once

#include <QString>
#include <QStringList>

namespace tovlin::test {

// Installs the message handler and the listener that fails the tests; once, before the tests run.
void failTestsOnQtWarnings();

// The warnings printed since the last call (or the test's start), taken off the test's account:
// a caller that reports them itself, with a place, takes them.
[[nodiscard]] QStringList takeQtWarnings();

}  // namespace tovlin::test
