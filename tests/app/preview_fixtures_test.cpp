/*
 * Checks which folder findFixturesFolder picks as candidates are added one by one: first only the
 * source tree can match, then a preview folder beside the program, then the environment variable.
 */
#include "app/preview_fixtures.h"

#include "support/qt_print.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace tovlin::app {
namespace {

TEST(PreviewFixturesFolder, OverrideThenBesideTheProgramThenTheSourceTree) {
    const QByteArray saved = qgetenv("TOVLIN_PREVIEW_DIR");
    // A value inherited from the shell would win over both folders and hide them.
    qunsetenv("TOVLIN_PREVIEW_DIR");
    test::TempDir program;

    // A build in the tree: the project's own folder.
    const QString source = preview::findFixturesFolder(program.path());
    EXPECT_TRUE(QFileInfo(source + QStringLiteral("/champ-select.json")).isFile()) << source.toStdString();
    EXPECT_TRUE(source.endsWith(QStringLiteral("/data/preview")));

    // An installed build: the folder beside the program wins.
    ASSERT_TRUE(QDir(program.path()).mkdir(QStringLiteral("preview")));
    EXPECT_EQ(preview::findFixturesFolder(program.path()), program.path() + QStringLiteral("/preview"));

    // The folder beside the program still exists, so this proves the override's precedence. The
    // path itself need not exist, and its trailing slash is dropped.
    qputenv("TOVLIN_PREVIEW_DIR", QByteArray("/somewhere/else/"));
    EXPECT_EQ(preview::findFixturesFolder(program.path()), QStringLiteral("/somewhere/else"));

    // The environment belongs to the whole process; a null array means the variable was unset
    // before.
    if (saved.isNull()) qunsetenv("TOVLIN_PREVIEW_DIR");
    else qputenv("TOVLIN_PREVIEW_DIR", saved);
}

}  // namespace
}  // namespace tovlin::app
