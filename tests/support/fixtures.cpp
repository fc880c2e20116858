/*
 * Resolves relative names against two folders fixed at compile time by macros, which must be
 * string literals, and reads whole files from them.
 */
#include "support/fixtures.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tovlin::test {

QString fixturePath(const QString& relative) {
    return QStringLiteral(TOVLIN_FIXTURES_DIR) + QLatin1Char('/') + relative;
}

QByteArray fixture(const QString& relative) {
    QFile f(fixturePath(relative));
    if (!f.open(QIODevice::ReadOnly)) {
        // ADD_FAILURE marks the test as failed without stopping it, so the caller carries on with
        // empty bytes.
        ADD_FAILURE() << "missing fixture " << relative.toStdString();
        return {};
    }
    return f.readAll();
}

QString sharedDataPath(const QString& relative) {
    return QStringLiteral(TOVLIN_SHARED_DATA_DIR) + QLatin1Char('/') + relative;
}

QByteArray sharedData(const QString& relative) {
    QFile f(sharedDataPath(relative));
    if (!f.open(QIODevice::ReadOnly)) {
        // As in fixture(), the test runs on after this failure with empty bytes.
        ADD_FAILURE() << "missing shared data " << relative.toStdString();
        return {};
    }
    return f.readAll();
}

}  // namespace tovlin::test
