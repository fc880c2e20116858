// The overlay's enemies card on its own, in an offscreen window: one row per enemy of the
// match's scouting cards with the game name and scouting line only where the card gives them,
// and the sample rows of layout mode.
#include "qml_scene.h"

#include "ui/record_variant.h"

namespace tovlin::ui {
namespace {

view::Side enemy(const char* champion) {
    view::Side side;
    side.champion = view::Champ{1, champion, {}};
    side.kda = "0 / 0 / 0";
    side.cs = "0 CS";
    side.spoken = champion;
    return side;
}

class OverlayEnemies : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.load(R"(
            import QtQuick
            import Tovlin
            Item {
                width: 400
                height: 900
                QtObject {
                    id: texts
                    function text(key) { return key === "enemyTeam" ? "Enemy team" : "" }
                    function sampleEnemies() {
                        return ["Nidalee", "Warwick", "Zed", "Kai'Sa", "Thresh"].map((n) => ({ name: n, icon: "" }))
                    }
                }
                EnemiesCardContent { objectName: "card"; texts: texts }
            }
        )",
                               QStringLiteral("qrc:/tests/test.qml"), 400, 900));
        card = scene.item(QStringLiteral("card"));
        ASSERT_TRUE(card);
    }
    void show(const std::vector<view::Side>& enemies, bool sample) {
        view::Game game;
        game.enemies = enemies;
        card->setProperty("game", RecordConverter(pool).convert(game, QStringLiteral("g")));
        card->setProperty("sample", sample);
        scene.render();
    }
    // The shown rows, top to bottom.
    std::vector<QQuickItem*> rows() {
        std::vector<QQuickItem*> out;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* under) {
            for (QQuickItem* child : under->childItems()) {
                if (child->objectName() == QLatin1String("enemyRow") && child->isVisible()) out.push_back(child);
                else visit(child);
            }
        };
        visit(card);
        std::sort(out.begin(), out.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        return out;
    }
    static QString text(QQuickItem* row, const char* name) {
        QQuickItem* found = findItem(row, QString::fromLatin1(name));
        return shown(found) ? found->property("text").toString() : QStringLiteral("(none)");
    }

    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    QObject poolOwner;
    ListPool pool{&poolOwner};
    test::QmlScene scene{rig.model(), rig.dir.file(QStringLiteral("Icons"))};
    QQuickItem* card = nullptr;
};

// A scouted enemy has his game name in the title and the scouting line under it; a hidden or
// missing card leaves the champion alone; an enemy who has not picked shows a dash.
TEST_F(OverlayEnemies, OneRowPerEnemyWithWhatItsCardGives) {
    view::Side zed = enemy("Zed");
    zed.gameName = "Shadow";
    zed.rank = "Gold II";
    zed.jungler = "clears fast";
    view::Side lux = enemy("Lux");
    view::Side loading = enemy("Jinx");
    loading.gameName = "Rocket";
    loading.rank = "\u2026";
    view::Side unpicked;
    unpicked.gameName = "Late";
    show({zed, lux, loading, unpicked}, false);
    EXPECT_EQ(findItem(card, QStringLiteral("enemiesHeading"))->property("text").toString(), QStringLiteral("ENEMY TEAM"));
    const std::vector<QQuickItem*> shownRows = rows();
    ASSERT_EQ(shownRows.size(), 4u);
    EXPECT_EQ(text(shownRows[0], "enemyTitle"), QStringLiteral("Zed · Shadow"));
    EXPECT_TRUE(shown(findItem(shownRows[0], QStringLiteral("enemyLine"))));
    EXPECT_EQ(text(shownRows[0], "enemyJungler"), QStringLiteral("clears fast"));
    EXPECT_EQ(text(shownRows[1], "enemyTitle"), QStringLiteral("Lux"));
    EXPECT_FALSE(shown(findItem(shownRows[1], QStringLiteral("enemyLine"))));
    EXPECT_EQ(text(shownRows[1], "enemyJungler"), QStringLiteral("(none)"));
    EXPECT_EQ(text(shownRows[2], "enemyTitle"), QStringLiteral("Jinx · Rocket"));
    EXPECT_TRUE(shown(findItem(shownRows[2], QStringLiteral("enemyLine"))));
    EXPECT_EQ(text(shownRows[3], "enemyTitle"), QStringLiteral("\u2013 · Late"));

    // Layout mode: the five samples, whatever the game holds.
    show({zed, lux}, true);
    const std::vector<QQuickItem*> samples = rows();
    ASSERT_EQ(samples.size(), 5u);
    EXPECT_EQ(text(samples[0], "enemyTitle"), QStringLiteral("Nidalee"));
    EXPECT_EQ(text(samples[4], "enemyTitle"), QStringLiteral("Thresh"));
    EXPECT_FALSE(shown(findItem(samples[0], QStringLiteral("enemyLine"))));
}

}  // namespace
}  // namespace tovlin::ui
