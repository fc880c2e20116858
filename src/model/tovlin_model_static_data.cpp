// The static-data load of one locale and the statistics mode of the client's gameflow session.
#include "model/tovlin_model.h"

#include "client/gameflow_requests.h"
#include "foundation/log.h"
#include "gamedata/static_data_error.h"
#include "model/client_connection.h"
#include "model/data_locale.h"
#include "model/load_error.h"
#include "settings/app_settings.h"

namespace tovlin::model {

QCoro::Task<> TovlinModel::runGameDataLoad(QString locale) {
    const ModelGuard alive(this);
    std::optional<QString> failure;
    try {
        gamedata::GameData data = co_await m_dataDragon.load(locale);
        if (!alive) co_return;
        const QString version = data.version;
        // A load for a language no longer chosen is dropped; the new language's load installs its own.
        if (dataLocale(m_settings.lang()) == data.locale)
            game.set(std::make_shared<const gamedata::GameData>(std::move(data)));
        m_opgg.setPatch(version);  // empty: no patch
    } catch (const gamedata::StaticDataError& e) {
        failure = e.description();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!alive) co_return;
    if (failure) log(QStringLiteral("Data Dragon unavailable: ") + *failure);
    // A newer load for another locale stays registered.
    if (gameLoad && gameLoad->locale == locale) gameLoad.reset();
}

QCoro::Task<std::optional<QString>> TovlinModel::sessionGameMode() {
    const ModelGuard alive(this);
    if (!m_connection->client()) throw LoadError(LoadError::Kind::noClient);
    const client::LCUClient client = *m_connection->client();
    std::optional<client::GameflowSession> session;
    try {
        session = co_await client::GameflowRequests::sessionIfAny(client);
    } catch (const std::exception&) {
        throw LoadError(LoadError::Kind::noClient);
    }
    alive.ensure();
    if (!session) throw LoadError(LoadError::Kind::noClient);
    co_return session->statsMode();
}

}  // namespace tovlin::model
