// The window's QML files come compiled with the program: the engine takes a file's unit from the
// program and compiles nothing when it loads it, so it writes no disk cache file for it, while a
// file the build did not compile is compiled and cached as before.
#include "ui/qml_setup.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace tovlin::ui {
namespace {

// Where the engine caches what it compiled from `source` (a local path or ":/…" for qrc).
QString diskCacheFile(const QString& source) {
    const QByteArray hash = QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/qmlcache/") +
           QString::fromLatin1(hash) + QStringLiteral(".qmlc");
}

bool loads(const QUrl& url) {
    QQmlEngine engine;
    QQmlComponent component(&engine, url);
    if (!component.isReady()) {
        ADD_FAILURE() << component.errorString().toStdString();
        return false;
    }
    std::unique_ptr<QObject> made(component.create());
    return made != nullptr;
}

TEST(CompiledQml, TheProgramsFilesAreNotCompiledWhenLoadedButOthersAre) {
#ifdef TOVLIN_QML_UNCOMPILED
    GTEST_SKIP() << "this build leaves the files to the engine";
#endif
    registerQmlTypes();
    if (!qEnvironmentVariableIsEmpty("QML_DISABLE_DISK_CACHE")) GTEST_SKIP() << "the disk cache is off";

    // A file the build did not compile: the engine compiles it and caches the result, which
    // shows that the cache file's place is where this test looks.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString loose = QDir(folder.path()).canonicalPath() + QStringLiteral("/Loose.qml");
    {
        QFile file(loose);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\nItem { width: 10 + 2 }\n");
    }
    const QString looseCache = diskCacheFile(loose);
    QFile::remove(looseCache);
    ASSERT_TRUE(loads(QUrl::fromLocalFile(loose)));
    ASSERT_TRUE(QFileInfo::exists(looseCache)) << "a compiled file is cached at " << looseCache.toStdString();

    for (const char* path : {"/qt-project.org/imports/Tovlin/TagChip.qml", "/qt-project.org/imports/Tovlin/PlainText.qml"}) {
        SCOPED_TRACE(path);
        const QString resource = QString::fromLatin1(path);
        const QString cache = diskCacheFile(QLatin1Char(':') + resource);
        QFile::remove(cache);
        EXPECT_TRUE(loads(QUrl(QStringLiteral("qrc:") + resource)));
        EXPECT_FALSE(QFileInfo::exists(cache)) << "compiled at run time";
    }
}

}  // namespace
}  // namespace tovlin::ui
