#include "ui/engine_upkeep.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tovlin::ui {

EngineUpkeep::EngineUpkeep(QQmlEngine* engine, QObject* parent) : QObject(parent), m_engine(engine) {
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(defaultQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &EngineUpkeep::releaseNow);
}

void EngineUpkeep::setQuietMs(int ms) {
    ms = std::max(ms, 0);
    if (ms == m_quiet.interval()) return;
    m_quiet.setInterval(ms);
    Q_EMIT quietMsChanged();
}

void EngineUpkeep::release() { m_quiet.start(); }

void EngineUpkeep::releaseNow() {
    m_quiet.stop();
    if (m_engine) {
        m_engine->collectGarbage();
        m_engine->trimComponentCache();
    }
#if defined(__GLIBC__)
    // The type loader's thread keeps a heap of its own; the trim reaches every heap.
    malloc_trim(0);
#endif
    Q_EMIT released();
}

}  // namespace tovlin::ui
