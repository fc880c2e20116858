// A private temporary folder, removed with its contents at the end of the test.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace tovlin::test {

class TempDir {
public:
    TempDir();
    [[nodiscard]] const QString& path() const { return m_path; }
    // path() + "/" + relative
    [[nodiscard]] QString file(const QString& relative) const;
    // Writes a file (creating folders) and returns its path.
    QString write(const QString& relative, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
    QString m_path;
};

}  // namespace tovlin::test
