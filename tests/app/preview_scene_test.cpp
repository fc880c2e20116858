/*
 * Pins how the command line picks a preview scene, when the start-up check returns an error text,
 * and which process modes want a log file. The argument lists include the program name, which puts
 * the scene at index two. The logging rule is given the outcome of the scene lookup, so both have
 * to agree on what counts as a preview.
 */
#include "app/preview_scene.h"

#include "foundation/log.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace tovlin::app {
namespace {

QStringList previewSceneArgs(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* a : list) out << QString::fromUtf8(a);
    return out;
}

// Names match exactly, so "Draft" gives no scene, and arguments after index two are ignored.
TEST(PreviewScene, ReadsTheSceneFromIndexTwo) {
    EXPECT_EQ(preview::scene(previewSceneArgs({"tovlin", "--preview", "draft-ban"})), preview::Scene::draftBan);
    EXPECT_EQ(preview::scene(previewSceneArgs({"tovlin", "--preview", "ready-check", "more"})), preview::Scene::readyCheck);
    EXPECT_FALSE(preview::scene(previewSceneArgs({"tovlin", "--preview"})));
    EXPECT_FALSE(preview::scene(previewSceneArgs({"tovlin", "--preview", "Draft"})));
    EXPECT_FALSE(preview::scene(previewSceneArgs({"tovlin", "draft", "--preview"})));
    EXPECT_FALSE(preview::scene(previewSceneArgs({"tovlin"})));
    EXPECT_EQ(preview::sceneNames().size(), 17u);
}

// An empty result means there is nothing to report. The usage text comes from a missing scene, the
// other message from a known scene whose fixtures folder does not exist.
TEST(PreviewScene, CheckGivesTheUsageOrTheMissingFixtures) {
    tovlin::test::TempDir dir;
    EXPECT_FALSE(preview::check(previewSceneArgs({"tovlin", "--serve"}), dir.path()));
    const auto usage = preview::check(previewSceneArgs({"tovlin", "--preview"}), dir.path());
    ASSERT_TRUE(usage);
    EXPECT_TRUE(usage->startsWith(QStringLiteral("usage: --preview <scene>; scenes: lobby, draft, build, ")));
    EXPECT_TRUE(usage->endsWith(QStringLiteral("draft-error, ready-check")));
    EXPECT_EQ(preview::check(previewSceneArgs({"tovlin", "--preview", "home"}), dir.file(QStringLiteral("none"))),
              QStringLiteral("--preview: no fixtures at ") + dir.file(QStringLiteral("none")));
    // The folder's existence is enough here; the test has put no fixtures into it.
    EXPECT_FALSE(preview::check(previewSceneArgs({"tovlin", "--preview", "home"}), dir.path()));
}

TEST(FileLoggingRule, ByProcessMode) {
    struct Case {
        QStringList arguments;
        bool wanted;
    };
    const Case cases[] = {
        {previewSceneArgs({"tovlin"}), true},
        {previewSceneArgs({"tovlin", "--shell-child"}), true},
        {previewSceneArgs({"tovlin", "--probe"}), true},
        {previewSceneArgs({"tovlin", "--events", "5"}), true},
        {previewSceneArgs({"tovlin", "--serve"}), false},
        {previewSceneArgs({"tovlin", "--preview", "lobby"}), false},
        {previewSceneArgs({"tovlin", "--preview", "nonsense"}), true},  // a usage error, logged like the app
    };
    for (const auto& c : cases)
        EXPECT_EQ(logging::fileLoggingWanted(c.arguments, preview::scene(c.arguments).has_value()), c.wanted)
            << c.arguments.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
}  // namespace tovlin::app
