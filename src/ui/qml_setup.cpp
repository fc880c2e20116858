#include "ui/qml_setup.h"

#include "ui/ability_video.h"
#include "ui/accessible_actions.h"
#include "ui/build_layout.h"
#include "ui/champion_layout.h"
#include "ui/chart_kit.h"
#include "ui/coach_layout.h"
#include "ui/draft_layout.h"
#include "ui/first_click_guard.h"
#include "ui/folder_chooser.h"
#include "ui/game_layout.h"
#include "ui/keyed_list_model.h"
#include "ui/lookup_entry.h"
#include "ui/native_pieces.h"
#include "ui/panel_layout.h"
#include "ui/profile_layout.h"
#include "ui/recording_player.h"
#include "ui/rounded_picture.h"
#include "ui/snapshot_host.h"

#include "foundation/log.h"

#include <QQmlContext>
#include <QtQml/qqml.h>
#include <QUrl>

// The loader of the QML files compiled ahead (src/ui/CMakeLists.txt): registers their units.
int qInitResources_qmlcache_tovlin_ui();

namespace tovlin::ui {

void registerQmlTypes() {
    static const bool done = [] {
        qInitResources_qmlcache_tovlin_ui();
        const char* uri = "Tovlin";
        qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/tovlin/qml/frame/theme/Theme.qml")), uri, 1, 0, "Theme");
        qmlRegisterType<RoundedPicture>(uri, 1, 0, "RoundedPicture");
        qmlRegisterType<AccessibleActions>(uri, 1, 0, "AccessibleActions");
        qmlRegisterUncreatableType<KeyedListModel>(uri, 1, 0, "KeyedListModel", QStringLiteral("made by the host"));
        qmlRegisterUncreatableType<SnapshotHost>(uri, 1, 0, "SnapshotHost", QStringLiteral("made by the program"));
        qmlRegisterSingletonType<PanelLayout>(uri, 1, 0, "PanelLayout",
                                              [](QQmlEngine*, QJSEngine*) -> QObject* { return new PanelLayout; });
        qmlRegisterSingletonType<ProfileLayout>(uri, 1, 0, "ProfileLayout",
                                                [](QQmlEngine*, QJSEngine*) -> QObject* { return new ProfileLayout; });
        qmlRegisterType<LookupEntry>(uri, 1, 0, "LookupEntry");
        qmlRegisterType<RecordingPlayback>(uri, 1, 0, "RecordingPlayback");
        qmlRegisterSingletonType<FolderChooser>(uri, 1, 0, "FolderChooser",
                                                [](QQmlEngine*, QJSEngine*) -> QObject* { return new FolderChooser; });
        qmlRegisterSingletonType<ChartKit>(uri, 1, 0, "ChartKit", [](QQmlEngine*, QJSEngine*) -> QObject* { return new ChartKit; });
        qmlRegisterSingletonType<DraftLayout>(uri, 1, 0, "DraftLayout", [](QQmlEngine*, QJSEngine*) -> QObject* { return new DraftLayout; });
        qmlRegisterSingletonType<BuildLayout>(uri, 1, 0, "BuildLayout", [](QQmlEngine*, QJSEngine*) -> QObject* { return new BuildLayout; });
        qmlRegisterSingletonType<CoachLayout>(uri, 1, 0, "CoachLayout",
                                              [](QQmlEngine*, QJSEngine*) -> QObject* { return new CoachLayout; });
        qmlRegisterSingletonType<ChampionLayout>(uri, 1, 0, "ChampionLayout",
                                                 [](QQmlEngine*, QJSEngine*) -> QObject* { return new ChampionLayout; });
        qmlRegisterType<AbilityStage>(uri, 1, 0, "AbilityStage");
        qmlRegisterSingletonType<GameLayout>(uri, 1, 0, "GameLayout",
                                             [](QQmlEngine*, QJSEngine*) -> QObject* { return new GameLayout; });
        return true;
    }();
    (void)done;
}

LoadedWindow loadMainWindow(SnapshotHost& host, NativePieces& pieces) {
    registerQmlTypes();
    LoadedWindow loaded;
    loaded.engine = std::make_unique<QQmlApplicationEngine>();
    QObject::connect(loaded.engine.get(), &QQmlApplicationEngine::warnings, loaded.engine.get(),
                     [](const QList<QQmlError>& warnings) {
                         for (const QQmlError& w : warnings) tovlin::log(QStringLiteral("qml: ") + w.toString());
                     });
    pieces.install(*loaded.engine);
    loaded.engine->setInitialProperties({{QStringLiteral("host"), QVariant::fromValue(static_cast<QObject*>(&host))}});
    loaded.engine->load(QUrl(QStringLiteral("qrc:/tovlin/qml/frame/MainWindow.qml")));
    const auto roots = loaded.engine->rootObjects();
    if (!roots.isEmpty()) loaded.window = qobject_cast<QQuickWindow*>(roots.first());
    if (loaded.window) new FirstClickGuard(loaded.window);
    return loaded;
}

}  // namespace tovlin::ui
