/*
 * Sorts a game by mode name, map id and queue id into a statistics key or a kind of champion
 * select. Both classifiers use the same brawl test, and `modeKindFor` asks `opggGameMode` last, so
 * a mode given a key there also becomes known here.
 */
#include "client/game_modes.h"

#include <algorithm>
#include <array>

namespace tovlin::client {

namespace {

constexpr std::int64_t mapSummonersRift = 11;
constexpr std::int64_t mapHowlingAbyss = 12;
constexpr std::int64_t mapArena = 30;

// The comparison is case-sensitive, so `upper` must already be in upper case.
bool isOneOf(const QString& upper, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return upper == QLatin1String(w); });
}

}  // namespace

// One matching sign is enough: queue 2300 counts even with an unknown mode name and map 0.
bool isBrawlMode(const QString& gameMode, std::int64_t mapId, std::int64_t queueId) {
    static constexpr std::array<std::int64_t, 7> brawlQueues{2300, 2450, 3260, 3262, 3280, 4310, 4320};
    if (isOneOf(gameMode.toUpper(), {"JADE", "KIWI_JADE", "BRAWL"})) return true;
    if (mapId == 35 || mapId == 453) return true;
    return std::find(brawlQueues.begin(), brawlQueues.end(), queueId) != brawlQueues.end();
}

std::optional<QString> opggGameMode(const QString& gameMode, std::int64_t mapId, std::int64_t queueId) {
    const QString mode = gameMode.toUpper();
    // Arena must go before the name checks: CLASSIC on map 30 gives none, not "ranked".
    if (mapId == mapArena || mode == QLatin1String("CHERRY")) return std::nullopt;
    if (isBrawlMode(gameMode, mapId, queueId)) return std::nullopt;
    if (isOneOf(mode, {"CLASSIC", "PRACTICETOOL", "TUTORIAL", "SWIFTPLAY"})) return QStringLiteral("ranked");
    if (mode == QLatin1String("ARAM")) return QStringLiteral("aram");
    if (isOneOf(mode, {"URF", "ARURF"})) return QStringLiteral("urf");
    if (mode == QLatin1String("NEXUSBLITZ")) return QStringLiteral("nexus_blitz");
    // The map decides when no name matched: URF on map 12 is still "urf", an unknown name there is
    // "aram".
    if (mapId == mapHowlingAbyss) return QStringLiteral("aram");
    if (mapId == mapSummonersRift) return QStringLiteral("ranked");
    return std::nullopt;
}

std::optional<ChampSelect::ModeKind> modeKindFor(const QString& gameMode, std::int64_t mapId, std::int64_t queueId) {
    // Brawl and Arena both lack a statistics key, so they are told apart before the key is asked
    // for.
    if (isBrawlMode(gameMode, mapId, queueId)) return ChampSelect::ModeKind::noData;
    if (mapId == mapArena || gameMode.toUpper() == QLatin1String("CHERRY")) return ChampSelect::ModeKind::arena;
    if (opggGameMode(gameMode, mapId, queueId)) return ChampSelect::ModeKind::other;
    return std::nullopt;
}

}  // namespace tovlin::client
