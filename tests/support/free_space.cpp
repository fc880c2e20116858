/*
 * Supplies either a fixed free-space figure or a real folder whose volume has enough room.
 */
#include "support/free_space.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace tovlin::test {

std::optional<std::int64_t> ampleFreeSpace(const QString&) { return 50'000'000'000; }

QString roomyTemporaryBase(std::int64_t bytes) {
    for (const QString& base : {QDir::tempPath(), QStringLiteral("/dev/shm")}) {
        const QFileInfo info(base);
        // /dev/shm does not exist on every platform, so a missing or read-only base is passed over
        // before its volume is queried.
        if (!info.isDir() || !info.isWritable()) continue;
        const QStorageInfo volume(base);
        if (volume.isValid() && volume.isReady() && volume.bytesAvailable() >= bytes) return base;
    }
    return {};
}

}  // namespace tovlin::test
