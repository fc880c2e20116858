/*
 * Passes two booleans through to the settings object and keeps no copy, so the settings must
 * outlive this object.
 */
#include "ui/tips_disclosure.h"

#include "settings/app_settings.h"

namespace tovlin::ui {

TipsDisclosure::TipsDisclosure(settings::AppSettings& settings, QObject* parent)
    : QObject(parent), m_settings(settings) {
    // The setters emit nothing themselves; their change is announced when the settings' own signal
    // arrives here.
    connect(&m_settings, &settings::AppSettings::tipsOpenChanged, this, &TipsDisclosure::allyOpenChanged);
    connect(&m_settings, &settings::AppSettings::enemyTipsOpenChanged, this, &TipsDisclosure::enemyOpenChanged);
}

bool TipsDisclosure::allyOpen() const { return m_settings.tipsOpen(); }

void TipsDisclosure::setAllyOpen(bool open) { m_settings.setTipsOpen(open); }

bool TipsDisclosure::enemyOpen() const { return m_settings.enemyTipsOpen(); }

void TipsDisclosure::setEnemyOpen(bool open) { m_settings.setEnemyTipsOpen(open); }

}  // namespace tovlin::ui
