// Construction of the champion page and the observers that clear what a new choice outdates.
#include "model/champion_page.h"

#include <utility>

namespace tovlin::model {

ChampionPage::ChampionPage(Services services, ChampionPageReads& reads, QObject* parent)
    : QObject(parent), m_services(services), m_reads(reads) {
    installObservers();
}

ChampionPage::~ChampionPage() {
    m_pageTask.cancel();
    for (KeyedLoad<QString>* load :
         {&m_buildDetailLoad, &m_buildKeptLoad, &m_builtLoad, &m_guideLoad, &m_partnersLoad, &m_augmentsLoad})
        load->update(std::nullopt, false, [](const QString&) { return TaskHandle(); });
    m_recordsLoad.update(std::nullopt, false, [](std::int64_t) { return TaskHandle(); });
    m_skinsLoad.update(std::nullopt, false, [](std::int64_t) { return TaskHandle(); });
}

void ChampionPage::installObservers() {
    // Each observer acts only when its value really changed since it last ran (an in-place
    // change notifies without one).
    m_observers.push_back(m_chosen.onChange([this, seen = m_chosen.get()]() mutable {
        if (std::exchange(seen, m_chosen.get()) == m_chosen.get()) return;
        m_role.set(std::nullopt);
        m_skinShown.set(std::nullopt);
        m_opponent.set(std::nullopt);
        m_skin.set(std::nullopt);
    }));
    m_observers.push_back(m_role.onChange([this, seen = m_role.get()]() mutable {
        if (std::exchange(seen, m_role.get()) == m_role.get()) return;
        m_opponent.set(std::nullopt);
    }));
}

}  // namespace tovlin::model
