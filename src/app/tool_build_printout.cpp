/*
 * Fetches one champion's build from OP.GG and turns it into a plain text report. The static data
 * is loaded first, because it supplies both the patch for the tool cache and the names behind the
 * build's numeric ids. The fetch follows through a session, a cache and a fetcher stacked on each
 * other, and the finished build goes to buildReport, which does no input or output of its own. A
 * failure in either load ends the run with one error line in place of the report.
 */
#include "app/tool_build_printout.h"

#include "client/flash_order.h"
#include "foundation/characters.h"
#include "opgg/build_ops.h"
#include "app/tool_names.h"
#include "opgg/build_fetcher.h"

#include <QStringList>

#include <chrono>
#include <optional>
#include <utility>

namespace tovlin::app {
namespace {


QString joined(const std::vector<QString>& parts, const QString& separator) {
    QStringList list;
    for (const QString& p : parts) list << p;
    return list.join(separator);
}

}  // namespace

// Resolves the build's ids through the tool_names helpers and joins them line by line. An empty
// list leaves its label with nothing after it, while missing boots show as "-".
QString buildReport(const BuildPrintoutArguments& a, const league::Build& b, const gamedata::GameData& game, double seconds) {
    std::vector<QString> runes;
    for (auto id : b.perkIds) runes.push_back(runeName(game, id));
    std::vector<QString> spells;
    // The spells are put in the order for a player who keeps Flash on D. When the helper yields no
    // pair, the list stays empty and the spells line has no entries.
    if (const auto pair = client::spellsInFlashOrder(b.spellIds, client::FlashKey::d)) {
        spells.push_back(QStringLiteral("D ") + spellName(game, pair->first));
        spells.push_back(QStringLiteral("F ") + spellName(game, pair->second));
    }
    std::vector<QString> starter;
    for (auto id : b.starterItemIds) starter.push_back(itemName(game, id));
    std::vector<QString> core;
    for (auto id : b.coreItemIds) core.push_back(itemName(game, id));
    const QString boots = b.bootsId ? itemName(game, *b.bootsId) : QStringLiteral("-");
    // The count is capped at the list's size, since an end iterator past the vector would be
    // undefined. Skills Q, W, E, Q give "Q W E"; a list of two gives both.
    const std::vector<QString> start(b.skillOrder.begin(), b.skillOrder.begin() + std::min<std::size_t>(3, b.skillOrder.size()));
    std::vector<QString> combos;
    for (const auto& c : b.combos) combos.push_back(c.name);
    // front() needs a non-empty vector, so a build without core items gets an empty text here.
    const QString firstText = b.coreItemIds.empty() ? QString() : firstCharacters(itemText(game, b.coreItemIds.front()), 160);

    QString line1 = a.champion + QLatin1Char(' ') + a.position + QStringLiteral(" [") + a.mode;
    if (a.pro) line1 += QStringLiteral(", master_plus");
    // The win rate is a fraction and is scaled to a percentage: 0.523 over 1200 games fetched in
    // 0.84 seconds gives "] · 1200 games · 52.3% · OP.GG 0.84s".
    line1 += QStringLiteral("] · ") + QString::number(b.games) + QStringLiteral(" games · ") +
             QString::number(b.winRate * 100, 'f', 1) + QStringLiteral("% · OP.GG ") + QString::number(seconds, 'f', 2) +
             QLatin1Char('s');
    const QStringList lines{
        line1,
        QStringLiteral("runes:   ") + styleName(game, b.primaryStyleId) + QStringLiteral(" / ") +
            styleName(game, b.subStyleId) + QStringLiteral(": ") + joined(runes, QStringLiteral(", ")),
        QStringLiteral("spells:  ") + joined(spells, QStringLiteral(", ")),
        QStringLiteral("starter: ") + joined(starter, QStringLiteral(", ")),
        QStringLiteral("core:    ") + joined(core, QStringLiteral(" › ")) + QStringLiteral("   boots: ") + boots,
        QStringLiteral("skills:  max ") + joined(opgg::skillMaxOrder(b), QStringLiteral(" > ")) + QStringLiteral(", start ") +
            joined(start, QStringLiteral(" ")),
        QStringLiteral("combos:  ") + joined(combos, QStringLiteral(" | ")),
        QStringLiteral("first item text: ") + firstText,
    };
    return lines.join(QLatin1Char('\n'));
}

// The arguments are taken by value so that the coroutine's frame keeps them alive across its
// suspensions.
QCoro::Task<> buildPrintout(BuildPrintoutArguments a, ToolServices services, Print print) {
    const QString locale = a.lang == Lang::hu ? QStringLiteral("hu_HU") : QStringLiteral("en_US");
    gamedata::GameData game;
    std::exception_ptr failure;
    try {
        game = co_await services.dataDragon.load(locale);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        print(QStringLiteral("error: ") + failureDescription(failure));
        co_return;
    }

    opgg::McpSession session(services.opggEndpoint);
    opgg::ToolCache cache(session, services.opggCache);
    // The patch is known once the static data has loaded, and it is set before the fetcher makes
    // its first request through this cache.
    cache.setPatch(game.version);
    opgg::BuildFetcher builds(cache);
    std::optional<QString> tier;
    if (a.pro) tier = QStringLiteral("master_plus");
    // The clock starts after the static data is in, so the reported seconds cover the build
    // request and not that load. A steady clock is not moved by changes to the system time.
    const auto started = std::chrono::steady_clock::now();
    const opgg::ChampionKey key = opgg::championKey(a.champion.toUpper());
    league::Build build;
    try {
        build = co_await builds.build(key, a.position, a.mode, tier);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        print(QStringLiteral("error: ") + failureDescription(failure));
        co_return;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    print(buildReport(a, build, game, seconds));
}

}  // namespace tovlin::app
