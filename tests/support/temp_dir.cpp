/*
 * Keeps a temporary folder and builds paths inside it; write() goes through file() for its target.
 */
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tovlin::test {

// The path is read from `m_dir`, which must therefore stay declared before `m_path`.
TempDir::TempDir() : m_dir(QDir::tempPath() + QStringLiteral("/tovlin-test-XXXXXX")), m_path(m_dir.path()) {}

QString TempDir::file(const QString& relative) const { return m_path + QLatin1Char('/') + relative; }

QString TempDir::write(const QString& relative, const QByteArray& bytes) const {
    const QString target = file(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile f(target);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return target;
}

}  // namespace tovlin::test
