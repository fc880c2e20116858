// The Champions screen's ground in tests and benchmarks: the real Data Dragon 16.16.1
// champion list and OP.GG's lane meta of every lane from the shared captures, a profile with
// some mastery and owned champions, a pick list, and Ahri's page open on the champions page.
#pragma once

#include "model/champion_page_seam.h"
#include "model/gameflow_seam.h"
#include "model/static_data_seam.h"

#include "foundation/disk_cache.h"
#include "foundation/json_record.h"
#include "gamedata/champion_detail.h"
#include "gamedata/data_dragon.h"
#include "gamedata/game_data_build.h"
#include "gamedata/service_roots.h"
#include "league/build.h"
#include "model/build_display.h"
#include "model/navigation.h"
#include "model/tovlin_model.h"
#include "opgg/meta_parsers.h"
#include "settings/app_settings.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace tovlin::test {

inline QByteArray championCapture(const QString& name) {
    QFile f(sharedDataPath(QStringLiteral("captures/") + name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Installs the real champions and meta in `model` and opens Ahri's page; false when the
// shared captures are missing.
inline bool giveRealChampions(model::TovlinModel& model) {
    const QByteArray champions = championCapture(QStringLiteral("ddragon/ddragon_16.16.1_en_US_champion.json"));
    const QByteArray ahri = championCapture(QStringLiteral("ddragon/ddragon_16.16.1_en_US_champion_Ahri.json"));
    const QByteArray meta =
        championCapture(QStringLiteral("opgg/opgg_mcp_lol_list_lane_meta_champions_all_roles_2026-11.txt"));
    if (champions.isEmpty() || ahri.isEmpty() || meta.isEmpty()) return false;
    gamedata::ServiceRoots roots;
    roots.ddragon = QUrl(QStringLiteral("http://127.0.0.1:1/"));
    const gamedata::DataDragon dragon(DiskCache(QDir::temp().filePath(QStringLiteral("tovlin-champion-fixture"))),
                                      gamedata::defaultFetch(), roots);
    gamedata::GameDataFiles files;
    files.items =
        json::decodeBytes<gamedata::ddragon::ItemFile>(championCapture(QStringLiteral("ddragon/ddragon_16.16.1_en_US_item.json")));
    files.trees = json::decodeBytes<gamedata::ddragon::TreeFile>(
        championCapture(QStringLiteral("ddragon/ddragon_16.16.1_en_US_runesReforged.json")));
    files.spells = json::decodeBytes<gamedata::ddragon::SpellFile>(
        championCapture(QStringLiteral("ddragon/ddragon_16.16.1_en_US_summoner.json")));
    files.champions = json::decodeBytes<gamedata::ddragon::ChampionFile>(champions);
    auto data = std::make_shared<gamedata::GameData>(dragon);
    data->version = QStringLiteral("16.16.1");
    data->locale = QStringLiteral("en_US");
    gamedata::fillTables(*data, files);
    // Online and just tried, so no load of the static data replaces these while a test runs.
    data->online = true;
    model::test::gameTried(model) = model.clock->now();
    model::test::setGameData(model, data);
    model::test::setLanes(model, opgg::parseLaneMeta(QString::fromUtf8(meta)));

    const auto detailFile = json::decodeBytes<gamedata::ddragon::ChampionFile>(ahri);
    const auto entry = detailFile.data.find("Ahri");
    if (entry == detailFile.data.end()) return false;
    model::ChampionPageData page;
    page.id = 103;
    page.detail = gamedata::ChampionDetail::from(entry->second, 103, data->version, dragon);
    page.patch = QStringLiteral("26.16");

    client::Profile profile;
    profile.name = QStringLiteral("Me#EUW");
    int n = 0;
    std::set<std::int64_t> owned;
    for (const auto& [id, champion] : data->champions) {
        if (++n % 4 == 0) profile.mastery[id] = client::Profile::Mastery{5 + n % 3, 5000 + n * 700};
        if (n % 3 != 0) owned.insert(id);
    }
    owned.insert(103);
    profile.owned = owned;
    model::test::profileOf(model).set(profile);
    model.settings().setPickLists({{QStringLiteral("mid"), {103, 7, 61, 112, 134}}});
    model.navigation().showPage(view::Page::champions);
    model::test::ChampionPageSeam::loaded(model.championPage()).set(page);
    model::test::ChampionPageSeam::chosen(model.championPage()).set(103);
    return true;
}

// Ahri's mid build against Zed and Galio (with Syndra as an easy matchup when `easy`), held as
// the page's loaded build; false when the page has no build to key it by.
inline bool holdMidBuild(model::ChampionPage& page, bool easy = true) {
    league::Build build;
    build.position = QStringLiteral("mid");
    build.counters = {league::Counter{238, QStringLiteral("Zed"), 420, 189, 0.45},
                      league::Counter{3, QStringLiteral("Galio"), 260, 140, 0.538}};
    if (easy) build.easyMatchups = {league::Counter{134, QStringLiteral("Syndra"), 180, 99, 0.55}};
    const std::optional<QString> key = page.championBuildKey();
    if (!key) return false;
    model::test::ChampionPageSeam::built(page).set(
        model::ChampionPage::KeyedBuild{*key, std::pair{build, model::BuildDisplay{}}});
    return true;
}

}  // namespace tovlin::test
