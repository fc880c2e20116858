#include "ui/qml_setup.h"

#include "ui/first_click_guard.h"
#include "ui/frame_end_lock.h"
#include "ui/native_pieces.h"
#include "ui/resource_fonts.h"
#include "ui/snapshot_host.h"

#include "foundation/log.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlContext>
#include <QtQml/qqml.h>
#include <QUrl>

// The module's type registration, generated from the types' headers (src/ui/CMakeLists.txt).
void qml_register_types_Tovlin();

namespace tovlin::ui {

void registerQmlTypes() {
    static const bool done = [] {
        qml_register_types_Tovlin();
        return true;
    }();
    (void)done;
    // The product name's typeface and the symbols' font, shipped in the resources (a build
    // without the symbols' file uses the system's); once there is a GUI application.
    static bool fontsLoaded = false;
    if (!fontsLoaded && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        fontsLoaded = true;
        if (addResourceFont(QStringLiteral(":/tovlin/fonts/BricolageGrotesque-ExtraBold.ttf")) < 0)
            tovlin::log(QStringLiteral("ui: the product name's font did not load"));
        addResourceFont(QStringLiteral(":/tovlin/fonts/MaterialIcons-Regular.ttf"));
        // A text that names no family is in the interface's family too, not the desktop's
        // (which would load a second family at every size).
        QFont font = QGuiApplication::font();
        font.setFamilies({QStringLiteral("Inter")});
        QGuiApplication::setFont(font);
    }
}

QUrl qmlAddress(QStringView type) {
    return QUrl(QStringLiteral("qrc:/qt-project.org/imports/Tovlin/") + type.toString() + QStringLiteral(".qml"));
}

// The script engine's machine-code compiler would keep half a megabyte of code for the scripts
// a walk through the pages repeats, and saves no measurable time: a call count no script reaches
// keeps it off (the code compiled ahead of time still runs).
void keepScriptsFromMachineCode() {
    if (!qEnvironmentVariableIsSet("QV4_JIT_CALL_THRESHOLD") && !qEnvironmentVariableIsSet("QV4_FORCE_INTERPRETER"))
        qputenv("QV4_JIT_CALL_THRESHOLD", "1000000000");
}

LoadedWindow loadMainWindow(SnapshotHost& host, NativePieces& pieces) {
    keepScriptsFromMachineCode();
    registerQmlTypes();
    LoadedWindow loaded;
    loaded.engine = std::make_unique<QQmlApplicationEngine>();
    QObject::connect(loaded.engine.get(), &QQmlApplicationEngine::warnings, loaded.engine.get(),
                     [](const QList<QQmlError>& warnings) {
                         for (const QQmlError& w : warnings) tovlin::log(QStringLiteral("qml: ") + w.toString());
                     });
    pieces.install(*loaded.engine);
    loaded.engine->setInitialProperties({{QStringLiteral("host"), QVariant::fromValue(static_cast<QObject*>(&host))}});
    loaded.engine->load(qmlAddress(u"MainWindow"));
    // No file of the module has variants chosen by file selectors; the selector the engine sets
    // up as it loads would look for them on every address resolved later (each picture's).
    for (QQmlAbstractUrlInterceptor* interceptor : loaded.engine->urlInterceptors())
        loaded.engine->removeUrlInterceptor(interceptor);
    const auto roots = loaded.engine->rootObjects();
    if (!roots.isEmpty()) loaded.window = qobject_cast<QQuickWindow*>(roots.first());
    if (loaded.window) {
        keepFrameEndsApart(*loaded.window);
        new FirstClickGuard(loaded.window);
    }
    return loaded;
}

}  // namespace tovlin::ui
