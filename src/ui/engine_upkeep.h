// What a page leaves behind once it is gone, handed back, as the "Upkeep" singleton: after a
// quiet moment the script heap is collected, the compiled types no object uses any more are
// dropped and the heap's free pages go back to the system. A page shown again compiles its
// types anew from the units in the program.
#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

class EngineUpkeep : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Upkeep)
    QML_SINGLETON
    // The quiet moment after the last call before the release runs, ms: a page switched back
    // to within it keeps what it compiled.
    Q_PROPERTY(int quietMs READ quietMs WRITE setQuietMs NOTIFY quietMsChanged)
public:
    static constexpr int defaultQuietMs = 400;

    explicit EngineUpkeep(QQmlEngine* engine, QObject* parent = nullptr);
    // The engine's own, made by it.
    static EngineUpkeep* create(QQmlEngine* engine, QJSEngine*) { return new EngineUpkeep(engine); }

    [[nodiscard]] int quietMs() const { return m_quiet.interval(); }
    void setQuietMs(int ms);

    // Asks for a release once the calls have stopped for the quiet moment; the objects deleted
    // meanwhile are gone by then.
    Q_INVOKABLE void release();
    // Releases at once.
    Q_INVOKABLE void releaseNow();

Q_SIGNALS:
    void quietMsChanged();
    void released();

private:
    QPointer<QQmlEngine> m_engine;
    QTimer m_quiet;
};

}  // namespace tovlin::ui
