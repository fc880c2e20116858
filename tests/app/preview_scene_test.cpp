#include "app/preview_scene.h"

#include "foundation/log.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace tovlin::app {
namespace {

QStringList args(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* a : list) out << QString::fromUtf8(a);
    return out;
}

TEST(PreviewScene, ReadsTheSceneFromIndexTwo) {
    EXPECT_EQ(preview::scene(args({"tovlin", "--preview", "draft-ban"})), preview::Scene::draftBan);
    EXPECT_EQ(preview::scene(args({"tovlin", "--preview", "ready-check", "more"})), preview::Scene::readyCheck);
    EXPECT_FALSE(preview::scene(args({"tovlin", "--preview"})));
    EXPECT_FALSE(preview::scene(args({"tovlin", "--preview", "Draft"})));
    EXPECT_FALSE(preview::scene(args({"tovlin", "draft", "--preview"})));
    EXPECT_FALSE(preview::scene(args({"tovlin"})));
    EXPECT_EQ(preview::sceneNames().size(), 17u);
}

TEST(PreviewScene, CheckGivesTheUsageOrTheMissingFixtures) {
    tovlin::test::TempDir dir;
    EXPECT_FALSE(preview::check(args({"tovlin", "--serve"}), dir.path()));
    const auto usage = preview::check(args({"tovlin", "--preview"}), dir.path());
    ASSERT_TRUE(usage);
    EXPECT_TRUE(usage->startsWith(QStringLiteral("usage: --preview <scene>; scenes: lobby, draft, build, ")));
    EXPECT_TRUE(usage->endsWith(QStringLiteral("draft-error, ready-check")));
    EXPECT_EQ(preview::check(args({"tovlin", "--preview", "home"}), dir.file(QStringLiteral("none"))),
              QStringLiteral("--preview: no fixtures at ") + dir.file(QStringLiteral("none")));
    EXPECT_FALSE(preview::check(args({"tovlin", "--preview", "home"}), dir.path()));
}

TEST(FileLoggingRule, ByProcessMode) {
    struct Case {
        QStringList arguments;
        bool wanted;
    };
    const Case cases[] = {
        {args({"tovlin"}), true},
        {args({"tovlin", "--shell-child"}), true},
        {args({"tovlin", "--probe"}), true},
        {args({"tovlin", "--events", "5"}), true},
        {args({"tovlin", "--serve"}), false},
        {args({"tovlin", "--preview", "lobby"}), false},
        {args({"tovlin", "--preview", "nonsense"}), true},  // a usage error, logged like the app
    };
    for (const auto& c : cases)
        EXPECT_EQ(logging::fileLoggingWanted(c.arguments, preview::scene(c.arguments).has_value()), c.wanted)
            << c.arguments.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
}  // namespace tovlin::app
