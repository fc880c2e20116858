/*
 * Links a recorder to the model in both directions. On the way out, follow() binds one recorder
 * and subscribes to the model's hub and to three settings signals; each notification runs
 * handOver(), which builds plain value snapshots and compares them with the copies kept from the
 * last time. On the way back, host() gives out callbacks that write into the recordings and the
 * settings. The access callback does both in one call: it refreshes the model, then gives the
 * answer straight to the recorder.
 */
#include "model/recorder_feed.h"

#include "model/champion_rows.h"
#include "model/gameflow.h"
#include "model/live_game.h"
#include "model/recordings.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"

namespace tovlin::model {

namespace {

recording::GamePlayer gamePlayer(const records::LiveClient::Player& p) {
    return recording::GamePlayer{p.riotId, p.summonerName, p.riotIdGameName, p.team};
}

recording::GameEvent gameEvent(const records::LiveClient::Event& e) {
    recording::GameEvent event{e.name, e.time, e.killer, e.victim, std::nullopt, e.turret};
    // An event without an assister list keeps nullopt, which stays distinct from an empty list.
    if (e.assisters) event.assisters = QStringList(e.assisters->begin(), e.assisters->end());
    return event;
}

}  // namespace

recording::RecorderSettings recorderSettings(const TovlinModel& model) {
    const settings::AppSettings& s = model.settings();
    return recording::RecorderSettings{s.recordGames(), s.recordFolder(), s.recordScale()};
}

recording::RecorderMatch recorderMatch(const TovlinModel& model) {
    const Match& match = model.current();
    recording::RecorderMatch m;
    m.gameId = match.gameId.get();
    m.unsupported = match.unsupported.get();
    if (const auto& pick = match.pick.get()) m.pickChampionId = pick->championId;
    return m;
}

recording::RecorderLive recorderLive(const TovlinModel& model) {
    recording::RecorderLive live;
    for (const auto& e : model.liveGame().events()) live.events.push_back(gameEvent(e));
    for (const auto& p : model.liveGame().players()) live.players.push_back(gamePlayer(p));
    // The player and the champion id are set together; without a known player both keep their
    // defaults.
    if (const auto& me = model.liveGame().me()) {
        live.me = gamePlayer(*me);
        live.meChampionId = model::championIdNamed(model, *me);
    }
    live.gameTime = model.liveGame().gameTime();
    return live;
}

RecorderFeed::RecorderFeed(TovlinModel& model, QObject* parent) : QObject(parent), m_model(model) {}

RecorderFeed::~RecorderFeed() {
    // The QObject base would also drop these connections, but after the members are gone; cutting
    // them here keeps handOver() off destroyed fields.
    QObject::disconnect(m_connection);
    for (const QMetaObject::Connection& c : m_settingsConnections) QObject::disconnect(c);
}

recording::RecorderHost RecorderFeed::host() {
    // Each callback holds its own copy of this guard, so one called after the feed's destruction
    // does nothing.
    const QPointer<RecorderFeed> feed(this);
    recording::RecorderHost host;
    host.recordingFileChanged = [feed](const std::optional<QString>& video) {
        if (feed) feed->m_model.recordings().setRecordingFile(video);
    };
    host.storeFellBack = [feed](bool fellBack) {
        if (feed) feed->m_model.settings().setRecordFellBack(fellBack);
    };
    host.troubleChanged = [feed](std::optional<recording::RecordingTrouble> trouble) {
        if (feed) feed->m_model.recordings().setRecordingTrouble(trouble);
    };
    // The recorder reads the permission right after asking, so the fresh answer goes along.
    host.refreshAccess = [feed] {
        if (!feed) return;
        feed->m_model.recordings().refreshRecordingAccess();
        const std::optional<bool> permitted = feed->m_model.recordings().recordPermitted();
        feed->m_permitted = permitted;
        if (feed->m_recorder) feed->m_recorder->setPermitted(permitted);
    };
    return host;
}

void RecorderFeed::follow(recording::Recorder& recorder) {
    QObject::disconnect(m_connection);
    m_recorder = &recorder;
    // An emptied optional differs from any value, so the handOver() below gives a new recorder the
    // settings, match, live game and phase even if the previous one already had them.
    m_phase.reset();
    m_settings.reset();
    m_match.reset();
    m_live.reset();
    m_permitted.reset();
    handOver();
    m_connection = QObject::connect(&m_model.changeHub(), &ChangeHub::changed, this, [this] { handOver(); });
    // The settings do not mark the model's hub: their own signals hand them over at once.
    for (const QMetaObject::Connection& c : m_settingsConnections) QObject::disconnect(c);
    m_settingsConnections.clear();
    // The list compiles only while the signals share one signature. A field added to
    // recorderSettings() needs its signal here too, or its change waits for the next hub change.
    for (auto signal : {&settings::AppSettings::recordGamesChanged, &settings::AppSettings::recordFolderChanged,
                        &settings::AppSettings::recordScaleChanged})
        m_settingsConnections.push_back(QObject::connect(&m_model.settings(), signal, this, [this] { handOver(); }));
}

void RecorderFeed::handOver() {
    // Null before follow() and again once the recorder is destroyed.
    if (!m_recorder) return;
    // Each part is handed over only when it changed; the recorder evaluates after each.
    const std::optional<bool> permitted = m_model.recordings().recordPermitted();
    if (m_permitted != permitted) {
        m_permitted = permitted;
        m_recorder->setPermitted(permitted);
    }
    recording::RecorderSettings settings = recorderSettings(m_model);
    if (m_settings != settings) {
        // Stored before the call, so a handOver() entered again from the recorder's reaction finds
        // the value equal and does not repeat it.
        m_settings = settings;
        m_recorder->setSettings(settings);
    }
    recording::RecorderMatch match = recorderMatch(m_model);
    if (m_match != match) {
        m_match = match;
        m_recorder->setMatch(match);
    }
    recording::RecorderLive live = recorderLive(m_model);
    if (m_live != live) {
        m_live = live;
        m_recorder->setLive(live);
    }
    // The phase last: a start decided on it sees the match and the live game of this turn.
    const QString phase = m_model.gameflow().phase();
    if (m_phase != phase) {
        m_phase = phase;
        m_recorder->setPhase(phase);
    }
}

}  // namespace tovlin::model
