// The stored data's section when the match store does not open: the store is made on a folder
// that cannot be created (a plain file stands in its way), and the main window shows the
// section on the X display, in English and in Hungarian.
#include "scene_shots.h"
#include "ui/frame_fixture.h"

#include "foundation/l10n.h"
#include "model/navigation.h"
#include "model/stored_games.h"
#include "records/match_store.h"
#include "settings/app_settings.h"
#include "ui/settings_group_choice.h"

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

namespace tovlin::app {
namespace {

class StoreMissingShots : public ui::FrameFixture {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "no X display: the test runs under xvfb-run (scripts/setup.sh installs Xvfb)";
        const QString blocked = rig.dir.file(QStringLiteral("blocked"));
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        rig.store = records::MatchStore::open(blocked + QStringLiteral("/data"));
        ASSERT_FALSE(rig.store->hasDatabase());
        rig.settings->setLang(lang);
        FrameFixture::SetUp();
        if (HasFatalFailure()) return;
        // Without a window manager the window takes no first press until it is active.
        loaded.window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(loaded.window));
    }

    void openData(QSize size) {
        loaded.window->resize(size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.window->contentItem()->size() == QSizeF(size); }));
        model->navigation().showPage(view::Page::settings);
        auto* choice = qobject_cast<ui::SettingsGroupChoice*>(host->settingsGroup());
        ASSERT_TRUE(choice);
        choice->setGroup(QStringLiteral("data"));
        update();
        update();
    }
    QImage still() {
        return grabAtRest(*loaded.window, [this] { host->apply(shell::viewState(*model)); }, std::chrono::seconds(30));
    }
    QString text(const char* name) {
        QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QString();
    }
    // A pointer that rests on the item's centre, then presses and lets go as a hand does.
    void press(QQuickItem* target) {
        ASSERT_TRUE(target);
        QTest::mouseMove(loaded.window, target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
        QTest::qWait(100);
        click(target);
    }
    // The question stands in the popups' overlay, beside the window's content.
    QQuickItem* popupItem(const char* name) {
        QQuickItem* content = loaded.window->contentItem();
        return ui::findItem(content->parentItem() ? content->parentItem() : content, QString::fromLatin1(name));
    }

    // The Data section at `size`: the figure is a dash and the red notice says the store does not
    // open, in full and inside the window; the delete stays offered. Pictured as `name`.
    void expectStoreMissing(const QString& name) {
        const QSize size(1200, 900);
        openData(size);
        const QImage picture = still();
        QQuickItem* notice = item("eraseNotice");
        QQuickItem* figure = item("storedValue");
        QQuickItem* button = item("deleteButton");
        ASSERT_TRUE(notice && figure && button);
        EXPECT_TRUE(ui::shown(notice));
        EXPECT_EQ(notice->property("text").toString(), L10n::text(L10n::Key::dataStoreMissing, lang));
        EXPECT_EQ(notice->property("color").value<QColor>(), QColor(255, 107, 122));
        EXPECT_FALSE(notice->property("truncated").toBool());
        EXPECT_LE(notice->mapToScene(QPointF(0, notice->height())).y(), loaded.window->height());
        EXPECT_EQ(figure->property("text").toString(), QStringLiteral("\u2013"));
        EXPECT_DOUBLE_EQ(button->opacity(), 1.0) << "outside a preview the delete is offered";
        checkPicture(name, picture, size);
    }

    Lang lang = Lang::en;
};

class StoreMissingShotsHu : public StoreMissingShots {
protected:
    void SetUp() override {
        lang = Lang::hu;
        StoreMissingShots::SetUp();
    }
};

TEST_F(StoreMissingShots, TheNoticeInEnglish) { expectStoreMissing(QStringLiteral("settings-data-store-missing")); }

TEST_F(StoreMissingShotsHu, TheNoticeInHungarianAndAnEraseThatCannotReachTheStore) {
    expectStoreMissing(QStringLiteral("settings-data-store-missing-hu"));
    if (HasFatalFailure()) return;

    // The delete still clears the settings (the language too) but counts as not finished: the
    // store's notice keeps its place ahead of the failure's.
    press(item("deleteButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui::shown(popupItem("eraseConfirm")); }, 3000));
    press(popupItem("eraseConfirm"));
    update();
    EXPECT_TRUE(model->storedGames().eraseFailed());
    EXPECT_EQ(model->settings().lang(), Lang::en);
    EXPECT_TRUE(logs.contains("settings deleted; the match store does not open (the player's click)"));
    EXPECT_EQ(text("eraseNotice"), L10n::text(L10n::Key::dataStoreMissing, Lang::en));
    EXPECT_EQ(text("storedValue"), QStringLiteral("\u2013"));
}

}  // namespace
}  // namespace tovlin::app
