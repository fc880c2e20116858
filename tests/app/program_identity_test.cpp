/*
 * Checks the program's name and version as Qt and the settings page show them, and the search for
 * the notices file. The first test declares the program before it builds the page; the second
 * changes what lies beside a temporary bin folder and searches again after each change.
 */
#include "app/program_identity.h"

#include "model/model_rig.h"
#include "model/tovlin_model.h"
#include "shell/builders/settings_page.h"
#include "support/temp_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tovlin::app {
namespace {

TEST(ProgramIdentity, AboutShowsTheDeclaredVersion) {
    // The application version is shared by the whole test process, so the earlier one is kept and
    // put back on the last line.
    const QString before = QCoreApplication::applicationVersion();
    declareProgram();
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Tovlin"));
    EXPECT_EQ(QCoreApplication::applicationVersion(), programVersion());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(programVersion()).hasMatch())
        << programVersion().toStdString();
    model::test::ModelRig rig;
    const std::string about = shell::settingsPage(rig.model()).about;
    // rfind from position 0 can only match at the start: version 1.2.3 needs a text that begins
    // with "Version: 1.2.3 · ".
    EXPECT_EQ(about.rfind("Version: " + programVersion().toStdString() + " · ", 0), 0u) << about;
    QCoreApplication::setApplicationVersion(before);
}

TEST(ProgramIdentity, TheNoticesInstalledOrInTheSourceTreeNameTheLinkedLibraries) {
    test::TempDir prefix;
    const QString bin = prefix.file(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));

    // A build in the tree: the project's own file, which names every library the program links.
    const QString source = findNoticesFile(bin);
    ASSERT_FALSE(source.isEmpty());
    EXPECT_TRUE(source.endsWith(QStringLiteral("/THIRD_PARTY_NOTICES.md"))) << source.toStdString();
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const char* library : {"Qt 6", "QCoro", "nlohmann/json", "simdjson", "SQLite", "FFmpeg", "XCB"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(library))) << library;
    for (const char* licence : {"LGPL 3.0", "MIT", "Apache 2.0", "public domain", "LGPL 2.1"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(licence))) << licence;

    // An installed build: the file under share/doc/tovlin beside the bin folder wins; a folder of
    // that name does not count.
    const QString installed = prefix.file(QStringLiteral("share/doc/tovlin/THIRD_PARTY_NOTICES.md"));
    // mkpath makes a folder under the file's own name. rmdir then takes away just that last, empty
    // folder and leaves its parents for the file written afterwards.
    ASSERT_TRUE(QDir().mkpath(installed));
    EXPECT_EQ(findNoticesFile(bin), source);
    ASSERT_TRUE(QDir().rmdir(installed));
    prefix.write(QStringLiteral("share/doc/tovlin/THIRD_PARTY_NOTICES.md"), "# notices");
    EXPECT_EQ(findNoticesFile(bin), installed);
}

}  // namespace
}  // namespace tovlin::app
