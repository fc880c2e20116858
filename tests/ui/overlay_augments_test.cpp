// The overlay's augments card: six numbered rows, the known names in place and placeholder bars
// for the rest, each part at its place in the row whatever the card's width.
#include "qml_scene.h"

#include <functional>
#include <utility>
#include <vector>

namespace tovlin::ui {
namespace {

// The shown rows' items (rank, sparkle, name or placeholder) left to right, with their x.
std::vector<std::pair<QString, double>> parts(QQuickItem* row) {
    std::vector<std::pair<QString, double>> out;
    for (QQuickItem* child : row->childItems()) {
        // The row's filler is neither a text nor a bar.
        if (!child->isVisible() || child->width() <= 0 || !(child->inherits("QQuickText") || child->inherits("QQuickRectangle")))
            continue;
        const QString kind = child->inherits("QQuickText") ? child->property("text").toString() : QStringLiteral("bar");
        out.emplace_back(kind, child->x());
    }
    return out;
}

// The sparkle 10 after the 22-wide rank, the name or the 110-wide placeholder 10 after the
// sparkle: an empty row does not spread its spare width over its gaps.
TEST(OverlayAugments, ThePlaceholdersKeepTheirPlacesAfterTheRank) {
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    test::QmlScene scene(rig.model(), rig.dir.file(QStringLiteral("Icons")));
    ASSERT_TRUE(scene.load(R"(
        import QtQuick
        import Tovlin
        Item { width: 300; height: 400; AugmentsCardContent { objectName: "card"; width: 300; names: ["Goliath", "Typhoon"] } }
    )",
                           QStringLiteral("qrc:/tests/test.qml"), 300, 400));
    QQuickItem* card = scene.item(QStringLiteral("card"));
    ASSERT_TRUE(card);
    scene.render();
    std::vector<QQuickItem*> rows;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* under) {
        for (QQuickItem* child : under->childItems()) {
            if (child->objectName() == QLatin1String("augmentRow")) rows.push_back(child);
            visit(child);
        }
    };
    visit(card);
    ASSERT_EQ(rows.size(), 6U);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const auto shown = parts(rows[i]);
        ASSERT_EQ(shown.size(), 3U);
        EXPECT_EQ(shown[0].first, QString::number(i + 1) + QStringLiteral("."));
        EXPECT_DOUBLE_EQ(shown[0].second, 0);
        EXPECT_DOUBLE_EQ(shown[1].second, 32);
        QQuickItem* sparkle = nullptr;
        for (QQuickItem* child : rows[i]->childItems())
            if (child->isVisible() && child->x() == shown[1].second) sparkle = child;
        ASSERT_TRUE(sparkle);
        EXPECT_DOUBLE_EQ(shown[2].second, 32 + sparkle->width() + 10);
        EXPECT_EQ(shown[2].first, i == 0 ? QStringLiteral("Goliath") : i == 1 ? QStringLiteral("Typhoon") : QStringLiteral("bar"));
    }
}

}  // namespace
}  // namespace tovlin::ui
