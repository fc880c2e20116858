// The folder rows of the settings page through the desktop's folder dialog, driven as the
// player drives it: it opens where the request starts, a chosen folder reaches the stored
// settings through the host, a cancel changes nothing, a file is not taken for a folder, and
// a backup folder inside the recordings is refused with the row's warning.
#include "frame_fixture.h"

#include "model/navigation.h"
#include "model/recordings.h"
#include "recording/recording_folder.h"
#include "settings/app_settings.h"
#include "ui/settings_group_choice.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::ui {
namespace {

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

    // Clicks the row's "choose" action and lets `act` handle the dialog once it shows; the
    // click returns when the dialog has closed. `opened` is the folder it showed first.
    void choose(const char* row, const std::function<void(QFileDialog&)>& act) {
        bool handled = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || handled || !dialog->isVisible()) return;
            handled = true;
            opened = QDir(dialog->directory()).absolutePath();
            act(*dialog);
        });
        poll.start();
        click(in(row, "action.choose"));
        EXPECT_TRUE(handled) << "no folder dialog showed";
        // The desktop gives the window back its focus when the dialog closes; here the test does.
        loaded.window->requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(loaded.window));
        update();
    }

    static void press(QFileDialog& dialog, QDialogButtonBox::StandardButton which) {
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_TRUE(buttons && buttons->button(which));
        buttons->button(which)->click();
    }

    // Goes to `path` and presses the dialog's choose button.
    static void pick(QFileDialog& dialog, const QString& path) {
        dialog.setDirectory(path);
        press(dialog, QDialogButtonBox::Open);
    }

    // Puts `path` into the dialog's name field (at once, so that no completion pops up over
    // it) and presses Return.
    static void type(QFileDialog& dialog, const QString& path) {
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(field);
        field->setText(path);
        QTest::keyClick(field, Qt::Key_Return);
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
        choose("recordFolder", [&](QFileDialog& dialog) {
            pick(dialog, chosen);
        });
        // The dialog opened at the folder recording uses now.
        EXPECT_EQ(opened, QDir(recording::folderURL(before)).absolutePath());
        EXPECT_EQ(model->settings().recordFolder(), chosen);
        EXPECT_FALSE(model->recordings().folderAsk());
    }

    const QString kept = model->settings().recordFolder();
    choose("recordFolder", [](QFileDialog& dialog) { press(dialog, QDialogButtonBox::Cancel); });
    EXPECT_EQ(opened, kept);
    EXPECT_EQ(model->settings().recordFolder(), kept);
    EXPECT_FALSE(model->recordings().folderAsk());
    // Written into the dialog's field, as the player may.
    const QString typed = folder("Typed");
    choose("recordFolder", [&](QFileDialog& dialog) { type(dialog, typed); });
    EXPECT_EQ(model->settings().recordFolder(), typed);
}

// The dialog does not take a file for a folder: it stays open until cancelled, and nothing is
// written. A file sent as the answer anyway is refused by the host.
TEST_F(SettingsFolders, AFileIsNotTakenForAFolder) {
    const QString file = rig.dir.file(QStringLiteral("notes.txt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString before = model->settings().recordFolder();
    bool stayedOpen = false;
    choose("recordFolder", [&](QFileDialog& dialog) {
        type(dialog, file);
        stayedOpen = dialog.isVisible();
        press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_TRUE(stayedOpen);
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
        choose("recordBackup", [&](QFileDialog& dialog) {
            pick(dialog, refusedFolder);
        });
        EXPECT_EQ(opened, elsewhere);  // it opens at the backup folder set
        EXPECT_EQ(model->settings().recordBackupFolder(), elsewhere);
        EXPECT_EQ(hint(), warning);
    }
    // A cancel keeps the warning; a folder outside clears it and is stored.
    choose("recordBackup", [](QFileDialog& dialog) { press(dialog, QDialogButtonBox::Cancel); });
    EXPECT_EQ(hint(), warning);
    const QString other = folder("Elsewhere");
    choose("recordBackup", [&](QFileDialog& dialog) {
        pick(dialog, other);
    });
    EXPECT_EQ(model->settings().recordBackupFolder(), other);
    EXPECT_EQ(hint(), QString());
}

}  // namespace
}  // namespace tovlin::ui
