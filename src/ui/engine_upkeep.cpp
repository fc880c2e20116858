/*
 * Requests made through release() share one single-shot timer, whose timeout runs releaseNow();
 * that method can also be called directly.
 */
#include "ui/engine_upkeep.h"

#include "ui/object_census.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tovlin::ui {

EngineUpkeep::EngineUpkeep(QQmlEngine* engine, QObject* parent) : QObject(parent), m_engine(engine) {
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(defaultQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &EngineUpkeep::releaseNow);
    ObjectCensus::startFromEnvironment();
}

void EngineUpkeep::setQuietMs(int ms) {
    ms = std::max(ms, 0);
    if (ms == m_quiet.interval()) return;
    m_quiet.setInterval(ms);
    Q_EMIT quietMsChanged();
}

// Starting a running timer restarts it, so with the default 400 ms, calls at 0, 300 and 600 ms
// lead to one release at 1000 ms.
void EngineUpkeep::release() { m_quiet.start(); }

void EngineUpkeep::releaseNow() {
    m_quiet.stop();
    if (m_engine) {
        // Collecting comes first, since types still held by dead objects could not be trimmed.
        m_engine->collectGarbage();
        m_engine->trimComponentCache();
    }
    ObjectCensus::write(QStringLiteral("released"));
#if defined(__GLIBC__)
    // The type loader's thread keeps a heap of its own; the trim reaches every heap.
    malloc_trim(0);
#endif
    ObjectCensus::write(QStringLiteral("trimmed"));
    Q_EMIT released();
}

}  // namespace tovlin::ui
