#include "ui/resource_fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>

namespace tovlin::ui {

int addResourceFont(const QString& path) {
    // The system's fonts are read first: a family the system has too is then drawn from this one.
    (void)QFontDatabase::families();
    const QResource resource(path);
    if (!resource.isValid() || resource.size() <= 0) return -1;
    // An unpacked resource lies in the program's read-only data for the whole run: the font
    // engine reads it there, paged in as it is used, instead of from a heap copy.
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size()));
    return QFontDatabase::addApplicationFontFromData(resource.uncompressedData());
}

}  // namespace tovlin::ui
