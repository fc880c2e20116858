// The lobby step by the positions the lobby was read with: none chosen, one chosen, a queue
// without positions, and an ARAM lobby.
#include "scene_shots.h"
#include "layout_check.h"
#include "shown_items.h"

#include "model/champ_select_seam.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/gameflow_seam.h"
#include "model/lobby_plan.h"
#include "model/lobby_plan_seam.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "foundation/app_identifier.h"
#include "settings/app_settings.h"
#include "settings/defaults_store.h"
#include "foundation/l10n.h"

#include <QQuickItem>
#include <QTest>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <vector>

namespace tovlin::app {
namespace {

using preview::Scene;

bool inLobby(const model::TovlinModel& m) { return m.gameflow().phase() == QStringLiteral("Lobby"); }

// Every visible item named `name` under `under`, in drawing order.
void shownNamed(QQuickItem* under, const QString& name, QList<QQuickItem*>& out) {
    for (QQuickItem* child : under->childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName() == name) out.push_back(child);
        shownNamed(child, name, out);
    }
}

const char* const fill = "As fill, champion select shows the list of the lane you get.";
const char* const blind = "This mode has no positions: champion select shows this lane's list and builds.";

// The pick list's columns and what takes the meta place: with no chosen position one column
// with the position picker and the fill note, the form where "Strong right now" stood; with one,
// the second column with the picker and the fill note beside "Strong right now"; a queue without
// positions the picker with the blind note; an ARAM lobby only its note under the header.
TEST_F(Scenes, TheLobbyByItsChosenPositions) {
    struct Case {
        Lang lang;
        std::vector<QString> positions;
        bool blind = false;
        bool aram = false;
        int pickers;          // pick list columns with the position picker
        const char* note;     // the picker's note (English), nullptr: none
        bool meta;            // "Strong right now" shown, else the form in its place
        const char* picture;
        QSize size{1366, 768};
    };
    const std::vector<Case> cases{
        {Lang::en, {}, false, false, 1, fill, false, "lobby-no-position"},
        // The very narrow panel's one column: the pick list, the ban list, the form.
        {Lang::en, {}, false, false, 1, fill, false, "lobby-no-position-899", {899, 760}},
        {Lang::hu, {}, false, false, 1, nullptr, false, "lobby-no-position-hu"},
        {Lang::en, {QStringLiteral("adc")}, false, false, 1, fill, true, "lobby-one-position"},
        {Lang::en, {}, true, false, 1, blind, false, "lobby-no-positions-mode"},
        {Lang::en, {}, false, true, 0, nullptr, false, "lobby-aram"},
        {Lang::hu, {}, false, true, 0, nullptr, false, "lobby-aram-hu"},
    };
    for (const Case& c : cases) {
        const QSize size = c.size;
        SCOPED_TRACE(c.picture);
        serveCapturedChampions();  // the champions' names
        serveCapturedGameFiles();  // in both languages
        // The model starts in the language, as a player's stored choice has it.
        auto stored = settings::DefaultsStore::open(applicationIdentifier(), dir.file(QStringLiteral("settings")));
        ASSERT_TRUE(stored);
        ASSERT_FALSE(stored->set(QStringLiteral("language"), plist::Value(QString::fromLatin1(c.lang == Lang::hu ? "hu" : "en"))));
        const QImage picture = shoot(Scene::lobby, inLobby, size, [&c](model::TovlinModel& m) {
            model::test::LobbyPlanSeam::positions(m.lobbyPlan()).set(c.positions);
            model::test::LobbyPlanSeam::blind(m.lobbyPlan()).set(c.blind);
            if (c.aram) {
                model::test::editMatch(m).queueMode.set(QStringLiteral("aram"));
                model::test::queueNameIdOf(m).set(450);
                model::test::queueNameOf(m).set(QStringLiteral("ARAM"));
            }
        });
        ASSERT_TRUE(loaded.window);
        QQuickItem* root = loaded.window->contentItem();
        QQuickItem* step = shownItem(root, QStringLiteral("lobbyStep"));
        ASSERT_TRUE(step);
        QQuickItem* note = shownItem(step, QStringLiteral("aramNote"));
        EXPECT_EQ(note != nullptr, c.aram);
        if (c.aram) {
            EXPECT_EQ(note->property("text").toString(),
                      c.lang == Lang::en
                          ? QStringLiteral("In ARAM the game hands you your champion; champion select shows your team's "
                                           "and the bench's champions, with tier and win rate.")
                          : L10n::text(L10n::Key::aramLobbyNote, Lang::hu));
            EXPECT_LE(note->width(), 724 + 0.5);
            for (const char* gone : {"lobbyColumns", "pickListSection", "banListSection", "formSection", "metaSection.0"})
                EXPECT_FALSE(shownItem(step, QString::fromLatin1(gone))) << gone;
        }
        int pickers = 0;
        QList<QQuickItem*> shownPickers;
        shownNamed(step, QStringLiteral("pickLanePicker"), shownPickers);
        for (QQuickItem* picker : shownPickers) {
            ++pickers;
            // The note stands under the picker in the lane's column.
            QQuickItem* column = picker->parentItem();
            ASSERT_TRUE(column);
            if (c.note) {
                EXPECT_TRUE(shownTexts(column).contains(QString::fromUtf8(c.note))) << shownTexts(column).toStdString();
            }
        }
        EXPECT_EQ(pickers, c.pickers);
        if (!c.aram) {
            EXPECT_EQ(shownItem(step, QStringLiteral("metaSection.0")) != nullptr, c.meta);
            EXPECT_TRUE(shownItem(step, QStringLiteral("formSection"))) << "the form beside or in the meta's place";
        }
        check(QString::fromLatin1(c.picture), picture, size);
        for (const layout::Fault& fault : layout::check(*loaded.window)) ADD_FAILURE() << layout::describe(fault).toStdString();
        TearDown();
    }
}

}  // namespace
}  // namespace tovlin::app
