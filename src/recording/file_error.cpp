/*
 * Builds the exceptions for recording files. The named constructors each choose a domain, a code
 * and a text ending in the file's name without its folder. A code has meaning only within its
 * domain, which is why isNoTrash looks at the domain alone.
 */
#include "recording/file_error.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace tovlin::recording {

// The base class is initialised first, so the description is still whole when toStdString reads
// it; the moves follow.
FileError::FileError(QString domain, int code, QString description)
    : std::runtime_error(description.toStdString()),
      m_domain(std::move(domain)),
      m_code(code),
      m_description(std::move(description)) {}

FileError FileError::posix(int error, const QString& path) {
    return FileError(QStringLiteral("posix"), error,
                     QString::fromLocal8Bit(std::strerror(error)) + QStringLiteral(": ") + QFileInfo(path).fileName());
}

FileError FileError::featureUnsupported(const QString& path) {
    // FFmpeg's codes are negated errno values: AVERROR(ENOTSUP).
    return FileError(QStringLiteral("ffmpeg"), -ENOTSUP,
                     QStringLiteral("This video can't be cut: ") + QFileInfo(path).fileName());
}

FileError FileError::fileExists(const QString& path) { return posix(EEXIST, path); }

FileError FileError::noTrash(const QString& path) {
    return FileError(QStringLiteral("trash"), ENOTSUP, QStringLiteral("This drive has no Trash: ") + QFileInfo(path).fileName());
}

bool FileError::isNoTrash() const { return m_domain == QLatin1String("trash"); }

}  // namespace tovlin::recording
