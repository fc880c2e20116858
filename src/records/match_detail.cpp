// The analysis of one finished game from its match-history records.
#include "records/match_detail.h"

#include "client/profile.h"
#include "foundation/checked_number.h"

#include <cmath>

namespace tovlin::records {
namespace {

using history::Game;
using history::Timeline;
using Event = history::Timeline::Frame::Event;
using FramePlayer = history::Timeline::Frame::Player;

// The two kill windows use different units because they meet different values: laneKillWindow (15
// minutes) is compared with a time already divided by msPerSecond, gankWindow (14 minutes) with a
// raw timestamp.
constexpr double msPerMinute = 60000, msPerSecond = 1000;
constexpr double laneKillWindow = 900;  // s
constexpr double gankWindow = 840000;   // ms
constexpr double collapseWindow = 30000, collapseDistance = 3000;
// With the offset added, x runs from -120 (0) to 14870 (1), and y from -120 to 14980 before it is
// turned over.
constexpr double mapOffset = 120, mapSpanX = 14990, mapSpanY = 15100;

// Outside numbers to integers: not finite or out of range counts as 0.
std::int64_t whole(double value) { return truncatedInteger(value).value_or(0); }
int wholeInt(double value) { return truncatedInteger<int>(value).value_or(0); }

// A missing statistic reads as 0, so callers cannot tell it from a real 0; Line::stat keeps that
// difference.
double statOr0(const std::map<QString, double>& stats, const char* key) {
    const auto it = stats.find(QString::fromLatin1(key));
    return it == stats.end() ? 0 : it->second;
}

double clamp01(double v) { return v <= 0 ? 0 : (v > 1 ? 1 : v); }

// Frames are keyed by the participant id as decimal text, so id 7 is looked up as "7". The pointer
// refers into the map and lasts no longer than the timeline.
const FramePlayer* frameOf(const std::map<std::string, FramePlayer>& frames, std::int64_t id) {
    const auto it = frames.find(std::to_string(id));
    return it == frames.end() ? nullptr : &it->second;
}

// Null for an absent id and for an id that has no line, so callers can pass optional event fields
// straight in.
const MatchDetail::Line* lineById(const std::vector<MatchDetail::Line>& lines, std::optional<std::int64_t> id) {
    if (!id) return nullptr;
    for (const auto& line : lines) {
        if (line.id == *id) return &line;
    }
    return nullptr;
}

}  // namespace

std::optional<MatchDetail::Line> MatchDetail::Line::from(
    const Game::Participant& participant,
    const std::map<std::int64_t, std::optional<Game::Identity::Player>>& identities,
    const std::optional<QString>& puuid) {
    // Without these two ids the line could be neither joined to events and frames nor shown as a
    // champion, so the participant is dropped.
    if (!participant.participantId || !participant.championId) return std::nullopt;
    Line line;
    line.id = truncatedInteger<int>(static_cast<double>(*participant.participantId)).value_or(0);
    line.team = participant.teamId ? truncatedInteger<int>(static_cast<double>(*participant.teamId)).value_or(0) : 0;
    line.championId = truncatedInteger<int>(static_cast<double>(*participant.championId)).value_or(0);
    if (participant.stats) line.stats = participant.stats->values;

    // Both a missing identity entry and an entry without a player end as null here, which leaves
    // the name absent and `me` false.
    const auto identity = identities.find(*participant.participantId);
    const Game::Identity::Player* player =
        identity != identities.end() && identity->second ? &*identity->second : nullptr;
    if (player && player->gameName && !player->gameName->isEmpty()) line.name = player->gameName;

    QString lane, role;
    if (participant.timeline) {
        lane = participant.timeline->lane.value_or(QString());
        role = participant.timeline->role.value_or(QString());
    }
    // Without a timeline record both words are empty, and lanePosition still decides the position.
    line.position = client::Profile::lanePosition(lane, role);

    const auto& s = line.stats;
    line.kills = whole(statOr0(s, "kills"));
    line.deaths = whole(statOr0(s, "deaths"));
    line.assists = whole(statOr0(s, "assists"));
    line.damage = whole(statOr0(s, "totalDamageDealtToChampions"));
    line.gold = whole(statOr0(s, "goldEarned"));
    line.vision = whole(statOr0(s, "visionScore"));
    line.level = wholeInt(statOr0(s, "champLevel"));
    // Each counter is converted on its own, so an unusable one counts as 0 without losing the
    // other.
    line.cs = whole(statOr0(s, "totalMinionsKilled")) + whole(statOr0(s, "neutralMinionsKilled"));
    // Empty slots are skipped, so an index in `items` is not the slot number: slots holding 0,
    // 3006, 0, 1001 give just 3006 and 1001.
    for (int slot = 0; slot <= 6; ++slot) {
        const int item = wholeInt(statOr0(s, ("item" + std::to_string(slot)).c_str()));
        if (item > 0) line.items.push_back(item);
    }
    // Statistics are held as numbers, so a won game reads as 1; a missing entry counts as not won.
    line.win = statOr0(s, "win") == 1;
    line.me = puuid && !puuid->isEmpty() && player && player->puuid == *puuid;
    return line;
}

std::optional<MatchDetail> MatchDetail::fromTexts(const QByteArray& game, const std::optional<QByteArray>& timeline,
                                                  const std::optional<QString>& puuid, std::int64_t championId) {
    const auto decodedGame = history::decodeGame(game);
    if (!decodedGame) return std::nullopt;
    std::optional<Timeline> decodedTimeline;
    // A failed decoding leaves this empty, and the lines are still built from the game alone.
    if (timeline) decodedTimeline = history::decodeTimeline(*timeline);
    return from(*decodedGame, decodedTimeline, puuid, championId);
}

std::optional<MatchDetail> MatchDetail::from(const Game& game, const std::optional<Timeline>& timeline,
                                             const std::optional<QString>& puuid, std::int64_t championId) {
    std::map<std::int64_t, std::optional<Game::Identity::Player>> identities;
    if (game.participantIdentities) {
        // emplace keeps the first entry when a participant id occurs twice.
        for (const auto& identity : *game.participantIdentities) {
            if (identity.participantId) identities.emplace(*identity.participantId, identity.player);
        }
    }
    MatchDetail detail;
    if (game.participants) {
        for (const auto& participant : *game.participants) {
            if (auto line = Line::from(participant, identities, puuid)) detail.lines.push_back(std::move(*line));
        }
    }
    if (detail.lines.empty()) return std::nullopt;
    // The champion is a fallback for an absent or empty puuid. A puuid that matches nobody marks
    // no line, and the analysis then stops after the early farm figures.
    if (!puuid || puuid->isEmpty()) {
        for (auto& line : detail.lines) {
            if (line.championId == championId) {
                line.me = true;
                break;
            }
        }
    }
    detail.map = game.mapId;
    detail.duration = game.gameDuration.value_or(0);
    static const std::vector<Timeline::Frame> none;
    // Both branches are lvalues of the same const type, so this binds to the timeline's own frames
    // without a copy. The static empty vector keeps the reference valid when there is no timeline.
    const auto& frames = timeline && timeline->frames ? *timeline->frames : none;

    // Farm and gold at minutes 10 and 15: the first frame of the minute with the line's data.
    for (const auto& frame : frames) {
        if (!frame.timestamp || !frame.participantFrames) continue;
        // A frame stamped 600500 ms gives 10.008 and so belongs to minute 10.
        const std::int64_t minute = whole(*frame.timestamp / msPerMinute);
        if (minute != 10 && minute != 15) continue;
        for (auto& line : detail.lines) {
            const FramePlayer* p = frameOf(*frame.participantFrames, line.id);
            // A frame without this participant leaves the fields unset, so a later frame of the
            // same minute can still fill them.
            if (!p) continue;
            const std::int64_t farm = whole(p->minionsKilled.value_or(0) + p->jungleMinionsKilled.value_or(0));
            if (minute == 10 && !line.cs10) line.cs10 = farm;
            if (minute == 15 && !line.cs15) {
                line.cs15 = farm;
                line.gold15 = whole(p->totalGold.value_or(0));
            }
        }
    }

    const Line* me = detail.myLine();
    // Everything below is relative to the player, so without an own line only the lines, map and
    // duration are returned.
    if (!me) return detail;
    const Line player = *me;

    std::map<std::int64_t, int> teams;
    for (const auto& line : detail.lines) teams.emplace(line.id, line.team);
    // The word "all" names no lane, and comparing it would pair the player with an unrelated
    // enemy.
    if (player.position != QLatin1String("all")) {
        for (const auto& line : detail.lines) {
            if (line.team != player.team && line.position == player.position) {
                detail.opponent = line.id;
                break;
            }
        }
    }

    // These point into the timeline's events, which outlive this function. `myDeaths` grows
    // together with `detail.deaths`, so equal indexes mean the same death.
    std::vector<const Event*> positioned;
    std::vector<const Event*> myDeaths;
    for (const auto& frame : frames) {
        if (frame.participantFrames && frame.timestamp) {
            // Own gold is added and enemy gold subtracted: 17000 against 15500 gives 1500. Keys
            // that are not numbers or have no line are left out.
            std::int64_t diff = 0;
            for (const auto& [key, p] : *frame.participantFrames) {
                bool ok = false;
                const qlonglong id = QString::fromStdString(key).toLongLong(&ok);
                if (!ok) continue;
                const auto team = teams.find(id);
                if (team == teams.end()) continue;
                const std::int64_t gold = whole(p.totalGold.value_or(0));
                diff += team->second == player.team ? gold : -gold;
            }
            const std::int64_t minute = whole(*frame.timestamp / msPerMinute);
            detail.gold.push_back(Gold{minute, diff});

            const bool hasDuel = std::any_of(detail.duels.begin(), detail.duels.end(),
                                             [&](const Duel& d) { return d.minute == minute; });
            // The first frame of the minute that holds both players makes the duel; later ones are
            // ignored.
            if ((minute == 10 || minute == 15) && !hasDuel && detail.opponent) {
                const FramePlayer* a = frameOf(*frame.participantFrames, player.id);
                const FramePlayer* b = frameOf(*frame.participantFrames, *detail.opponent);
                if (a && b) {
                    const double cs = (a->minionsKilled.value_or(0) + a->jungleMinionsKilled.value_or(0)) -
                                      (b->jungleMinionsKilled.value_or(0) + b->minionsKilled.value_or(0));
                    detail.duels.push_back(Duel{minute, whole(cs), whole(a->totalGold.value_or(0) - b->totalGold.value_or(0)),
                                                whole(a->xp.value_or(0) - b->xp.value_or(0))});
                }
            }
        }
        // Events are read even when the frame has no participant data or timestamp.
        if (!frame.events) continue;
        for (const auto& e : *frame.events) {
            if (!e.type) continue;
            const double time = e.timestamp ? *e.timestamp / msPerSecond : 0;
            const auto assisting = e.assistingParticipantIds.value_or(std::vector<std::int64_t>{});
            if (*e.type == QLatin1String("CHAMPION_KILL")) {
                if (e.killerId == detail.opponent && time < laneKillWindow && e.victimId)
                    detail.laneKills.push_back(*e.victimId);
                // From here on coordinates are needed, both for the spots and for the distance
                // check in deathKind.
                if (!e.position) continue;
                positioned.push_back(&e);
                const double x = clamp01((e.position->x + mapOffset) / mapSpanX);
                // The map's y grows upwards and a Spot's downwards, hence the 1 minus: y 7430
                // gives 1 - 7550 / 15100 = 0.5.
                const double y = clamp01(1 - (e.position->y + mapOffset) / mapSpanY);
                // The kind stays empty for now, because judging a death also needs kills that come
                // later in the timeline.
                const Spot spot{x, y, time, e.killerId, static_cast<std::int64_t>(assisting.size()), std::nullopt};
                if (e.victimId == player.id) {
                    detail.deaths.push_back(spot);
                    myDeaths.push_back(&e);
                } else if (e.killerId == player.id) {
                    detail.kills.push_back(spot);
                }
            } else if (*e.type == QLatin1String("ELITE_MONSTER_KILL")) {
                // The subtype, when present, wins over the type as the more specific word.
                const auto kind = e.monsterSubType ? e.monsterSubType : e.monsterType;
                if (!kind || !e.killerId) continue;
                // The side comes from the killer's line, so a monster kill by an id without a line
                // is not recorded.
                const auto team = teams.find(*e.killerId);
                if (team == teams.end()) continue;
                const bool with = *e.killerId == player.id ||
                                  std::find(assisting.begin(), assisting.end(), player.id) != assisting.end();
                detail.objectives.push_back(Objective{time, *kind, team->second, with});
            } else if (*e.type == QLatin1String("BUILDING_KILL")) {
                // The event's team is turned to the opposite side: 100 gives 200, anything else
                // gives 100. `with` stays false even if the player took part.
                if (e.buildingType && e.teamId)
                    detail.objectives.push_back(Objective{time, *e.buildingType, *e.teamId == 100 ? 200 : 100, false});
            }
        }
    }
    // This runs after all frames, when `positioned` is complete and kills shortly after a death
    // can count too.
    for (std::size_t i = 0; i < myDeaths.size() && i < detail.deaths.size(); ++i)
        detail.deaths[i].kind = deathKind(*myDeaths[i], player, detail.lines, positioned);
    return detail;
}

// The rules are tried in order and the first match wins: solo, then ganked, then collapse. A death
// that fits none has no kind.
std::optional<MatchDetail::DeathKind> MatchDetail::deathKind(const Event& death, const Line& me,
                                                             const std::vector<Line>& lines,
                                                             const std::vector<const Event*>& kills) {
    const Line* killer = lineById(lines, death.killerId);
    // A killer must be an enemy with a line; deaths to anything else stay unclassified.
    if (!killer || killer->team == me.team || !death.timestamp || !death.position) return std::nullopt;
    std::vector<const Line*> helpers;
    if (death.assistingParticipantIds) {
        for (const auto id : *death.assistingParticipantIds) {
            if (const Line* l = lineById(lines, id)) helpers.push_back(l);
        }
    }
    // Assisting ids without a line were dropped above, so a death with only such helpers is solo.
    if (helpers.empty()) return DeathKind::solo;

    // The bottom lane is shared, so for an adc the enemy support is a lane opponent and not a
    // roamer.
    const bool bottom = me.position == QLatin1String("adc") || me.position == QLatin1String("support");
    const auto inMyLane = [&](const QString& p) {
        return bottom ? (p == QLatin1String("adc") || p == QLatin1String("support")) : p == me.position;
    };
    if (*death.timestamp < gankWindow) {
        // The killer is tested like the helpers: a mid player killed by the enemy mid with the
        // jungler's help is ganked through the jungler.
        std::vector<const Line*> involved{killer};
        involved.insert(involved.end(), helpers.begin(), helpers.end());
        for (const Line* l : involved) {
            const bool roams = l->position == QLatin1String("jungle") || l->position == QLatin1String("mid") ||
                               l->position == QLatin1String("support");
            if (roams && !inMyLane(l->position)) return DeathKind::ganked;
        }
    }
    int allied = 0;
    for (const Event* k : kills) {
        // The list also holds the player's own deaths, which must not count as a fallen ally.
        if (!k->victimId || *k->victimId == me.id || !k->timestamp || !k->position) continue;
        const Line* victim = lineById(lines, k->victimId);
        if (!victim || victim->team != me.team) continue;
        // The window reaches 30 seconds both ways and includes its edges; so does the distance,
        // where offsets of 1800 and 2400 give exactly 3000 and still count.
        if (std::abs(*k->timestamp - *death.timestamp) > collapseWindow) continue;
        if (std::hypot(k->position->x - death.position->x, k->position->y - death.position->y) > collapseDistance)
            continue;
        ++allied;
    }
    // Two allies besides the player, so at least three of the team fell together.
    if (allied >= 2) return DeathKind::collapse;
    return std::nullopt;
}

double MatchDetail::goldDiff(const MatchDetail& detail, double minutes) {
    const auto& points = detail.gold;
    if (points.empty()) return 0;
    // Finds the first point at or after the asked time and draws a straight line from the one
    // before, which relies on ascending minutes. With 500 at minute 10 and 800 at minute 11, 10.5
    // gives 500 + 0.5 * 300 / 1 = 650.
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (static_cast<double>(points[i].minute) < minutes) continue;
        // Times before the first point take its value, with no extrapolation.
        if (i == 0) return static_cast<double>(points[0].diff);
        const Gold& a = points[i - 1];
        const Gold& b = points[i];
        const double span = static_cast<double>(b.minute - a.minute);
        if (span <= 0) return static_cast<double>(b.diff);
        return static_cast<double>(a.diff) +
               (minutes - static_cast<double>(a.minute)) * static_cast<double>(b.diff - a.diff) / span;
    }
    // Past the last point the last difference holds.
    return static_cast<double>(points.back().diff);
}

}  // namespace tovlin::records
