/*
 * Seeds in-memory match stores for the preview scenes from fixture texts and fixed sample values.
 * The home and aftergame stores take their games from a profile fixture, the coach store from the
 * table of sample games. One full-game text serves for all of them: `fitGame` reshapes it for each
 * game before it is saved. The coach data hangs together through the sample ids, as
 * `coachOverviews` decides which games count as ganked and `coachStore` puts a matching kill into
 * those timelines. Without a database the builders hand back the store unseeded.
 */
#include "app/preview_store.h"

#include "app/preview_answers.h"
#include "app/preview_fixtures.h"

#include <algorithm>
#include <utility>

namespace tovlin::app::preview {

namespace {

using Kind = coach::Pattern::Kind;
using Area = records::Rating::Area;

// Takes the oldest `n` ids, so `firstIds(10)` is 9101 to 9110. The `min` matters because `resize`
// to a larger size would pad the list with zero ids.
std::vector<long long> firstIds(std::size_t n) {
    std::vector<long long> ids = sampleIds();
    ids.resize(std::min(n, ids.size()));
    return ids;
}

Date before(Date now, double seconds) { return Date{now.sinceReference - seconds}; }

coach::Pattern pattern(Kind kind, Area area, std::vector<long long> games, std::vector<long long> hits) {
    coach::Pattern p;
    p.kind = kind;
    p.area = area;
    p.games = std::move(games);
    p.hits = std::move(hits);
    return p;
}

// The figures in the text repeat those of the newest overview in `coachOverviews`: 640 gold is its
// `gold15`, 14 CS its `cs10`, and 8 of 15 its gank pattern. Change them together, in both
// languages. The sentences in `lines` follow the order of that overview's patterns.
coach::Words newestWords(Lang lang) {
    coach::Words w;
    if (lang == Lang::hu) {
        w.lead = QStringLiteral("A meccseidet leginkább a 10. perc előtti gankek döntik el, és a farmod a 15. perc után "
                                "visszaesik. Ez 11 meccsedbe került.");
        w.lines = {QStringLiteral("Ezekben a meccsekben a 15. percre átlagosan 640 arany hátrányba kerültél a "
                                  "lane-ellenfeleddel szemben."),
                   QStringLiteral("A lane-szakaszt jól hozod; a különbség a lane-szakasz után nyílik."),
                   QStringLiteral("A 10. percben átlagosan 14 CS-sel voltál mögötte."), QString(), QString()};
        w.focus = QStringLiteral("A korai halálok a leggyakoribb mintád: 15 meccsből 8-ban.");
    } else {
        // Any language other than Hungarian gets the English text.
        w.lead = QStringLiteral("Early ganks before 10:00 decide most of your games, and your farming drops after "
                                "15:00. It cost you 11 games.");
        w.lines = {QStringLiteral("In these games you fell 640 gold behind your lane opponent by 15:00 on average."),
                   QStringLiteral("You hold the lane; the gap opens after it."),
                   QStringLiteral("At 10:00 you were 14 CS behind on average."), QString(), QString()};
        w.focus = QStringLiteral("Early deaths are your most frequent pattern: 8 of 15 games.");
    }
    return w;
}

coach::Overview overview(Date made, std::vector<long long> games) {
    coach::Overview o;
    o.made = made;
    // The same account name is given to the challenge in `coachOverviews` and to `fitGame` in
    // `sampleGame`; the three have to agree for the overviews and the games to belong to one
    // player.
    o.account = QStringLiteral("preview-account");
    o.position = QStringLiteral("adc");
    o.games = std::move(games);
    return o;
}

// The full-game fixture as one sample game: the bottom carrier of the blue side is the player
// (his champion, result and length), against the red side's bottom carrier.
QString sampleGame(const QString& full, const SampleGame& sample, int index) {
    json::Json game = jsonObject(full);
    // A text that does not parse to an object is passed through unchanged.
    if (!game.is_object()) return full;
    game["gameId"] = sample.gameId;
    if (auto participants = member(game, "participants"); participants && participants->is_array()) {
        for (json::Json& p : *participants) {
            // Participant 4 is the player, the same number `sampleTimeline` uses as the victim. An
            // entry without a `participantId` reads as 0 and is left alone.
            if (p.is_object() && p.value("participantId", 0) == 4) p["championId"] = sample.championId;
        }
        // The loop edited the list held in `participants`, so it has to be put back into the game.
        game["participants"] = *participants;
    }
    // The win is not written into the game above; it reaches the result through this listed entry,
    // which `fitGame` fits the game to.
    const QString listed = coachGameEntry(index, sample.gameId, sample.championId, sample.win, 0);
    return fitGame(jsonText(game), jsonObject(listed), QStringLiteral("preview-account"));
}

// The timeline fixture with, when `ganked`, the player killed in lane before 10:00 by the red
// jungler with the red bottom carrier's help.
QString sampleTimeline(const QString& timeline, bool ganked, int index) {
    json::Json t = jsonObject(timeline);
    auto frames = member(t, "frames");
    // The minimum of ten frames covers the highest index used below: the latest kill is at 528
    // seconds, and 528 / 60 + 1 is 9. Widening the range of kill times means raising this bound
    // too.
    if (!ganked || !frames || !frames->is_array() || frames->size() < 10) return timeline;
    // Spreads the kills from 3:20 (index 0) to 8:48 (index 8), all before 10:00; index 9 starts
    // again at 3:20.
    const int seconds = 200 + 41 * (index % 9);
    // Picks the frame that closes the minute of the kill: index 3 gives 323 seconds, hence frame 6
    // and a timestamp of 323500 milliseconds.
    json::Json& frame = (*frames)[static_cast<std::size_t>(seconds / 60 + 1)];
    if (!frame.is_object()) return timeline;
    // A frame whose events are missing or not an array starts with an empty list. `contains` is
    // asked first because `[]` on a non-const object would add the key.
    json::Json events = frame.contains("events") && frame["events"].is_array() ? frame["events"] : json::Json::array();
    // Goes to the end of the frame's list whatever the times of the events before it, so the list
    // need not be in time order afterwards.
    events.push_back({{"type", "CHAMPION_KILL"},
                      {"timestamp", seconds * 1000 + 500},
                      {"killerId", 7},
                      {"victimId", 4},
                      {"assistingParticipantIds", json::Json::array({9})},
                      {"position", {{"x", 11200}, {"y", 1400}}}});
    frame["events"] = events;
    // `frame` refers into `frames`, so putting `frames` back carries the new event into the
    // timeline.
    t["frames"] = *frames;
    return jsonText(t);
}

}  // namespace

records::MatchStore memoryStore() { return records::MatchStore::open(Database::inMemory()); }

records::MatchStore homeStore(const QString& profile, const QString& folder) {
    records::MatchStore store = memoryStore();
    std::vector<std::pair<std::int64_t, json::Json>> listed;
    const json::Json p = jsonObject(fixtureText(profile, folder));
    const auto history = member(p, "history");
    // Each step of the path history, games, games may be missing; the result is then empty and no
    // game is listed.
    const auto games = history ? member(*history, "games") : std::nullopt;
    const auto list = games ? member(*games, "games") : std::nullopt;
    if (list && list->is_array()) {
        for (const json::Json& game : *list) {
            if (!game.is_object()) {
                listed.clear();  // a list holding anything but objects counts as no games
                break;
            }
            const auto id = member(game, "gameId");
            // An unsigned id above the signed 64-bit range would turn into a wrong number in the
            // conversion, so such a game is skipped, as is one without an integer id.
            if (id && id->is_number_integer() && !(id->is_number_unsigned() && id->get<std::uint64_t>() > INT64_MAX))
                listed.emplace_back(id->get<std::int64_t>(), game);
        }
    }
    // Besides keeping short lists out, this protects the `size() - 2` below, which would wrap
    // around for fewer than two entries. Three listed games leave one to store.
    if (listed.size() < 3 || !store.hasDatabase()) return store;
    std::vector<json::Json> all;
    for (const auto& entry : listed) all.push_back(entry.second);
    // Worked out from the whole list, before the last two games are cut off.
    const auto marks = recordedMarks(all);  // the recorded games' timelines meet their markers
    listed.resize(listed.size() - 2);
    const QString full = fixtureText(QStringLiteral("lcu-game-full.json"), folder);
    const QString timeline = fixtureText(QStringLiteral("lcu-timeline.json"), folder);
    // Each game its own: the full game and its timeline fitted to the listed one, read as the
    // scene's player.
    for (const auto& [id, game] : listed) {
        const QString fitted = fitGame(full, game, homePuuid());
        const auto marked = marks.find(id);
        // The timeline is fitted to the already fitted game, so `fitGame` has to run first. A game
        // without recorded marks gets an empty marker list.
        const QString fittedTimeline = fitTimeline(
            timeline, fitted, homePuuid(), marked == marks.end() ? std::vector<recording::Marker>{} : marked->second);
        (void)store.saveDetails(id, fitted.toUtf8(), fittedTimeline.toUtf8());  // a failed write is logged
    }
    return store;
}

records::MatchStore aftergameStore(const QString& profile, const QString& folder) {
    records::MatchStore store = memoryStore();
    if (!store.hasDatabase()) return store;
    const json::Json p = jsonObject(fixtureText(profile, folder));
    const auto summoner = member(p, "summoner");
    const auto puuid = summoner ? member(*summoner, "puuid") : std::nullopt;
    // Stays empty when the profile has no text `puuid`; `fitGame` is then called without a player.
    const std::optional<QString> own =
        puuid && puuid->is_string() ? std::optional(QString::fromStdString(puuid->get<std::string>())) : std::nullopt;
    const std::vector<json::Json> games = listedGames(p);
    const QString full = fixtureText(QStringLiteral("lcu-game-full.json"), folder);
    // Converted once, because the same timeline is stored unchanged for each game here, whereas
    // `homeStore` fits it game by game.
    const QByteArray timeline = fixtureText(QStringLiteral("lcu-timeline.json"), folder).toUtf8();
    if (full.isEmpty() || timeline.isEmpty()) return store;
    // The newest game is the one just ended: the model keeps it itself.
    for (std::size_t i = 1; i < games.size(); ++i) {
        const auto id = member(games[i], "gameId");
        // A game without a usable id is skipped by itself; the ones after it are still stored.
        if (!id || !id->is_number_integer() || (id->is_number_unsigned() && id->get<std::uint64_t>() > INT64_MAX)) continue;
        (void)store.saveDetails(id->get<std::int64_t>(), fitGame(full, games[i], own).toUtf8(), timeline);  // a failed write is logged
    }
    return store;
}

// `sampleGames` runs from newest to oldest, so it is walked backwards. `samplePattern` relies on
// this order: the end of the list is the newest games.
std::vector<long long> sampleIds() {
    std::vector<long long> ids;
    const auto& games = sampleGames();
    for (auto it = games.rbegin(); it != games.rend(); ++it) ids.push_back(it->gameId);
    return ids;
}

coach::Pattern samplePattern(Kind kind, Area area, int count, int hits, const std::vector<long long>& ids) {
    // A negative count takes no games, and a count above the number of ids takes them all.
    const std::size_t take = count < 0 ? 0 : std::min(static_cast<std::size_t>(count), ids.size());
    std::vector<long long> games(ids.end() - static_cast<std::ptrdiff_t>(take), ids.end());
    std::vector<long long> hit;
    // With count 12 and hits 7 the indexes 0, 2, 4, 6, 7, 9 and 11 hit, seven in all. The `count >
    // 0` test keeps the remainder from dividing by zero, and the wide type keeps the product from
    // overflowing.
    for (std::size_t i = 0; i < games.size(); ++i)
        if (count > 0 && (static_cast<long long>(hits) * static_cast<long long>(i)) % count < hits)
            hit.push_back(games[i]);
    return pattern(kind, area, std::move(games), std::move(hit));
}

std::vector<coach::Overview> coachOverviews(Lang lang, Date now) {
    const std::vector<long long> ids = sampleIds();

    // The three overviews are made 28 days, 14 days and one hour before `now`.
    coach::Overview first = overview(before(now, 2419200), firstIds(10));
    first.patterns = {samplePattern(Kind::csDrop, Area::farming, 10, 6, ids)};
    first.focus = Area::farming;

    coach::Overview second = overview(before(now, 1209600), firstIds(14));
    // Covers the time from 30 to 15 days back. The newest overview's range starts at that same
    // 15-day point, so the two meet without a gap.
    second.first = before(now, 2592000);
    second.last = before(now, 1296000);
    // Built with `pattern` directly, because the hits are to be the nine oldest games in a row and
    // not spread out.
    second.patterns = {pattern(Kind::earlyGanked, Area::survival, firstIds(14), firstIds(9))};
    second.focus = Area::survival;
    // The goal and the challenge below share the area and the value 54, and the newest overview
    // repeats the same goal.
    second.goal = coach::Goal{Area::survival, 54};
    coach::Challenge challenge;
    challenge.area = Area::survival;
    challenge.target = 54;
    challenge.start = 9101;
    challenge.account = QStringLiteral("preview-account");
    second.challenge = challenge;

    coach::Overview third = overview(before(now, 3600), ids);
    third.first = before(now, 1296000);
    third.last = before(now, 86400);
    coach::Pattern ganked = samplePattern(Kind::earlyGanked, Area::survival, 15, 8, ids);
    ganked.gold15 = -640;
    ganked.cs10 = -14;
    coach::Pattern drop = samplePattern(Kind::csDrop, Area::farming, 12, 7, ids);
    drop.before = 7.8;
    drop.after = 6.1;
    // Each third id from 9103 on; 9109 is the one game of the five that is not a hit.
    coach::Pattern caitlyn = pattern(Kind::matchup, Area::laning, {9103, 9106, 9109, 9112, 9115}, {9103, 9106, 9112, 9115});
    caitlyn.champion = 51;
    caitlyn.cs10 = -14;
    coach::Pattern vision = pattern(Kind::strength, Area::vision, ids, {});
    vision.median = 62;
    coach::Pattern few = pattern(Kind::matchup, Area::laning, {9104, 9107}, {9104, 9107});
    few.champion = 145;
    few.few = true;
    // The gank pattern comes first and the sentences of `newestWords` follow this order, so moving
    // a pattern means moving its sentence.
    third.patterns = {ganked, drop, caitlyn, vision, few};
    third.focus = Area::survival;
    third.goal = coach::Goal{Area::survival, 54};
    third.words = newestWords(lang);
    third.writer = QStringLiteral("claude");
    third.usage = coach::Usage{3120, 410};

    return {first, second, third};
}

records::MatchStore coachStore(Lang lang, Date now, const QString& folder) {
    records::MatchStore store = memoryStore();
    if (!store.hasDatabase()) return store;
    const std::vector<coach::Overview> overviews = coachOverviews(lang, now);
    // Saved before the fixtures are read, so the overviews are there even when no game details can
    // be stored.
    for (const coach::Overview& o : overviews) (void)store.saveOverview(o);
    // Every sample game's details, the early gank in the games of the newest gank pattern.
    const QString full = fixtureText(QStringLiteral("lcu-game-full.json"), folder);
    const QString timeline = fixtureText(QStringLiteral("lcu-timeline.json"), folder);
    if (full.isEmpty() || timeline.isEmpty()) return store;
    std::vector<long long> ganked;
    // Only the newest overview counts, `back()` being the last made. Its gank pattern hits each
    // second id, 9101, 9103 and on to 9115, and these eight games get the kill.
    for (const coach::Pattern& p : overviews.back().patterns)
        if (p.kind == Kind::earlyGanked) ganked.insert(ganked.end(), p.hits.begin(), p.hits.end());
    const std::vector<SampleGame>& games = sampleGames();
    for (std::size_t i = 0; i < games.size(); ++i) {
        const bool hit = std::find(ganked.begin(), ganked.end(), games[i].gameId) != ganked.end();
        // Counts from the newest game, so 9115 is index 0 with its kill at 3:20. The eight ganked
        // games fall on different remainders of 9 and so get eight different kill times.
        const int index = static_cast<int>(i);
        (void)store.saveDetails(games[i].gameId, sampleGame(full, games[i], index).toUtf8(),
                                sampleTimeline(timeline, hit, index).toUtf8());  // a failed write is logged
    }
    return store;
}

}  // namespace tovlin::app::preview
