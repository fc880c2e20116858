/*
 * Gives the program its name and version and looks for the notices file, first where an install
 * puts it and then at the path set by the build. Both macros have a fallback here, so the code
 * compiles when the build defines neither.
 */
#include "app/program_identity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef TOVLIN_VERSION
#define TOVLIN_VERSION ""
#endif
#ifndef TOVLIN_NOTICES_SOURCE_FILE
#define TOVLIN_NOTICES_SOURCE_FILE ""
#endif

namespace tovlin::app {

namespace {

constexpr char noticesName[] = "THIRD_PARTY_NOTICES.md";

bool regularFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

}  // namespace

QString programVersion() { return QStringLiteral(TOVLIN_VERSION); }

void declareProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("Tovlin"));
    QCoreApplication::setApplicationVersion(programVersion());
}

QString findNoticesFile(const QString& programFolder) {
    // An empty folder would turn the path below into one that starts at the file system root.
    if (!programFolder.isEmpty()) {
        // For "/opt/x/bin" this gives "/opt/x/share/doc/tovlin/THIRD_PARTY_NOTICES.md"; cleanPath
        // folds the ".." as text, without following links.
        const QString installed =
            QDir::cleanPath(programFolder + QStringLiteral("/../share/doc/tovlin/") + QLatin1String(noticesName));
        if (regularFile(installed)) return installed;
    }
    const QString source = QString::fromUtf8(TOVLIN_NOTICES_SOURCE_FILE);
    if (!source.isEmpty() && regularFile(source)) return QDir::cleanPath(source);
    return {};
}

}  // namespace tovlin::app
