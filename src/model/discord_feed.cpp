/*
 * Gathers the Discord driver's view of the model. presenceSource copies settings, phase, queue,
 * profile and live game into one value, and leaves fields unset where the model has nothing to
 * give. discordHooks wraps that read with a change subscription, the client, champion details and
 * the clock, so the driver pulls fresh values through callbacks. The two callbacks inside a source
 * guard their own lifetimes, while the hooks hold a plain reference to the model.
 */
#include "model/discord_feed.h"

#include "model/champion_rows.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"

#include "model/live_game.h"
#include "model/lobby_plan.h"
#include "settings/app_settings.h"

namespace tovlin::model {

namespace {

// A champion's detail read on a copy of the static data, so a language switch meanwhile
// cannot pull it away under the read.
QCoro::Task<std::optional<gamedata::ChampionDetail>> detailOf(gamedata::DataDragon dragon,
                                                              std::shared_ptr<const gamedata::GameData> game,
                                                              int championId) {
    // Both parameters are taken by value and so live in the coroutine's frame across this
    // suspension; references could dangle once the caller's temporaries are gone.
    auto detail = co_await dragon.championDetail(championId, *game);
    co_return detail;
}

}  // namespace

discord::PresenceSource presenceSource(const TovlinModel& model) {
    const settings::AppSettings& settings = model.settings();
    const Match& match = model.current();
    discord::PresenceSource s;
    s.presenceOn = settings.discordPresence();
    s.showRank = settings.discordRank();
    s.showStats = settings.discordStats();
    s.lang = settings.lang();
    s.phase = model.gameflow().phase();
    s.clientRunning = model.connection().running();
    s.matchQueueId = match.queueId.get();
    s.matchMode = match.modeKind.get();
    s.queueNameId = model.gameflow().queueNameId();
    s.queueName = model.gameflow().queueName();
    s.lobbyHeads = model.lobbyPlan().heads();
    // Without a loaded profile s.profile stays empty; with one but no icon id or icon URL, only
    // the icon is left out.
    if (const auto& profile = model.gameflow().profile()) {
        discord::PresenceSource::Profile p;
        p.rank = profile->rank;
        p.flex = profile->flex;
        if (profile->iconId)
            if (const auto icon = model.gameData().profileIconURL(static_cast<int>(*profile->iconId)))
                p.icon = icon->toString();
        s.profile = std::move(p);
    }
    if (const auto& me = model.liveGame().me()) {
        discord::PresenceSource::Player player;
        player.championId = static_cast<int>(model::championIdNamed(model, *me));
        player.skinId = me->skinID;
        // Scores can be absent while the player is known; the counts then keep their defaults.
        if (me->scores) {
            player.kills = me->scores->kills;
            player.deaths = me->scores->deaths;
            player.assists = me->scores->assists;
            player.creepScore = me->scores->creepScore;
        }
        player.level = me->level;
        s.me = std::move(player);
    }
    if (const auto& live = model.liveGame().active()) s.activeLevel = live->level;
    s.gold = model.liveGame().gold();
    s.gameTime = model.liveGame().gameTime();
    s.gameMode = model.liveGame().gameMode();
    const std::shared_ptr<const gamedata::GameData> game = model.staticData().game();
    s.locale = game->locale;
    // Holds the static data by shared pointer, so the source can still build tile URLs after the
    // model has moved on to other data.
    s.tileURL = [game](int id, int skin) -> std::optional<QString> {
        const auto url = game->tileURL(id, skin);
        return url ? std::optional<QString>(url->toString()) : std::nullopt;
    };
    // The name lookup reads the model itself, so it goes through a QPointer: once the model is
    // destroyed, id 17 is named "#17" instead of touching freed memory.
    const QPointer<const TovlinModel> guard(&model);
    s.championName = [guard](int id) {
        return guard ? guard->staticData().championName(id) : QStringLiteral("#") + QString::number(id);
    };
    return s;
}

discord::DiscordDriver::Hooks discordHooks(TovlinModel& model) {
    discord::DiscordDriver::Hooks hooks;
    hooks.read = [&model] { return presenceSource(model); };
    // The context object bounds the subscription: Qt drops the connection when it is destroyed, so
    // onChange is not called after that.
    hooks.observe = [&model](QObject* context, std::function<void()> onChange) {
        return QObject::connect(&model.changeHub(), &ChangeHub::changed, context, std::move(onChange));
    };
    hooks.lcu = [&model] { return model.connection().client(); };
    // The model is read at the time of each call, so a request uses the static data current then
    // and keeps it until it finishes.
    hooks.championDetail = [&model](int championId) {
        return detailOf(model.dataDragon(), model.staticData().game(), championId);
    };
    hooks.wallClock = [&model] { return model.functions.now(); };
    return hooks;
}

}  // namespace tovlin::model
