#include "app/tool_build_printout.h"

#include "foundation/characters.h"
#include "opgg/build_ops.h"
#include "opgg/opgg_client.h"

#include <QStringList>

#include <chrono>
#include <optional>
#include <utility>

namespace tovlin::app {
namespace {

constexpr std::int64_t flashId = 4;

// Flash first (the D key) when the pair holds it; nothing unless there are exactly two.
std::optional<std::pair<std::int64_t, std::int64_t>> flashFirst(const std::vector<std::int64_t>& spells) {
    if (spells.size() != 2) return std::nullopt;
    if (spells[1] == flashId && spells[0] != flashId) return std::pair{spells[1], spells[0]};
    return std::pair{spells[0], spells[1]};
}

int id32(std::int64_t id) {
    return id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max() ? std::numeric_limits<int>::min()
                                                                                       : static_cast<int>(id);
}

QString joined(const std::vector<QString>& parts, const QString& separator) {
    QStringList list;
    for (const QString& p : parts) list << p;
    return list.join(separator);
}

}  // namespace

QString buildReport(const BuildPrintoutArguments& a, const opgg::Build& b, const GameData& game, double seconds) {
    auto itemName = [&game](std::int64_t id) { return game.item(id32(id)).name; };
    std::vector<QString> runes;
    for (auto id : b.perkIds) runes.push_back(game.rune(id32(id)).name);
    std::vector<QString> spells;
    if (const auto pair = flashFirst(b.spellIds)) {
        spells.push_back(QStringLiteral("D ") + game.spell(id32(pair->first)).name);
        spells.push_back(QStringLiteral("F ") + game.spell(id32(pair->second)).name);
    }
    std::vector<QString> starter;
    for (auto id : b.starterItemIds) starter.push_back(itemName(id));
    std::vector<QString> core;
    for (auto id : b.coreItemIds) core.push_back(itemName(id));
    const QString boots = b.bootsId ? itemName(*b.bootsId) : QStringLiteral("-");
    const std::vector<QString> start(b.skillOrder.begin(), b.skillOrder.begin() + std::min<std::size_t>(3, b.skillOrder.size()));
    std::vector<QString> combos;
    for (const auto& c : b.combos) combos.push_back(c.name);
    const QString firstText = b.coreItemIds.empty() ? QString() : firstCharacters(game.item(id32(b.coreItemIds.front())).text, 160);

    QString line1 = a.champion + QLatin1Char(' ') + a.position + QStringLiteral(" [") + a.mode;
    if (a.pro) line1 += QStringLiteral(", master_plus");
    line1 += QStringLiteral("] · ") + QString::number(b.games) + QStringLiteral(" games · ") +
             QString::number(b.winRate * 100, 'f', 1) + QStringLiteral("% · OP.GG ") + QString::number(seconds, 'f', 2) +
             QLatin1Char('s');
    const QStringList lines{
        line1,
        QStringLiteral("runes:   ") + game.styleName(id32(b.primaryStyleId)) + QStringLiteral(" / ") +
            game.styleName(id32(b.subStyleId)) + QStringLiteral(": ") + joined(runes, QStringLiteral(", ")),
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

QCoro::Task<> buildPrintout(BuildPrintoutArguments a, ToolServices services, Print print) {
    const QString locale = a.lang == Lang::hu ? QStringLiteral("hu_HU") : QStringLiteral("en_US");
    GameData game;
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

    opgg::OPGGClient client(services.opggCache, services.opggEndpoint);
    client.setPatch(game.version);
    std::optional<QString> tier;
    if (a.pro) tier = QStringLiteral("master_plus");
    const auto started = std::chrono::steady_clock::now();
    const opgg::ChampionKey key = opgg::championKey(a.champion.toUpper());
    opgg::Build build;
    try {
        build = co_await client.build(key, a.position, a.mode, tier);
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
