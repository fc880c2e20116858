/*
 * Finds the champion the user typed, asks OP.GG for its one-trick sample in a lane and region, and
 * prints the aggregate as a short report. Static data comes first, as it resolves the typed name,
 * classifies items during the fetch and names the ids in the report. An unknown champion ends the
 * run before a session is created. Failures of either load are printed with the type of the error
 * and not its description.
 */
#include "app/tool_one_trick.h"

#include "app/tool_names.h"
#include "opgg/one_trick_fetcher.h"

#include <QStringList>

#include <limits>

namespace tovlin::app {
namespace {


QString failedLine(const std::exception_ptr& failure) {
    return QStringLiteral("error: the OTP build failed (") + failureTypeName(failure) + QLatin1Char(')');
}

}  // namespace

// Both the alias and the English name are tried by letters alone, so punctuation and spaces in the
// typed text do not matter.
std::optional<int> findChampion(const gamedata::GameData& game, const QString& typed) {
    return game.championIdByName(typed, {{gamedata::ChampionName::alias, gamedata::NameMatch::lettersOnly},
                                         {gamedata::ChampionName::english, gamedata::NameMatch::lettersOnly}});
}

QString oneTrickReport(const QString& champion, const QString& position, const QString& region,
                       const opgg::otp::Aggregate& a, const gamedata::GameData& game) {
    QString line1 = champion + QLatin1Char(' ') + position + QLatin1Char(' ') + region + QStringLiteral(" · ") +
                    QString::number(a.players) + QStringLiteral(" players · ") + QString::number(a.games) +
                    QStringLiteral(" games · ") + QString::number(a.wins) + QStringLiteral(" wins");
    // A sample is marked thin below 10 games or below 2 players: 30 games by one player are thin,
    // 10 games by two are not.
    if (a.games < 10 || a.players < 2) line1 += QStringLiteral(" · thin");
    QStringList items;
    for (auto id : a.coreItemIds) items << itemName(game, id);
    QStringList spells;
    for (auto id : a.spellIds) spells << spellName(game, id);
    QString keystone = QStringLiteral("-");
    // The two numbers at the end are the keystone's games out of all games in the sample, such as
    // "7/12". A missing style is looked up as id 0.
    if (a.keystone)
        keystone = runeName(game, *a.keystone) + QStringLiteral(" (") + styleName(game, a.primaryStyleId.value_or(0)) +
                   QStringLiteral(" / ") + styleName(game, a.subStyleId.value_or(0)) + QStringLiteral(") ") +
                   QString::number(a.keystoneGames) + QLatin1Char('/') + QString::number(a.games);
    const QStringList lines{
        line1,
        QStringLiteral("items:    ") + items.join(QStringLiteral(", ")),
        QStringLiteral("boots:    ") + (a.bootsId ? itemName(game, *a.bootsId) : QStringLiteral("-")),
        QStringLiteral("spells:   ") + spells.join(QStringLiteral(" + ")),
        QStringLiteral("keystone: ") + keystone,
    };
    return lines.join(QLatin1Char('\n'));
}

QCoro::Task<> oneTrickBuild(OneTrickArguments a, ToolServices services, Print print) {
    gamedata::GameData game;
    std::exception_ptr failure;
    try {
        game = co_await services.dataDragon.load(QStringLiteral("en_US"));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        print(failedLine(failure));
        co_return;
    }
    const auto id = findChampion(game, a.champion);
    if (!id) {
        print(QStringLiteral("unknown champion: ") + a.champion);
        co_return;
    }
    // at() throws for an unknown key, and this line stands outside the try blocks; it relies on
    // findChampion returning an id of this same table.
    const QString english = game.champions.at(*id).english;
    const QString region = a.region.toUpper();
    // No disk cache: every run asks the service afresh.
    opgg::McpSession session(services.opggEndpoint);
    opgg::ToolCache cache(session, std::nullopt);
    opgg::OneTrickFetcher oneTricks(cache);
    // The item classifier keeps a pointer to the static data, so `game` must outlive the fetch. It
    // does, as a local in this coroutine's frame, which stays in place while the fetch is awaited.
    const gamedata::GameData* data = &game;
    opgg::otp::ItemKind kind = [data](std::int64_t item) { return opgg::otp::itemKind(item, *data); };
    const opgg::ChampionKey key = opgg::championKey(english);
    const std::int64_t championId = *id;
    opgg::otp::Result result;
    // `failure` is still null here, since a failed static-data load has already returned, so the
    // test below concerns this fetch alone.
    try {
        result = co_await oneTricks.otp(key, championId, a.position, region, std::move(kind));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        print(failedLine(failure));
        co_return;
    }
    print(oneTrickReport(english, a.position, region, result.aggregate, game));
}

}  // namespace tovlin::app
