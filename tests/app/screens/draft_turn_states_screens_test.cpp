// Draft states a press in the preview cannot reach, staged on the match as the model's own
// operations leave them: the locked pick whose build was applied, the draft with no pick action
// for the player, and the ban section outside the player's ban turn. Each is pictured.
#include "draft_scenes.h"
#include "scene_shots.h"

#include "foundation/l10n.h"
#include "model/champ_select.h"
#include "model/gameflow.h"
#include "model/lobby_plan.h"
#include "model/match.h"
#include "model/static_data_seam.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "settings/settings_factory.h"
#include "support/log_capture.h"

#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tovlin::app {
namespace {

using preview::Scene;

// The first shown item named `name` under `under` (a hidden one's children are not looked at).
QQuickItem* shownNamed(QQuickItem* under, const QString& name) {
    if (!under || !under->isVisible() || under->objectName() == QLatin1String("panelPage.leaving")) return nullptr;
    if (under->objectName() == name) return under;
    for (QQuickItem* child : under->childItems())
        if (QQuickItem* found = shownNamed(child, name)) return found;
    return nullptr;
}

// The player's pick locked in on the champion it holds, so the build already loaded for it stays.
void lockOwnPick(model::TovlinModel& m) {
    m.champSelect().stagePreview([&m](model::Match& match) {
        const std::int64_t champion = stageLockedPick(match);
        ASSERT_GT(champion, 0) << "the scene's own pick holds a champion";
        match.pickTurn.set(false);
        match.pickState.set(model::Match::SelectState::doneAs(m.staticData().championName(champion)));
    });
}

class DraftTurnStates : public Scenes {
protected:
    void SetUp() override {
        Scenes::SetUp();
        serveCapturedGameFiles();
    }
    void TearDown() override {
        for (const std::string& line : logs.startingWith("qml: ")) ADD_FAILURE() << line;
        Scenes::TearDown();
    }
    QQuickItem* root() { return loaded.window->contentItem(); }
    void banNoteOutsideTheTurn(Lang lang);
    tovlin::test::LogCapture logs;
};

// Locked in with the build applied, on the wide body: the pick section is the chosen build's row
// alone, with "✓ Applied", and no pick list rows.
TEST_F(DraftTurnStates, TheLockedPickWithItsBuildApplied) {
    const QSize size(1856 + rail, 1000);
    const auto build = withPickBuild();
    const QImage picture = shoot(Scene::draft, inDraft, size, [&build](model::TovlinModel& m) {
        m.settings().setLang(Lang::en);
        build(m);
        lockOwnPick(m);
        m.champSelect().stagePreview([](model::Match& match) {
            match.applyState.set(model::ApplyState::of(model::ApplyState::Kind::applied));
        });
    });
    ASSERT_TRUE(loaded.window);
    QQuickItem* body = shownNamed(root(), QStringLiteral("draftWideBody"));
    ASSERT_TRUE(body) << "the wide body";
    QQuickItem* section = shownNamed(body, QStringLiteral("pickSection"));
    ASSERT_TRUE(section);
    ASSERT_TRUE(shownNamed(section, QStringLiteral("chosenBuild")))
        << shownNamed(root(), QStringLiteral("draftStep"))->property("arrangement").toString().toStdString() << " done "
        << section->property("locked").toBool() << " chosen " << section->property("chosen").isValid()
        << " pick " << run.services.model->current().pick->has_value();
    QQuickItem* applied = shownNamed(section, QStringLiteral("chosenApplied"));
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->property("text").toString(), QStringLiteral("\u2713 ") + L10n::text(L10n::Key::applied, Lang::en));
    for (QQuickItem* child : section->childItems())
        EXPECT_FALSE(child->objectName().startsWith(QStringLiteral("pickRow.")) && child->isVisible()) << "no list rows";
    check(QStringLiteral("draft-chosen-applied"), picture, size);
}

// No pick action for the player and not its pick turn: the one-column draft with the team-hint
// section (the scene's hints under our team's title).
TEST_F(DraftTurnStates, TheDraftColumnWithoutAPickAction) {
    const QSize size(1500 + rail, 1000);
    const QImage picture = shoot(Scene::draft, inDraft, size, [](model::TovlinModel& m) {
        m.settings().setLang(Lang::en);
        m.champSelect().stagePreview([](model::Match& match) {
            model::Match::Marks marks = match.marks.get();
            marks.hasPick = false;
            match.marks.set(marks);
            match.pickTurn.set(false);
        });
    });
    ASSERT_TRUE(loaded.window);
    EXPECT_EQ(shownNamed(root(), QStringLiteral("draftStep"))->property("arrangement").toString(), QStringLiteral("column"));
    QQuickItem* column = shownNamed(root(), QStringLiteral("draftColumn"));
    ASSERT_TRUE(column) << "the third arrangement";
    QQuickItem* hints = shownNamed(column, QStringLiteral("teamHintSection"));
    ASSERT_TRUE(hints);
    QQuickItem* text = shownNamed(hints, QStringLiteral("teamHintText"));
    ASSERT_TRUE(text);
    ASSERT_FALSE(run.services.model->current().teamHints->empty());
    EXPECT_EQ(text->property("text").toString(), run.services.model->current().teamHints->front());
    QQuickItem* mark = shownNamed(hints, QStringLiteral("teamHintMark"));
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->property("font").value<QFont>().pixelSize(), 12) << "the mark in the caption font";
    // The swap notice in the column takes the narrow rows, whatever the panel's width: one text
    // of two lines at most, the answers under it past the symbol.
    QQuickItem* notice = shownNamed(column, QStringLiteral("swapNotice"));
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->property("wide").toBool());
    int lines = 0;
    const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (item->objectName() == QStringLiteral("swapLine") && item->isVisible()) {
            ++lines;
            EXPECT_LE(item->property("lineCount").toInt(), 2) << item->property("text").toString().toStdString();
        }
        for (QQuickItem* child : item->childItems()) visit(child);
    };
    visit(notice);
    EXPECT_GT(lines, 0);
    QQuickItem* answers = shownNamed(notice, QStringLiteral("swapAnswers"));
    ASSERT_TRUE(answers);
    QQuickItem* first = shownNamed(notice, QStringLiteral("swapLine"));
    EXPECT_GE(answers->mapToScene(QPointF(0, 0)).y(), first->mapToScene(QPointF(0, first->height())).y() + 7.5)
        << "the answers 8 under the text";
    EXPECT_LE(notice->mapToScene(QPointF(notice->width(), 0)).x(), column->mapToScene(QPointF(column->width(), 0)).x() + 0.5);
    check(QStringLiteral("draft-no-pick-action"), picture, size);
}

// In the ban phase outside the player's ban turn the ban section shows its note.
void DraftTurnStates::banNoteOutsideTheTurn(Lang lang) {
    const QSize size(1500 + rail, 900);
    // The language stands in the settings before the program starts, so its data loads in it.
    settings::makeSettings(settings::SettingsMode::windowed, dir.file(QStringLiteral("settings")))->setLang(lang);
    const QImage picture = shoot(Scene::draftBan, inDraft, size, [](model::TovlinModel& m) {
        // The preview serves no ban suggestions: the lane's strong champions stand in for them.
        const QString lane = m.gameflow().metaLane();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !m.lobbyPlan().synergyRows(lane).empty(); }, 20000));
        std::vector<model::ChampionRow> rows = m.lobbyPlan().synergyRows(lane);
        ASSERT_FALSE(rows.empty());
        if (rows.size() > 3) rows.resize(3);
        m.champSelect().stagePreview([&rows](model::Match& match) {
            match.banRows.set(rows);
            match.banTurn.set(false);
        });
    });
    ASSERT_TRUE(loaded.window);
    QQuickItem* section = shownNamed(root(), QStringLiteral("banSection"));
    ASSERT_TRUE(section);
    QQuickItem* note = shownNamed(section, QStringLiteral("banNote"));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->property("text").toString(), L10n::text(L10n::Key::banNote, lang));
    check(lang == Lang::hu ? QStringLiteral("draft-ban-note-hu") : QStringLiteral("draft-ban-note"), picture, size);
}

TEST_F(DraftTurnStates, TheBanNoteOutsideTheOwnBanTurn) { banNoteOutsideTheTurn(Lang::en); }
TEST_F(DraftTurnStates, TheBanNoteOutsideTheOwnBanTurnInHungarian) { banNoteOutsideTheTurn(Lang::hu); }

}  // namespace
}  // namespace tovlin::app
