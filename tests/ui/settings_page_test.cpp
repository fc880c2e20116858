// The settings page in the main window: each group shows its own sections, and its controls
// change the stored settings through the host's commands; the erase keeps the recording
// settings and the one settings object.
#include "frame_fixture.h"

#include "model/model_rig.h"
#include "model/navigation.h"
#include "model/recordings_seam.h"
#include "settings/app_settings.h"
#include "shell/builders/snapshot_assembly.h"
#include "ui/settings_group_choice.h"

#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QQuickItem>

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace tovlin::ui {
namespace {

class SettingsPageTest : public FrameFixture {
protected:
    void openGroup(const char* group) {
        model->navigation().showPage(view::Page::settings);
        qobject_cast<SettingsGroupChoice*>(host->settingsGroup())->setGroup(QLatin1String(group));
        update();
        update();
    }
    QQuickItem* in(const char* row, const char* child) {
        QQuickItem* r = item((std::string("settingRow.") + row).c_str());
        return r ? findItem(r, QLatin1String(child)) : nullptr;
    }
};

TEST_F(SettingsPageTest, EachGroupShowsItsOwnSections) {
    struct Case {
        const char* group;
        const char* shown;
        const char* hidden;
    };
    for (const Case& c : {Case{"general", "settingRow.lang", "settingRow.autoApply"},
                          Case{"champSelect", "settingRow.autoApply", "settingRow.lang"},
                          Case{"recording", "settingRow.coach", "settingRow.breakHint"}}) {
        SCOPED_TRACE(c.group);
        openGroup(c.group);
        EXPECT_TRUE(item(c.shown) && item(c.shown)->isVisible());
        EXPECT_EQ(item(c.hidden), nullptr) << "another group's rows are not made";
    }
    openGroup("general");
    EXPECT_TRUE(item("aboutSection")->isVisible());
    openGroup("data");
    EXPECT_FALSE(item("aboutSection")->isVisible());
}

TEST_F(SettingsPageTest, SwitchesAndChoicesReachTheStoredSettings) {
    openGroup("general");
    const bool before = model->settings().breakHint();
    click(in("breakHint", "toggle"));
    EXPECT_EQ(model->settings().breakHint(), !before);
    update();
    EXPECT_EQ(in("breakHint", "toggle")->property("checked").toBool(), !before);
    // The form's tint: a switch that is on is green.
    auto* track = in("breakHint", "toggle")->property("indicator").value<QQuickItem*>();
    ASSERT_TRUE(track);
    EXPECT_EQ(track->property("color").value<QColor>() == QColor(91, 208, 138), !before);

    click(in("lang", "option.hu"));
    EXPECT_EQ(model->settings().lang(), Lang::hu);
    update();
    click(in("lang", "option.en"));
    EXPECT_EQ(model->settings().lang(), Lang::en);

    openGroup("champSelect");
    click(in("flashKey", "option.F"));
    EXPECT_EQ(model->settings().flashKey(), client::FlashKey::f);
}

TEST_F(SettingsPageTest, AboutNamesTheProductInItsTypefaceAndLinksTheNotices) {
    openGroup("general");
    QQuickItem* name = item("productName");
    ASSERT_TRUE(name);
    const QFont font = name->property("font").value<QFont>();
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Bricolage Grotesque ExtraBold")) << "the shipped typeface";
    EXPECT_EQ(font.pixelSize(), 20);
    EXPECT_FALSE(item("noticesLink")->isVisible()) << "no notices file set";

    std::vector<QUrl> opened;
    model->functions.openLink = [&](const QUrl& url) { opened.push_back(url); };
    model->setNotices(QStringLiteral("/usr/share/doc/tovlin/THIRD_PARTY_NOTICES.md"));
    update();
    QQuickItem* link = item("noticesLink");
    ASSERT_TRUE(link->isVisible());
    EXPECT_EQ(link->property("text").toString(), QStringLiteral("Third-party notices"));
    EXPECT_EQ(link->property("color").value<QColor>(), QColor(91, 208, 138)) << "in the form's tint";
    click(link);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(QStringLiteral("/usr/share/doc/tovlin/THIRD_PARTY_NOTICES.md")));
}

// A choice the row asks to be a menu is one even with few options; the others are segments.
TEST_F(SettingsPageTest, ChoicesAreMenusWhereTheRowsAskAndSegmentsElse) {
    struct Case {
        const char* group;
        const char* row;
        bool menu;
    };
    for (const Case& c : {Case{"game", "inGameMode", true}, Case{"recording", "coach", true},
                          Case{"general", "skin", false}, Case{"champSelect", "flashKey", false}}) {
        SCOPED_TRACE(c.row);
        openGroup(c.group);
        ASSERT_TRUE(in(c.row, "choice") && in(c.row, "segments"));
        EXPECT_EQ(in(c.row, "choice")->isVisible(), c.menu);
        EXPECT_EQ(in(c.row, "segments")->isVisible(), !c.menu);
    }
    openGroup("game");
    QQuickItem* menu = in("inGameMode", "choice");
    EXPECT_EQ(menu->property("currentTitle").toString(), QStringLiteral("Always"));

    // The menu opens on the project's pop-up and its entry reaches the stored setting.
    click(menu);
    update();
    ASSERT_TRUE(shown(item("choice.hold"))) << "the menu's entry on screen";
    click(item("choice.hold"));
    update();
    EXPECT_EQ(model->settings().inGameMode(), settings::InGameMode::hold);
    update();
    EXPECT_EQ(in("inGameMode", "choice")->property("currentTitle").toString(), QStringLiteral("While held"));
}

void shownTitles(QQuickItem* under, std::vector<QQuickItem*>& out) {
    if (!under->isVisible()) return;
    if (under->objectName() == QLatin1String("cardTitle")) out.push_back(under);
    for (QQuickItem* child : under->childItems()) shownTitles(child, out);
}

// The headers of a group's sections, in order: upper case, 11 points bold, tracked 0.8 and
// set at the expanded width, whatever the language.
TEST_F(SettingsPageTest, SectionHeadersAreExpandedTrackedCapitals) {
    struct Case {
        const char* group;
        Lang lang;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"general", Lang::en, {"GENERAL", "APPEARANCE", "DISCORD", "ABOUT"}},
        {"game", Lang::en, {"IN-GAME CARDS"}},
        {"recording", Lang::hu, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        model->settings().setLang(c.lang);
        openGroup(c.group);
        std::vector<QQuickItem*> titles;
        shownTitles(item("settingsPage"), titles);
        ASSERT_FALSE(titles.empty());
        // The form opens with its first section: the top bar names the page.
        EXPECT_LT(titles[0]->mapToItem(item("settingsPage"), QPointF(0, 0)).y(), 60);
        if (!c.titles.empty()) {
            std::vector<std::string> texts;
            for (QQuickItem* t : titles) texts.push_back(t->property("text").toString().toStdString());
            EXPECT_EQ(texts, c.titles);
        }
        for (QQuickItem* t : titles) {
            const QString text = t->property("text").toString();
            EXPECT_EQ(text, text.toUpper());
            const QFont font = t->property("font").value<QFont>();
            EXPECT_EQ(font.pixelSize(), 11) << text.toStdString();
            EXPECT_EQ(font.weight(), QFont::Bold);
            EXPECT_NEAR(font.letterSpacing(), 0.8, 0.01);
            EXPECT_EQ(font.stretch(), QFont::Expanded);
            QFont normal = font;
            normal.setStretch(QFont::Unstretched);
            EXPECT_GT(QFontMetricsF(font).horizontalAdvance(text), QFontMetricsF(normal).horizontalAdvance(text) * 1.1)
                << "drawn wider than the normal width";
        }
    }
    model->settings().setLang(Lang::en);
}

// A refused recording is a red notice naming its cause, with no button to press.
TEST_F(SettingsPageTest, TheRecordingRefusalIsARedNoticeWithoutAButton) {
    model->settings().setRecordGames(true);
    model::test::RecordingsSeam::recordPermitted(model->recordings()).set(false);
    model::test::RecordingsSeam::recordMediaMissing(model->recordings()).set(true);
    openGroup("recording");
    QQuickItem* hint = in("recordPermission", "hint");
    ASSERT_TRUE(hint && hint->isVisible());
    EXPECT_TRUE(hint->property("text").toString().contains(QStringLiteral("media module")));
    EXPECT_EQ(hint->property("color").value<QColor>(), QColor(255, 107, 122));
    EXPECT_FALSE(in("recordPermission", "button")->isVisible());
    EXPECT_FALSE(in("recordPermission", "hintSymbol")->isVisible());
}

// The recorder's fall-back to the default folder: a red line between the folder's path and its
// buttons; once the setting is cleared it is gone and the buttons close up under the path.
TEST_F(SettingsPageTest, TheFallBackIsARedNoticeBetweenTheFolderAndItsButtons) {
    const QColor red(255, 107, 122);
    const auto top = [](QQuickItem* i) { return i->mapToScene(QPointF(0, 0)).y(); };
    const auto bottom = [&](QQuickItem* i) { return top(i) + i->height(); };
    model->settings().setRecordFellBack(true);
    openGroup("recording");
    QQuickItem* path = in("recordFolder", "value");
    QQuickItem* hint = in("recordFolder", "hint");
    QQuickItem* buttons = in("recordFolder", "actions");
    ASSERT_TRUE(path && hint && buttons);
    ASSERT_TRUE(hint->isVisible() && buttons->isVisible());
    EXPECT_EQ(hint->property("text").toString(), L10n::text(L10n::Key::recFellBack, Lang::en));
    EXPECT_EQ(hint->property("color").value<QColor>(), red);
    EXPECT_GE(top(hint), bottom(path));
    EXPECT_LE(bottom(hint), top(buttons)) << "the notice stands above the buttons";
    EXPECT_GT(hint->height(), 0);

    model->settings().setRecordFellBack(false);
    update();
    EXPECT_FALSE(hint->isVisible() && hint->property("text").toString() == L10n::text(L10n::Key::recFellBack, Lang::en));
    QQuickItem* titleLine = path->parentItem();
    EXPECT_NEAR(top(buttons), bottom(titleLine) + 4, 0.5) << "no room is kept for the notice";

    // The backup folder's refusal stays under its line, with its buttons on that line.
    model->recordings().refuseBackup(true);
    update();
    QQuickItem* refused = in("recordBackup", "hint");
    QQuickItem* choose = in("recordBackup", "action.choose");
    ASSERT_TRUE(refused && choose && refused->isVisible());
    EXPECT_GE(top(refused), bottom(choose));
}

// Launch at login held for approval: the switch is off and the red notice follows the warning
// symbol in its colour.
TEST_F(SettingsPageTest, TheLoginApprovalNoticeCarriesTheWarningSymbol) {
    model->setLoginState(QStringLiteral("requiresApproval"));
    openGroup("general");
    EXPECT_FALSE(in("loginLaunch", "toggle")->property("checked").toBool());
    EXPECT_FALSE(in("loginLaunch", "hintSymbol")->isVisible()) << "an ordinary hint has no symbol";
    QQuickItem* symbol = in("loginApproval", "hintSymbol");
    QQuickItem* hint = in("loginApproval", "hint");
    ASSERT_TRUE(symbol && hint);
    ASSERT_TRUE(symbol->isVisible());
    EXPECT_FALSE(symbol->property("text").toString().isEmpty());
    EXPECT_EQ(symbol->property("color").value<QColor>(), QColor(255, 107, 122));
    EXPECT_EQ(hint->property("color").value<QColor>(), QColor(255, 107, 122));
    EXPECT_LT(symbol->mapToScene(QPointF(0, 0)).x(), hint->mapToScene(QPointF(0, 0)).x());

    model->setLoginState(QStringLiteral("enabled"));
    update();
    QQuickItem* gone = item("settingRow.loginApproval");
    EXPECT_TRUE(!gone || !gone->isVisible());
}

// Every row with a switch shows it, whatever its value.
TEST_F(SettingsPageTest, EverySwitchRowShowsItsSwitch) {
    // The Discord rows come when the native parts do, on a page already shown.
    model->setNativeParts(false);
    model->setPreview(true);
    openGroup("general");
    model->setNativeParts(true);
    update();
    for (const char* key : {"breakHint", "discordPresence", "loginLaunch"}) {
        SCOPED_TRACE(key);
        QQuickItem* toggle = in(key, "toggle");
        ASSERT_TRUE(toggle);
        EXPECT_TRUE(toggle->isVisible());
        EXPECT_GT(toggle->width(), 0);
        EXPECT_GT(toggle->opacity(), 0);
        // Beside its title, within its row.
        QQuickItem* row = item((std::string("settingRow.") + key).c_str());
        const QPointF at = toggle->mapToItem(row, QPointF(0, 0));
        EXPECT_LT(at.y() + toggle->height(), row->height() + 1);
    }
}

// Launch at login is not offered without the login state: the switch is off limits and a
// click changes nothing.
TEST_F(SettingsPageTest, LaunchAtLoginWithoutALoginStateIsOffLimits) {
    openGroup("general");
    QQuickItem* toggle = in("loginLaunch", "toggle");
    ASSERT_TRUE(toggle);
    EXPECT_FALSE(toggle->isEnabled());
}

// A preview has no recorder and no login item: their rows stand dimmed and cannot be used,
// while the coach's rows beside them and the Discord switch stay usable.
TEST_F(SettingsPageTest, APreviewShowsTheRowsItCannotRunDimmed) {
    model->setNativeParts(false);
    model->setPreview(true);
    model->setLoginState(QStringLiteral("enabled"));
    openGroup("recording");
    for (const char* key : {"recordGames", "recordScale", "recordFolder", "recordLimitGB"}) {
        SCOPED_TRACE(key);
        QQuickItem* row = item((std::string("settingRow.") + key).c_str());
        ASSERT_TRUE(row && row->isVisible());
        EXPECT_LT(row->opacity(), 1.0);
    }
    EXPECT_FALSE(in("recordGames", "toggle")->isEnabled());
    EXPECT_FALSE(in("recordScale", "choice")->isEnabled());
    EXPECT_FALSE(in("recordFolder", "action.choose")->isEnabled());
    const bool recording = model->settings().recordGames();
    click(in("recordGames", "toggle"));
    EXPECT_EQ(model->settings().recordGames(), recording);
    EXPECT_TRUE(in("coach", "choice")->isEnabled());

    openGroup("general");
    QQuickItem* login = in("loginLaunch", "toggle");
    ASSERT_TRUE(login && login->isVisible());
    EXPECT_TRUE(login->property("checked").toBool());
    EXPECT_FALSE(login->isEnabled());
    QQuickItem* discord = in("discordPresence", "toggle");
    ASSERT_TRUE(discord && discord->isVisible());
    EXPECT_TRUE(discord->isEnabled());
    EXPECT_FALSE(item("laterSection"));
}

// The card arrangement and the objective timers carry a two-line label: the hint under the
// title, the control beside both (not under them). The backup folder's path and its buttons
// stand on one line; the size limit is a stepper that moves by 5 between 5 and 2000.
TEST_F(SettingsPageTest, TwoLineLabelsTheBackupLineAndTheStepper) {
    model->settings().setInGameMode(settings::InGameMode::always);
    openGroup("game");
    for (const char* key : {"cardLayout", "cardTimers"}) {
        SCOPED_TRACE(key);
        QQuickItem* title = in(key, "rowTitle");
        QQuickItem* sub = in(key, "rowSub");
        QQuickItem* control = in(key, std::string(key) == "cardLayout" ? "button" : "toggle");
        QQuickItem* hint = in(key, "hint");
        ASSERT_TRUE(title && sub && control);
        EXPECT_TRUE(title->isVisible());
        EXPECT_TRUE(sub->isVisible());
        EXPECT_TRUE(!hint || !hint->isVisible()) << "no hint under the row";
        EXPECT_EQ(sub->property("font").value<QFont>().pixelSize(), 12);
        EXPECT_GT(sub->mapToScene(QPointF(0, 0)).y(), title->mapToScene(QPointF(0, title->height())).y() - 1);
        const double subRight = sub->mapToScene(QPointF(sub->width(), 0)).x();
        EXPECT_LE(subRight, control->mapToScene(QPointF(0, 0)).x()) << "the second line stops before the control";
        const double labelMiddle = (title->mapToScene(QPointF(0, 0)).y() + sub->mapToScene(QPointF(0, sub->height())).y()) / 2;
        EXPECT_NEAR(control->mapToScene(QPointF(0, control->height() / 2)).y(), labelMiddle, 2) << "beside both lines";
    }

    openGroup("recording");
    QQuickItem* value = in("recordBackup", "value");
    QQuickItem* choose = in("recordBackup", "action.choose");
    QQuickItem* off = in("recordBackup", "action.off");
    ASSERT_TRUE(value && choose && off);
    const auto middle = [](QQuickItem* i) { return i->mapToScene(QPointF(0, i->height() / 2)).y(); };
    EXPECT_NEAR(middle(choose), middle(value), 1);
    EXPECT_NEAR(middle(off), middle(value), 1);
    EXPECT_GT(choose->mapToScene(QPointF(0, 0)).x(), value->mapToScene(QPointF(value->width(), 0)).x());

    model->settings().setRecordLimitGB(10);
    update();
    QQuickItem* down = in("recordLimitGB", "stepDown");
    QQuickItem* up = in("recordLimitGB", "stepUp");
    ASSERT_TRUE(down && up);
    click(up);
    EXPECT_EQ(model->settings().recordLimitGB(), 15);
    update();
    click(down);
    update();
    click(down);
    EXPECT_EQ(model->settings().recordLimitGB(), 5);
    update();
    click(down);
    EXPECT_EQ(model->settings().recordLimitGB(), 5) << "not under 5";
    model->settings().setRecordLimitGB(2000);
    update();
    click(up);
    EXPECT_EQ(model->settings().recordLimitGB(), 2000) << "not over 2000";
}

// The first showing of the general group after a start: each control stands on its label's
// line (beside both lines of a two-line label), not lower over the hint under it.
TEST_F(SettingsPageTest, TheFirstShownGroupSetsEachControlOnItsLabelsLine) {
    model->navigation().showPage(view::Page::settings);
    update();
    const auto middle = [](QQuickItem* i) { return i->mapToScene(QPointF(0, i->height() / 2)).y(); };
    for (const auto& [key, control] : std::vector<std::pair<const char*, const char*>>{
             {"discordPresence", "toggle"}, {"skin", "segments"}, {"loginLaunch", "toggle"}}) {
        SCOPED_TRACE(key);
        QQuickItem* title = in(key, "rowTitle");
        QQuickItem* sub = in(key, "rowSub");
        QQuickItem* shown = in(key, control);
        ASSERT_TRUE(title && shown);
        ASSERT_TRUE(shown->isVisible());
        QQuickItem* last = sub && sub->isVisible() ? sub : title;
        const double labelMiddle = (title->mapToScene(QPointF(0, 0)).y() + last->mapToScene(QPointF(0, last->height())).y()) / 2;
        EXPECT_NEAR(middle(shown), labelMiddle, 1.5);
        if (QQuickItem* hint = in(key, "hint"); hint && hint->isVisible()) {
            EXPECT_LE(shown->mapToScene(QPointF(0, shown->height())).y(), hint->mapToScene(QPointF(0, 0)).y() + 0.5)
                << "the control clear of the hint";
        }
    }
}

// Resizing a shown settings page across the narrow widths leaves no binding loop behind (the
// fixture fails on any engine warning): with the erase question closed, and while it is asked.
TEST_F(SettingsPageTest, ResizingAcrossTheNarrowWidthsWarnsOfNothing) {
    // The stored data's section as a kept store shows it, its question long enough to wrap.
    const auto withErase = [this] {
        view::ViewState state = shell::viewState(*model);
        EXPECT_TRUE(state.settings);
        if (!state.settings) return state;
        view::SettingsPage::Erase& e = state.settings->erase.emplace();
        e.title = "Tárolt adatok";
        e.stored = "Ezen a gépen";
        e.storedValue = "20 meccs";
        e.button = "Minden adat törlése…";
        e.hint = "A felvételek beállításai megmaradnak.";
        e.ask = "Törlöd az összes tárolt adatot erről a számítógépről?";
        e.body = "A 20 meccs, az elemzések és a felvételek jegyzéke törlődik; ez nem vonható vissza.";
        e.confirm = "Minden adat törlése";
        e.cancel = "Mégse";
        e.enabled = true;
        return state;
    };
    const auto widen = [&](int width) {
        loaded.window->setWidth(width);
        ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.window->contentItem()->width() == width; }));
        show(withErase());
    };
    const std::vector<int> widths{900, 441, 439, 416, 560, 430, 700, 416, 1280};
    model->settings().setLang(Lang::hu);
    for (const char* group : {"data", "general", "recording"}) {
        SCOPED_TRACE(group);
        openGroup(group);
        for (const int width : widths) widen(width);
    }
    openGroup("data");
    show(withErase());
    ASSERT_TRUE(shown(item("eraseSection")));
    const auto asked = [this] { return item("eraseAsking")->property("item").value<QQuickItem*>() != nullptr; };
    ASSERT_TRUE(item("eraseAsking"));
    EXPECT_FALSE(asked()) << "the closed question is not made";

    click(item("deleteButton"));
    QQuickItem* title = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (title = findShownItem(loaded.window->contentItem(), QStringLiteral("eraseQuestionTitle"))); }, 2000));
    for (const int width : widths) widen(width);
    QQuickItem* cancel = findShownItem(loaded.window->contentItem(), QStringLiteral("eraseCancel"));
    ASSERT_TRUE(cancel);
    EXPECT_LE(cancel->mapToScene(QPointF(cancel->width(), 0)).x(), loaded.window->width()) << "the answers within reach";
    click(cancel);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !asked(); }, 2000)) << "closed, the question goes";
}

// At the narrowest window, in Hungarian after the language changed and the width moved about,
// every row's label and control stand whole inside their card: the label wraps, the control
// keeps its width and stays beside it.
TEST_F(SettingsPageTest, RowsStayWholeInTheirCardsAtTheNarrowestWidth) {
    model->settings().setInGameMode(settings::InGameMode::always);
    const auto right = [](QQuickItem* i) { return i->mapToScene(QPointF(i->width(), 0)).x(); };
    const auto left = [](QQuickItem* i) { return i->mapToScene(QPointF(0, 0)).x(); };
    for (const Lang lang : {Lang::en, Lang::hu}) {
        openGroup("recording");
        resize(1280);
        model->settings().setLang(lang);
        update();
        for (const int width : {480, 560, 690, 416}) resize(width);
        for (const char* group : {"game", "recording", "general", "champSelect", "data"}) {
            SCOPED_TRACE(std::string(group) + (lang == Lang::hu ? " hu" : " en"));
            openGroup(group);
            resize(416);
            std::vector<QQuickItem*> rows;
            const std::function<void(QQuickItem*)> collect = [&](QQuickItem* under) {
                if (!under->isVisible()) return;
                if (under->objectName().startsWith(QLatin1String("settingRow."))) rows.push_back(under);
                for (QQuickItem* child : under->childItems()) collect(child);
            };
            collect(item("settingsPage"));
            if (std::string(group) != "data") {
                ASSERT_FALSE(rows.empty());
            }
            for (QQuickItem* row : rows) {
                SCOPED_TRACE(row->objectName().toStdString());
                QQuickItem* card = row->parentItem();
                while (card && card->objectName() != QLatin1String("settingsSection")) card = card->parentItem();
                ASSERT_TRUE(card);
                const double cardRight = right(card);
                QQuickItem* title = findItem(row, QStringLiteral("rowTitle"));
                if (shown(title) && title->width() > 0) {
                    EXPECT_FALSE(title->property("truncated").toBool());
                    EXPECT_LE(title->property("contentWidth").toDouble(), title->width() + 0.5) << "the title whole";
                }
                for (const char* name : {"toggle", "segments", "choice", "number", "inlineActions", "button"}) {
                    QQuickItem* control = findShownItem(row, QLatin1String(name));
                    if (!control) continue;
                    SCOPED_TRACE(name);
                    EXPECT_GE(control->width(), control->implicitWidth() - 0.5) << "the control keeps its width";
                    EXPECT_LE(right(control), cardRight + 0.5) << "inside its card";
                    if (shown(title)) {
                        EXPECT_LE(right(title), left(control) + 0.5) << "beside the label";
                    }
                }
            }
        }
    }
    // A short title at a wide window stands on one line.
    openGroup("general");
    resize(1280);
    QQuickItem* title = in("breakHint", "rowTitle");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("lineCount").toInt(), 1);
}

TEST(SettingsErase, KeepsTheRecordingSettingsAndTheOneSettingsObject) {
    model::test::ModelRig rig(model::test::ModelRigOptions{.withStore = true, .withClient = false});
    model::TovlinModel& model = rig.model();
    SnapshotHost host(&model);
    settings::AppSettings* const object = &model.settings();
    model.settings().setRecordLimitGB(120);
    model.settings().setRecordGames(true);
    model.settings().setBreakHint(false);
    model.settings().setLang(Lang::hu);
    model.navigation().showPage(view::Page::settings);
    ASSERT_EQ(host.command(QStringLiteral("eraseAll")), QString());
    EXPECT_EQ(&model.settings(), object);
    EXPECT_EQ(model.settings().recordLimitGB(), 120);
    EXPECT_TRUE(model.settings().recordGames());
    EXPECT_TRUE(model.settings().breakHint());
    EXPECT_EQ(model.settings().lang(), Lang::en);
}

}  // namespace
}  // namespace tovlin::ui
