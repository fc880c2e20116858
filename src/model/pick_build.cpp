// Construction of the pick's build and the end of its prefetch.
#include "model/pick_build.h"

#include <utility>

namespace tovlin::model {

PickBuild::PickBuild(Services services, PickBuildReads& reads, QObject* parent)
    : QObject(parent), m_services(services), m_reads(reads) {}

PickBuild::~PickBuild() { m_prefetchTask.cancel(); }

void PickBuild::stopPrefetch() {
    m_prefetchTask.cancel();
    m_prefetchKey.reset();
}

void PickBuild::clientGone() {
    TaskHandle prefetch = m_prefetchTask.task();  // cancelled, and left in its slot
    prefetch.cancel();
    m_prefetchKey.reset();
}

}  // namespace tovlin::model
