// The native pieces as the views reach them: the singletons of the "Tovlin" module and the
// "champion" image provider, installed on a QML engine over the rig's model.
#include "ui/native_pieces.h"

#include "model/model_rig.h"
#include "model/tovlin_model.h"
#include "support/qt_print.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace tovlin::ui {
namespace {

// Builds one small QML object whose properties bind to the singletons, then reads those properties
// back from C++, so each value has travelled from the pieces through the engine and the "Tovlin"
// import.
TEST(NativePieces, TheViewsReachTheSingletonsAndTheProvider) {
    model::test::ModelRig rig;
    model::TovlinModel& m = rig.model();
    NativePieces pieces(m, std::make_shared<ChampionArt>(gamedata::Fetch{}, DiskCache(rig.dir.file(QStringLiteral("Icons")))),
                        nullptr);
    // Declared after the pieces, so it is destroyed before them: locals go in reverse order, and
    // the engine never outlives the objects installed on it.
    QQmlEngine engine;
    // Has to come before the component is created, since the bindings look the singletons up at
    // creation.
    pieces.install(engine);
    EXPECT_NE(engine.imageProvider(QStringLiteral("champion")), nullptr);

    QQmlComponent component(&engine);
    component.setData(QByteArrayLiteral("import QtQml\n"
                                        "import Tovlin\n"
                                        "QtObject {\n"
                                        "    property string glyph: Icons.glyph(\"pin.fill\")\n"
                                        "    property string family: Icons.family\n"
                                        "    property string clock: Clocks.deadlineText\n"
                                        "    property bool queueing: Clocks.queueing\n"
                                        "    property string badge: Alerts.badge\n"
                                        "    property var glow: ArtGlow.glow(\"\")\n"
                                        "}\n"),
                      QUrl(QStringLiteral("qrc:/test/Probe.qml")));
    // create() hands ownership to the caller and returns null where the text does not compile,
    // which is why the check below prints the component's errors.
    std::unique_ptr<QObject> probe(component.create());
    ASSERT_NE(probe, nullptr) << component.errorString().toStdString();
    // Compared with the table's own answer, so a changed code point in the font needs no change
    // here.
    EXPECT_EQ(probe->property("glyph").toString(), IconTable::glyph(QStringLiteral("pin.fill")));
    EXPECT_EQ(probe->property("family").toString(), QStringLiteral("Material Icons"));
    EXPECT_EQ(probe->property("clock").toString(), QStringLiteral("0:00"));
    EXPECT_FALSE(probe->property("queueing").toBool());
    EXPECT_EQ(probe->property("badge").toString(), QString());
    // A value that is no colour would convert to an invalid QColor, whose alpha is 255, so 0 also
    // shows that a colour came back.
    EXPECT_EQ(probe->property("glow").value<QColor>().alpha(), 0);
}

// Windows made one after another, each with its own pieces, reach their own instances (the
// first pieces are gone by the time the second engine asks).
TEST(NativePieces, EachEngineReachesThePiecesInstalledOnIt) {
    // One model serves both rounds; the pieces, engine and probe are made anew in each and gone at
    // its end.
    model::test::ModelRig rig;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        NativePieces pieces(rig.model(), std::make_shared<ChampionArt>(gamedata::Fetch{}, DiskCache(rig.dir.file(QStringLiteral("Icons")))),
                            nullptr);
        QQmlEngine engine;
        pieces.install(engine);
        QQmlComponent component(&engine);
        // The var properties hold the singleton objects themselves, not values read from them, so
        // the checks can compare addresses.
        component.setData(QByteArrayLiteral("import QtQml\n"
                                            "import Tovlin\n"
                                            "QtObject {\n"
                                            "    property var icons: Icons\n"
                                            "    property var clocks: Clocks\n"
                                            "    property var alerts: Alerts\n"
                                            "    property var glow: ArtGlow\n"
                                            "}\n"),
                          QUrl(QStringLiteral("qrc:/test/Instances.qml")));
        std::unique_ptr<QObject> probe(component.create());
        ASSERT_NE(probe, nullptr) << component.errorString().toStdString();
        EXPECT_EQ(probe->property("icons").value<QObject*>(), &pieces.icons());
        EXPECT_EQ(probe->property("clocks").value<QObject*>(), &pieces.clock());
        EXPECT_EQ(probe->property("alerts").value<QObject*>(), &pieces.alerts());
        EXPECT_EQ(probe->property("glow").value<QObject*>(), &pieces.artGlow());
    }
}

}  // namespace
}  // namespace tovlin::ui
