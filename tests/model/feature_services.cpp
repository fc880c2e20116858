/*
 * Sets up the shared test bundle: settings held in memory, an OP.GG cache in the private folder
 * and, on request, a match store beside it.
 */
#include "model/feature_services.h"

#include "foundation/disk_cache.h"
#include "settings/settings_factory.h"

namespace tovlin::model::test {

// The cache path needs `dir`, which is declared, and so built, before `opgg`.
FeatureServices::FeatureServices(const Options& options)
    : settings(settings::makeSettings(settings::SettingsMode::memoryOnly)),
      opgg(options.opgg, DiskCache(dir.file(QStringLiteral("caches/opgg")))) {
    if (options.store) store = records::MatchStore::open(dir.file(QStringLiteral("store")));
}

}  // namespace tovlin::model::test
