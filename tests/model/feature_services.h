// What a feature object of the model is built over in a test without the model rig: the
// services bundle and everything it refers to (memory-only settings, a fake clock, the static
// data, an OP.GG client that reaches nothing unless given a server, and no League client).
// A test's fixture derives from it and builds its feature from `services()`.
#pragma once

#include "client/lcu_client.h"
#include "foundation/observed.h"
#include "model/model_services.h"
#include "model/model_timing.h"
#include "opgg/opgg_client.h"
#include "records/match_store.h"
#include "settings/app_settings.h"
#include "support/fake_clock.h"
#include "support/static_data_env.h"
#include "support/temp_dir.h"

#include <QUrl>

#include <memory>
#include <optional>

namespace tovlin::model::test {

struct FeatureServices {
    struct Options {
        // Where the OP.GG client sends its calls.
        QUrl opgg = QUrl(QStringLiteral("http://127.0.0.1:1/"));
        // A real match store in the private folder, else none.
        bool store = false;
    };

    FeatureServices() : FeatureServices(Options{}) {}
    explicit FeatureServices(const Options& options);

    [[nodiscard]] Services services() {
        return Services{hub, clockPointer, timing, *settings, opgg, staticData.dragon, store, client};
    }

    tovlin::test::TempDir dir;
    tovlin::test::FakeClock clock;
    tovlin::test::StaticDataEnv staticData;
    ChangeHub hub;
    Clock* clockPointer = &clock;
    ModelTiming timing;
    std::unique_ptr<settings::AppSettings> settings;
    opgg::OPGGClient opgg;
    std::optional<records::MatchStore> store;
    std::optional<client::LCUClient> client;
};

}  // namespace tovlin::model::test
