#include "app/preview_model.h"

#include "app/preview_answers.h"
#include "app/preview_coach.h"
#include "app/preview_fixtures.h"
#include "app/preview_opgg.h"
#include "app/preview_store.h"
#include "client/lcu_client.h"
#include "coach/engine.h"
#include "foundation/app_identifier.h"
#include "model/coach.h"
#include "model/navigation.h"
#include "records/live_client.h"
#include "settings/app_settings.h"
#include "settings/defaults_store.h"
#include "settings/settings_factory.h"

#include <QHostAddress>
#include <QPointer>

#include <cmath>
#include <coroutine>

namespace tovlin::app::preview {

namespace {

// Lets the caller's task handle be stored before the awaiting coroutine goes on.
struct NextTurn {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const { resumeLater(handle); }
    void await_resume() const noexcept {}
};

client::LCUClient fakeClient(const Source& source, int port, std::chrono::milliseconds timeout) {
    client::LCUClient client;
    client.port = port;
    client.password = std::nullopt;
    client.timeout = timeout;
    client.transport = source.transport();
    return client;
}

// The sample answer, cut short by the ask's own stop. That task is stored once its body first
// waits, so the token is taken one turn later.
QCoro::Task<std::pair<coach::Answer, coach::Usage>> previewAnswer(QPointer<model::TovlinModel> model, Clock* clock,
                                                                  QString system, QString question, Lang lang) {
    const NextTurn turn;
    co_await turn;  // pitfall: co_await temporary
    const CancelToken stop = model ? model->coach().askTask().task().token() : CancelToken();
    auto answer = sampleAnswer(std::move(system), std::move(question), lang, stop, *clock);
    co_return co_await std::move(answer);  // pitfall: co_await temporary
}

// The look the stored settings chose; "a" when none is stored or the store cannot be read.
settings::Skin storedSkin(const QString& folder) {
    const auto store = settings::DefaultsStore::open(applicationIdentifier(), folder);
    const auto stored = store ? store->object(QStringLiteral("skin")) : std::nullopt;
    const bool b = stored && stored->string() && *stored->string() == QLatin1String("b");
    return b ? settings::Skin::b : settings::Skin::a;
}

bool onLoopback(const QUrl& url) {
    const QString host = url.host();
    if (host == QLatin1String("localhost")) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// The preview looks up no outside host for ability clips: an outside clip root gives way to the
// fixtures' own small clips (a few of Ahri's; other abilities have none). A root on this machine
// (a local stand-in) is kept.
gamedata::DataDragon withoutOutsideClips(gamedata::DataDragon dataDragon, const QString& folder) {
    gamedata::ServiceRoots roots = dataDragon.roots();
    if (roots.abilityVideo.host().isEmpty() || onLoopback(roots.abilityVideo)) return dataDragon;
    roots.abilityVideo = QUrl::fromLocalFile(folder + QStringLiteral("/clips/"));
    return gamedata::DataDragon(dataDragon.cache(), dataDragon.fetch(), roots);
}

std::int64_t millisecondsOf(Date date) { return static_cast<std::int64_t>(std::trunc(date.unix() * 1000)); }

}  // namespace

ModelOptions openedOptions() {
    ModelOptions options;
    options.writePause = std::chrono::milliseconds(1500);
    return options;
}

PreviewServices makeModel(Scene scene, gamedata::DataDragon dataDragon, const ModelOptions& options) {
    const QString folder = options.folder.isEmpty() ? fixturesFolder() : options.folder;
    const std::int64_t nowMs = millisecondsOf(options.opened);

    // In memory, the language and the skin copied from the stored settings.
    PreviewServices out;
    Services& services = out.services;
    services.settings = settings::makeSettings(settings::SettingsMode::memoryOnly, options.settingsFolder);
    settings::AppSettings& appSettings = *services.settings;
    appSettings.setSkin(storedSkin(options.settingsFolder));

    // The client names its queues in the player's language.
    const bool english = options.english || appSettings.lang() == Lang::en;
    Answers table = answers(scene, english, options.profile, folder, nowMs);
    stampChampSelectClock(table, nowMs);

    if (options.analyses) out.analyses = options.analyses;
    std::shared_ptr<ReadyCheckFake> check;
    if (scene == Scene::readyCheck) check = std::make_shared<ReadyCheckFake>();
    Clock& clock = *options.clock;
    out.source = std::make_shared<Source>(std::move(table), check, clock, clock.now(),
                                          std::make_shared<WriteGate>(options.writePause));
    switch (scene) {
    case Scene::coach: appSettings.setCoach(coach::Engine::claude); break;
    case Scene::draftMine:
    case Scene::draftAll: {
        settings::PickLists lists = appSettings.pickLists();
        lists[QStringLiteral("mid")] = midPickList();
        appSettings.setPickLists(lists);
        break;
    }
    case Scene::lobbyFull: {
        settings::PickLists lists;
        for (const auto& [lane, ids] : pickLists()) lists[lane] = ids;
        appSettings.setPickLists(lists);
        break;
    }
    default: break;
    }

    services.opgg = std::make_unique<opgg::OPGGClient>(opgg::McpSession::defaultEndpoint(), std::nullopt,
                                                       opggTransport(scene != Scene::draftError, folder, out.analyses),
                                                       [] { return Date::now(); });

    const Source source = *out.source;
    std::optional<records::MatchStore> store;
    if (scene == Scene::coach)
        store = coachStore(appSettings.lang(), options.opened, folder);
    else if (scene == Scene::home)
        store = homeStore(options.profile, folder);
    else if (scene == Scene::aftergame)
        store = aftergameStore(options.profile, folder);
    else
        store = records::MatchStore();
    records::LiveClient live;
    live.client = fakeClient(source, client::LCUClient::livePort, client::LCUClient::liveTimeout);
    services.model = std::make_unique<model::TovlinModel>(
        appSettings, *services.opgg, withoutOutsideClips(std::move(dataDragon), folder),
        [source] { return std::optional(fakeClient(source, 0, client::LCUClient::leagueTimeout)); }, std::move(live),
        std::move(store));
    model::TovlinModel& model = *services.model;
    model.setPreview(true);
    if (scene == Scene::coach) {
        model.navigation().showPage(view::Page::coach);
        model.functions.askRunner = [owner = QPointer<model::TovlinModel>(&model), clock = &clock](
                                        QString system, QString question, Lang lang) {
            return previewAnswer(owner, clock, std::move(system), std::move(question), lang);
        };
    }
    // No event socket: the poll loop alone drives a preview model.
    model.functions.eventSocket = [](const client::LCUClient&) { return std::unique_ptr<client::EventSocket>(); };
    return out;
}

}  // namespace tovlin::app::preview
