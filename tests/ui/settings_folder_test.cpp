// The folder rows of the settings page through the window's folder dialog, driven as the
// player drives it: it opens where the request starts (home when that folder is gone), a
// chosen folder reaches the stored settings through the host, a cancel changes nothing, a
// file is not taken for a folder, and a backup folder inside the recordings is refused with
// the row's warning.
#include "frame_fixture.h"

#include "model/navigation.h"
#include "model/recordings.h"
#include "recording/recording_folder.h"
#include "settings/app_settings.h"
#include "ui/settings_group_choice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::ui {
namespace {

// The dialog's own popup: what the player sees and clicks.
class FolderPopup {
public:
    explicit FolderPopup(QObject* impl) : m_impl(impl) {}

    [[nodiscard]] QString folder() const { return m_impl->property("currentFolder").toUrl().toLocalFile(); }
    [[nodiscard]] bool open() const { return m_impl->property("opened").toBool(); }

    void go(const QString& path) { m_impl->setProperty("currentFolder", QUrl::fromLocalFile(path)); }
    [[nodiscard]] bool lists(const QString& path) const { return delegateFor(path) != nullptr; }

    // Goes to the folder above `path`, clicks `path` in the list and presses Open.
    void pick(QQuickWindow* window, const QString& path) {
        go(QFileInfo(path).absolutePath());
        QQuickItem* row = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (row = delegateFor(path)) != nullptr; }, 5000)) << "no row for the folder";
        QTest::mouseClick(window, Qt::LeftButton, {}, row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
        press(window, QStringLiteral("Open"));
    }
    void press(QQuickWindow* window, const QString& text) {
        QQuickItem* button = buttonNamed(text);
        ASSERT_TRUE(button) << text.toStdString();
        QTest::mouseClick(window, Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    }

private:
    [[nodiscard]] QList<QQuickItem*> items() const {
        auto* popupItem = m_impl->property("contentItem").value<QQuickItem*>();
        QQuickItem* top = popupItem ? popupItem->parentItem() : nullptr;
        QList<QQuickItem*> out;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* under) {
            out.push_back(under);
            for (QQuickItem* child : under->childItems()) walk(child);
        };
        if (top) walk(top);
        return out;
    }
    [[nodiscard]] QQuickItem* delegateFor(const QString& path) const {
        for (QQuickItem* item : items())
            if (item->objectName().startsWith(QLatin1String("folderDialogDelegate")) && item->isVisible() &&
                QDir(item->property("fileUrl").toUrl().toLocalFile()) == QDir(path))
                return item;
        return nullptr;
    }
    [[nodiscard]] QQuickItem* buttonNamed(const QString& text) const {
        for (QQuickItem* item : items())
            if (item->inherits("QQuickAbstractButton") && item->property("text").toString() == text && item->isVisible())
                return item;
        return nullptr;
    }

    QObject* m_impl;
};

class SettingsFolders : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        model->setNativeParts(true);
        model->navigation().showPage(view::Page::settings);
        qobject_cast<SettingsGroupChoice*>(host->settingsGroup())->setGroup(QStringLiteral("recording"));
        update();
        update();
    }

    QQuickItem* in(const char* row, const char* child) {
        QQuickItem* r = item((std::string("settingRow.") + row).c_str());
        return r ? findItem(r, QLatin1String(child)) : nullptr;
    }

    QString folder(const char* name) {
        const QString path = rig.dir.file(QLatin1String(name));
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }

    // The open dialog's popup, or none.
    QObject* popup() const {
        for (QObject* object : loaded.window->findChildren<QObject*>())
            if (object->inherits("QQuickFolderDialogImpl") && object->property("opened").toBool()) return object;
        return nullptr;
    }

    // Clicks the row's "choose" action and lets `act` handle the dialog once it shows, then
    // waits until it has closed. `opened` is the folder it showed first.
    void choose(const char* row, const std::function<void(FolderPopup&)>& act) {
        click(in(row, "action.choose"));
        QObject* impl = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (impl = popup()) != nullptr; }, 5000)) << "no folder dialog showed";
        FolderPopup shown(impl);
        opened = QDir(shown.folder()).absolutePath();
        act(shown);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !popup(); }, 5000)) << "the dialog stayed open";
        update();
    }

    QString opened;
};

TEST_F(SettingsFolders, AChosenRecordingsFolderIsStoredAndACancelChangesNothing) {
    ASSERT_TRUE(QDir().mkpath(recording::defaultFolder()));
    // A name with a line break is a folder like any other and is kept whole.
    for (const char* name : {"Games", "Games\nand more"}) {
        SCOPED_TRACE(name);
        const QString chosen = folder(name);
        const QString before = model->settings().recordFolder();
        choose("recordFolder", [&](FolderPopup& dialog) { dialog.pick(loaded.window, chosen); });
        // The dialog opened at the folder recording uses now.
        EXPECT_EQ(opened, QDir(recording::folderURL(before)).absolutePath());
        EXPECT_EQ(model->settings().recordFolder(), chosen);
        EXPECT_FALSE(model->recordings().folderAsk());
    }

    const QString kept = model->settings().recordFolder();
    choose("recordFolder", [&](FolderPopup& dialog) { dialog.press(loaded.window, QStringLiteral("Cancel")); });
    EXPECT_EQ(opened, kept);
    EXPECT_EQ(model->settings().recordFolder(), kept);
    EXPECT_FALSE(model->recordings().folderAsk());

    // A folder that is gone: the dialog opens at home.
    const QString gone = folder("Gone");
    model->settings().setRecordFolder(gone);
    ASSERT_TRUE(QDir(gone).removeRecursively());
    update();
    choose("recordFolder", [&](FolderPopup& dialog) { dialog.press(loaded.window, QStringLiteral("Cancel")); });
    EXPECT_EQ(opened, QDir::homePath());
    EXPECT_EQ(model->settings().recordFolder(), gone);
}

// The dialog lists no file to be taken for a folder, and a file sent as the answer anyway is
// refused by the host.
TEST_F(SettingsFolders, AFileIsNotTakenForAFolder) {
    const QString file = rig.dir.file(QStringLiteral("notes.txt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString sibling = folder("Beside");
    const QString before = model->settings().recordFolder();
    bool listed = true;
    choose("recordFolder", [&](FolderPopup& dialog) {
        dialog.go(QFileInfo(file).absolutePath());
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.lists(sibling); }, 5000));
        listed = dialog.lists(file);
        dialog.press(loaded.window, QStringLiteral("Cancel"));
    });
    EXPECT_FALSE(listed);
    EXPECT_EQ(model->settings().recordFolder(), before);

    ASSERT_EQ(host->command(QStringLiteral("chooseFolder"), {{QStringLiteral("value"), QStringLiteral("record")}}),
              QString());
    QSignalSpy refused(host.get(), &SnapshotHost::refused);
    EXPECT_EQ(host->answerFolder(QStringLiteral("record"), QUrl::fromLocalFile(file)), QStringLiteral("folder: not a folder"));
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(model->settings().recordFolder(), before);
}

TEST_F(SettingsFolders, ABackupInsideTheRecordingsIsRefusedWithTheRowsWarning) {
    const QString recordings = folder("Recordings");
    model->settings().setRecordFolder(recordings);
    const QString elsewhere = folder("Backup");
    model->settings().setRecordBackupFolder(elsewhere);
    update();
    const QString warning = QStringLiteral("That is the recordings folder or inside it: choose another one.");
    const auto hint = [&] {
        QQuickItem* h = in("recordBackup", "hint");
        return shown(h) ? h->property("text").toString() : QString();
    };
    EXPECT_EQ(hint(), QString());

    // The recordings folder itself, one inside it, and the default folder are refused.
    for (const QString& refusedFolder :
         {recordings, folder("Recordings/Old"), (QDir().mkpath(recording::defaultFolder()), recording::defaultFolder())}) {
        SCOPED_TRACE(refusedFolder.toStdString());
        choose("recordBackup", [&](FolderPopup& dialog) { dialog.pick(loaded.window, refusedFolder); });
        EXPECT_EQ(opened, elsewhere);  // it opens at the backup folder set
        EXPECT_EQ(model->settings().recordBackupFolder(), elsewhere);
        EXPECT_EQ(hint(), warning);
    }
    // A cancel keeps the warning; a folder outside clears it and is stored.
    choose("recordBackup", [&](FolderPopup& dialog) { dialog.press(loaded.window, QStringLiteral("Cancel")); });
    EXPECT_EQ(hint(), warning);
    const QString other = folder("Elsewhere");
    choose("recordBackup", [&](FolderPopup& dialog) { dialog.pick(loaded.window, other); });
    EXPECT_EQ(model->settings().recordBackupFolder(), other);
    EXPECT_EQ(hint(), QString());
}

}  // namespace
}  // namespace tovlin::ui
