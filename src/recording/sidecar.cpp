/*
 * Converts sidecars to JSON text and back and stores them as files; a failed read gives nothing,
 * while a failed write throws.
 */
#include "recording/sidecar.h"

#include "foundation/regular_file.h"
#include "recording/file_error.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace tovlin::recording {

std::optional<Sidecar> decodeSidecar(const QByteArray& text) {
    auto parsed = json::parse(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (!parsed) return std::nullopt;
    // Valid JSON is not enough: text that parses but does not fit the record also gives nothing.
    return json::tryDecode<Sidecar>(*parsed);
}

QByteArray encodeSidecar(const Sidecar& sidecar) { return QByteArray::fromStdString(json::encodeText(sidecar)); }

std::optional<Sidecar> readSidecar(const QString& path) {
    files::ReadOptions options;
    options.maxBytes = sidecarMaxBytes;
    const files::ReadResult read = files::readRegularFile(path, options);
    if (!read.bytes) return std::nullopt;
    return decodeSidecar(*read.bytes);
}

void writeSidecar(const QString& path, const Sidecar& sidecar) {
    // QSaveFile writes to a temporary file that replaces the target on commit, so a failed open or
    // a short write leaves the old sidecar as it was.
    QSaveFile file(path);
    const QByteArray bytes = encodeSidecar(sidecar);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw FileError(QStringLiteral("posix"), EIO, file.errorString() + QStringLiteral(": ") + QFileInfo(path).fileName());
}

}  // namespace tovlin::recording
