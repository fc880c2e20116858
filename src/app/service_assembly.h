// The objects every mode that runs the system builds before anything starts: the settings,
// the match store, the "opgg" and "ddragon" caches, the clients of the outside services and
// the model that receives them. Nothing is started here.
#pragma once

#include "model/tovlin_model.h"
#include "opgg/opgg_client.h"
#include "settings/app_settings.h"

#include <memory>

namespace tovlin::app {

enum class AssemblyMode {
    shellChild,  // settings in the defaults suite of the application, games stored
    serve,       // settings in memory only (the language copied), no games stored
};

// Owns what the model refers to; members are destroyed model first.
struct Services {
    std::unique_ptr<settings::AppSettings> settings;
    std::unique_ptr<opgg::OPGGClient> opgg;
    std::unique_ptr<model::TovlinModel> model;
};

// The program's own folders and endpoints (with their environment overrides).
[[nodiscard]] Services assembleServices(AssemblyMode mode);

}  // namespace tovlin::app
