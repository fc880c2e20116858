// The shared QML pieces, run by Qt Quick Test offscreen in this process, over the module and
// the native pieces of a rig's model.
#include "frame_fixture.h"

#include "support/fixtures.h"
#include "support/temp_dir.h"

#include <QFile>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

#include <vector>

namespace tovlin::ui {
namespace {

// Installs the native pieces on each engine the runner makes.
class PiecesSetup : public QObject {
    Q_OBJECT
public:
    explicit PiecesSetup(NativePieces& pieces) : m_pieces(pieces) {}

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine) {
        registerQmlTypes();
        m_pieces.install(*engine);
    }

private:
    NativePieces& m_pieces;
};

TEST(QmlPieces, PassTheirQuickTests) {
    model::test::ModelRig rig;
    tovlin::test::TempDir icons;
    gamedata::Fetch none = [](QUrl) -> QCoro::Task<http::Reply> { co_return http::Reply{404, {}, {}}; };
    NativePieces pieces(rig.model(), std::make_shared<ChampionArt>(std::move(none), DiskCache(icons.path())), nullptr);
    PiecesSetup setup(pieces);

    const QString report = icons.file(QStringLiteral("report.txt"));
    QByteArray input = tovlin::test::fixturePath(QStringLiteral("../ui/qml/tst_pieces.qml")).toUtf8();
    QByteArray output = (report + QStringLiteral(",txt")).toUtf8();
    std::vector<char*> args = {const_cast<char*>("tovlin_ui_tests"), const_cast<char*>("-input"), input.data(),
                               const_cast<char*>("-o"), output.data()};
    const int failed = quick_test_main_with_setup(static_cast<int>(args.size()), args.data(), "pieces", nullptr, &setup);

    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_EQ(failed, 0) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("QWARN"))) << text.toStdString();
}

}  // namespace
}  // namespace tovlin::ui

#include "qml_pieces_test.moc"
