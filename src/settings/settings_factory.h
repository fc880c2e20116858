// The settings object of each process mode.
#pragma once

#include "settings/app_settings.h"

#include <QObject>
#include <QString>

#include <memory>

namespace tovlin::settings {

enum class SettingsMode {
    windowed,    // the standard defaults, under the application's identifier
    shellChild,  // the defaults suite named by the application's identifier
    memoryOnly,  // "--serve" and the preview scenes: defaults in memory, the language copied
};

// No mode has a mirror file. `folder` holds the domain files (the settings folder when empty).
[[nodiscard]] std::unique_ptr<AppSettings> makeSettings(SettingsMode mode, const QString& folder = {},
                                                        QObject* parent = nullptr);

}  // namespace tovlin::settings
