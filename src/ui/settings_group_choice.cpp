/*
 * Maps the model's settings group to its text key and back through one table, and signals when the
 * group moves. Reads go to the model; the copy in m_shown only tells whether a hub change touched
 * the group. A move made through the setter and one made elsewhere in the model both end in
 * groupChanged.
 */
#include "ui/settings_group_choice.h"

#include "model/navigation.h"
#include "model/tovlin_model.h"

#include <array>
#include <utility>

namespace tovlin::ui {

namespace {

using model::SettingsGroup;

const std::array<std::pair<SettingsGroup, const char*>, 5> keys{{
    {SettingsGroup::general, "general"},
    {SettingsGroup::champSelect, "champSelect"},
    {SettingsGroup::game, "game"},
    {SettingsGroup::recording, "recording"},
    {SettingsGroup::data, "data"},
}};

}  // namespace

SettingsGroupChoice::SettingsGroupChoice(model::TovlinModel& model, QObject* parent)
    : QObject(parent), m_model(model), m_shown(model.navigation().settingsGroup()) {
    connect(&m_model.changeHub(), &ChangeHub::changed, this, [this] {
        if (m_model.navigation().settingsGroup() == m_shown) return;
        m_shown = m_model.navigation().settingsGroup();
        Q_EMIT groupChanged();
    });
}

QString SettingsGroupChoice::group() const { return keyOf(m_model.navigation().settingsGroup()); }

void SettingsGroupChoice::setGroup(const QString& key) {
    const std::optional<SettingsGroup> group = groupOf(key);
    if (!group || *group == m_model.navigation().settingsGroup()) return;
    m_model.navigation().showSettingsGroup(*group);
    // Updated before the signal, so a hub change handled after this finds no difference and does
    // not announce the same move again.
    m_shown = *group;
    Q_EMIT groupChanged();
}

QString SettingsGroupChoice::keyOf(SettingsGroup group) {
    for (const auto& [value, key] : keys)
        if (value == group) return QString::fromLatin1(key);
    // A value with no row in the table reads as the first one, "general".
    return QString::fromLatin1(keys.front().second);
}

std::optional<SettingsGroup> SettingsGroupChoice::groupOf(const QString& key) {
    for (const auto& [value, name] : keys)
        if (key == QLatin1String(name)) return value;
    return std::nullopt;
}

}  // namespace tovlin::ui
