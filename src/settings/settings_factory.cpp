/*
 * Chooses the store behind the settings object for each process mode, always under the application
 * identifier. Two modes hand AppSettings a store that it goes on using, while the memory-only mode
 * passes none and takes a single value from the stored defaults.
 */
#include "settings/settings_factory.h"

#include "foundation/app_identifier.h"

namespace tovlin::settings {
namespace {

// Every store needs its domain file; an unusable name falls back to a store in memory.
std::shared_ptr<DefaultsStore> standardDefaults(const QString& folder) {
    auto store = DefaultsStore::open(applicationIdentifier(), folder);
    return store ? store : DefaultsStore::inMemory();
}

}  // namespace

std::unique_ptr<AppSettings> makeSettings(SettingsMode mode, const QString& folder, QObject* parent) {
    const QString id = applicationIdentifier();
    switch (mode) {
    case SettingsMode::windowed:
        return std::make_unique<AppSettings>(standardDefaults(folder), id, std::nullopt, parent);
    case SettingsMode::shellChild: {
        auto suite = DefaultsStore::open(id, folder);
        return std::make_unique<AppSettings>(suite ? suite : standardDefaults(folder), id, std::nullopt, parent);
    }
    case SettingsMode::memoryOnly: {
        auto settings = std::make_unique<AppSettings>(nullptr, id, std::nullopt, parent);
        // This store is used for one read and then dropped. A missing value, a non-string or any
        // text other than exactly "hu" gives English.
        const auto stored = standardDefaults(folder)->object(QStringLiteral("language"));
        const bool hu = stored && stored->string() && *stored->string() == QLatin1String("hu");
        settings->setLang(hu ? Lang::hu : Lang::en);
        return settings;
    }
    }
    // Reached only for a value outside the enumerators.
    return nullptr;
}

}  // namespace tovlin::settings
