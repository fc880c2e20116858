// Building and encoding the champions page from the real Data Dragon 16.16.1 champion list
// (about 170 champions) and OP.GG's lane meta of every lane, with Ahri's page open: the
// default list with its mastery section, a position in grid view, and the meta table.
#include "model/champion_page_seam.h"
#include "model/gameflow_seam.h"
#include "model/static_data_seam.h"
#include "shell/builders/champions_page.h"

#include "gamedata/champion_detail.h"
#include "gamedata/game_data_build.h"
#include "model/navigation.h"
#include "model/tovlin_model.h"
#include "opgg/meta_parsers.h"
#include "records/live_client.h"
#include "settings/app_settings.h"
#include "support/fixtures.h"

#include <benchmark/benchmark.h>

#include "offline_model.h"

#include <QFile>

#include <functional>
#include <memory>

namespace tovlin::shell {
namespace {

// An unreadable file gives an empty array, the same as an empty file. The constructor tests the
// champion list, Ahri's file and the lane meta for this and leaves ready false, so runChampions
// skips the benchmark instead of timing a page without content.
QByteArray championsCapture(const char* name) {
    QFile f(tovlin::test::sharedDataPath(QStringLiteral("captures/") + QLatin1String(name)));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// The constructor decodes the captures, hands game data and lanes to the model, then adds a
// profile, a pick list and the open champion page. Each benchmark builds its own instance, so an
// edit made through browse doesn't carry over into the next benchmark.
struct ChampionsBench : bench::OfflineModel {
    ChampionsBench() {

        const QByteArray champions = championsCapture("ddragon/ddragon_16.16.1_en_US_champion.json");
        const QByteArray ahri = championsCapture("ddragon/ddragon_16.16.1_en_US_champion_Ahri.json");
        const QByteArray meta = championsCapture("opgg/opgg_mcp_lol_list_lane_meta_champions_all_roles_2026-11.txt");
        if (champions.isEmpty() || ahri.isEmpty() || meta.isEmpty()) return;
        gamedata::GameDataFiles files;
        files.items = json::decodeBytes<gamedata::ddragon::ItemFile>(championsCapture("ddragon/ddragon_16.16.1_en_US_item.json"));
        files.trees =
            json::decodeBytes<gamedata::ddragon::TreeFile>(championsCapture("ddragon/ddragon_16.16.1_en_US_runesReforged.json"));
        files.spells =
            json::decodeBytes<gamedata::ddragon::SpellFile>(championsCapture("ddragon/ddragon_16.16.1_en_US_summoner.json"));
        files.champions = json::decodeBytes<gamedata::ddragon::ChampionFile>(champions);
        // Version, locale and tables are filled in before setGameData hands the data to the model.
        // The pointer is kept because the version and the champion table are read again below.
        auto data = std::make_shared<gamedata::GameData>(dataDragon());
        data->version = QStringLiteral("16.16.1");
        data->locale = QStringLiteral("en_US");
        gamedata::fillTables(*data, files);
        model::test::setGameData(*model, data);
        model::test::setLanes(*model, opgg::parseLaneMeta(QString::fromUtf8(meta)));

        const auto detailFile = json::decodeBytes<gamedata::ddragon::ChampionFile>(ahri);
        const auto entry = detailFile.data.find("Ahri");
        // The champion file is a map keyed by name. Without the key the constructor ends here with
        // ready still false, although game data and lanes are already in the model.
        if (entry == detailFile.data.end()) return;
        model::ChampionPageData page;
        // The same id goes into the detail and into the chosen slot below; all three must agree
        // for the loaded page to belong to the chosen champion.
        page.id = 103;
        page.detail = gamedata::ChampionDetail::from(entry->second, 103, data->version, dataDragon());
        page.patch = QStringLiteral("26.16");

        client::Profile profile;
        profile.name = QStringLiteral("Me#EUW");
        int n = 0;
        // Every fourth champion in map order gets mastery, so the list holds champions with and
        // without it. The fourth gets {6, 7800} (5 + 4 % 3 and 5000 + 4 * 700), the eighth {7,
        // 10600}, the twelfth {5, 13400}.
        for (const auto& [id, champion] : data->champions)
            if (++n % 4 == 0) profile.mastery[id] = client::Profile::Mastery{5 + n % 3, 5000 + n * 700};
        model::test::profileOf(*model).set(profile);
        settings->setPickLists({{QStringLiteral("mid"), {103, 7, 61, 112, 134}}});
        model->navigation().showPage(view::Page::champions);
        // The finished page is written straight into the state through the seam, so the benchmark
        // doesn't depend on the page loading its detail.
        model::test::ChampionPageSeam::loaded(model->championPage()).set(page);
        model::test::ChampionPageSeam::chosen(model->championPage()).set(103);
        // Reached only when the three required captures had content and Ahri's entry was found.
        ready = true;
    }

    // Changes the browse state in place, so fields the edit leaves alone keep their defaults. The
    // benchmarks call it before ready is checked, so it also runs on a model whose constructor
    // returned early.
    void browse(const std::function<void(model::ChampionBrowse&)>& edit) {
        model::test::ChampionPageSeam::browse(model->championPage()).mutate(edit);
    }

    bool ready = false;
};

// The fixture comes in already built and edited, which keeps decoding and setup out of the
// measured time. The page is built anew from the unchanged model in each iteration, so the time
// covers both building and encoding.
void runChampions(benchmark::State& state, ChampionsBench& b) {
    if (!b.ready) return state.SkipWithError("the shared captures are missing");
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = json::encodeText(championsPage(*b.model));
        bytes = text.size();
        // Without this the compiler could drop work whose result nobody reads.
        benchmark::DoNotOptimize(text.data());
    }
    // Set once after the loop from the last text, so it is the size of one encoded page and not a
    // sum over the iterations.
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The default list (mastery section and A–Z) and Ahri's abilities tab.
void BM_ChampionsListWithThePage(benchmark::State& state) {
    ChampionsBench b;
    runChampions(state, b);
}
BENCHMARK(BM_ChampionsListWithThePage)->Unit(benchmark::kMicrosecond);

// The mid lane in grid view: the pick-list section, the tier sections with bars, marks, menus
// and games, and the rarely played footer shown.
void BM_ChampionsMidGrid(benchmark::State& state) {
    ChampionsBench b;
    b.browse([](model::ChampionBrowse& browse) {
        browse.position = QStringLiteral("mid");
        browse.grid = true;
        browse.showRare = true;
    });
    runChampions(state, b);
}
BENCHMARK(BM_ChampionsMidGrid)->Unit(benchmark::kMicrosecond);

// The meta table of the mid lane sorted by win rate.
void BM_ChampionsMetaTable(benchmark::State& state) {
    ChampionsBench b;
    b.browse([](model::ChampionBrowse& browse) {
        browse.position = QStringLiteral("mid");
        browse.table = true;
        browse.sort = model::ChampionBrowse::Sort::win;
    });
    runChampions(state, b);
}
BENCHMARK(BM_ChampionsMetaTable)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tovlin::shell
