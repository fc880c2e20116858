// One view made from a QML snippet in an offscreen window, with the native pieces of a model
// installed (icons that never load): what the tests of a single view share. Lines the QML
// console writes fail the test that owns the scene.
#pragma once

#include "frame_fixture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

namespace tovlin::ui::test {

class QmlScene {
    // First made, last gone: the engine and the window go before the pieces they use.
    tovlin::test::LogCapture m_logs;
    NativePieces m_pieces;

public:
    explicit QmlScene(model::TovlinModel& model, const QString& iconFolder)
        : m_pieces(model, std::make_shared<ChampionArt>(noFetch(), DiskCache(iconFolder)), nullptr) {
        registerQmlTypes();
        m_pieces.install(engine);
    }
    ~QmlScene() {
        m_root.reset();
        for (const std::string& line : m_logs.startingWith("qml: ")) ADD_FAILURE() << line;
    }
    QmlScene(const QmlScene&) = delete;
    QmlScene& operator=(const QmlScene&) = delete;

    // Makes `qml` as if it were the file at `address` (relative imports resolve beside it) and
    // shows it in a window of `width` × `height`.
    [[nodiscard]] ::testing::AssertionResult load(const char* qml, const QString& address, int width, int height) {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(address));
        if (!component.isReady()) return ::testing::AssertionFailure() << component.errorString().toStdString();
        m_root.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!m_root) return ::testing::AssertionFailure() << "the root is not an item";
        m_root->setParentItem(window.contentItem());
        window.resize(width, height);
        window.show();
        return ::testing::AssertionSuccess();
    }
    [[nodiscard]] QQuickItem* root() const { return m_root.get(); }
    [[nodiscard]] QQuickItem* item(const QString& name) const { return m_root ? findItem(m_root.get(), name) : nullptr; }
    // Lays out and draws the window once.
    void render() { (void)window.grabWindow(); }

    QQmlEngine engine;
    QQuickWindow window;

private:
    static gamedata::Fetch noFetch() {
        return [](QUrl) -> QCoro::Task<http::Reply> { co_return http::Reply{404, {}, {}}; };
    }

    std::unique_ptr<QQuickItem> m_root;
};

}  // namespace tovlin::ui::test
