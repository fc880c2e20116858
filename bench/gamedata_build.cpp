// Building GameData from the four data files of a full-size version (the real 15.12.1 files).
#include "gamedata/clean_description.h"
#include "gamedata/game_data_build.h"
#include "gamedata/streamed_envelope.h"

#include "support/fixtures.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <simdjson.h>

namespace tovlin::gamedata {

namespace {

QByteArray shared(const char* name) {
    QFile f(test::sharedDataPath(QStringLiteral("ddragon-15.12.1-pt_BR/") + QLatin1String(name)));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

struct Bytes {
    QByteArray items = shared("item.json");
    QByteArray runes = shared("runesReforged.json");
    QByteArray spells = shared("summoner.json");
    QByteArray champions = shared("champion.json");
};

const Bytes& bytes() {
    static const Bytes b;
    return b;
}

bool missing(benchmark::State& state) {
    if (!bytes().items.isEmpty() && !bytes().champions.isEmpty()) return false;
    state.SkipWithError("shared Data Dragon files missing");
    return true;
}

GameDataFiles decodeAll(const Bytes& b) {
    GameDataFiles files;
    files.items = ddragon::decodeStaticFile<ddragon::ItemFile>(b.items);
    files.trees = ddragon::decodeStaticFile<ddragon::TreeFile>(b.runes);
    files.spells = ddragon::decodeStaticFile<ddragon::SpellFile>(b.spells);
    files.champions = ddragon::decodeStaticFile<ddragon::ChampionFile>(b.champions);
    return files;
}

GameData build(const GameDataFiles& files) {
    // "en_US" takes the item stats from the same item file, so the whole build is measured.
    GameData g(DataDragon(DiskCache(QStringLiteral("/nonexistent"))));
    g.version = QStringLiteral("15.12.1");
    g.locale = QStringLiteral("en_US");
    fillTables(g, files);
    return g;
}

// Bytes of the four files to a finished GameData: decoding and tables.
void BM_GameDataFromFiles(benchmark::State& state) {
    if (missing(state)) return;
    const Bytes& b = bytes();
    std::size_t champions = 0, items = 0;
    for (auto _ : state) {
        GameData g = build(decodeAll(b));
        champions = g.champions.size();
        items = g.items.size();
        benchmark::DoNotOptimize(g);
    }
    state.counters["champions"] = static_cast<double>(champions);
    state.counters["items"] = static_cast<double>(items);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            (b.items.size() + b.runes.size() + b.spells.size() + b.champions.size()));
}
BENCHMARK(BM_GameDataFromFiles)->Unit(benchmark::kMillisecond);

// The baseline of the build: simdjson's parse of the same four files, nothing read out of
// them, on a parser kept from one round to the next.
void BM_SimdjsonParseFiles(benchmark::State& state) {
    if (missing(state)) return;
    const Bytes& b = bytes();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        for (const QByteArray* file : {&b.items, &b.runes, &b.spells, &b.champions}) {
            auto parsed = parser.parse(file->constData(), static_cast<std::size_t>(file->size()));
            if (parsed.error()) return state.SkipWithError("simdjson refused a data file");
            benchmark::DoNotOptimize(parsed.value_unsafe());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            (b.items.size() + b.runes.size() + b.spells.size() + b.champions.size()));
}
BENCHMARK(BM_SimdjsonParseFiles)->Unit(benchmark::kMillisecond);

// The decoding alone, and the tables alone, to see where the time goes.
void BM_DecodeFiles(benchmark::State& state) {
    if (missing(state)) return;
    const Bytes& b = bytes();
    for (auto _ : state) benchmark::DoNotOptimize(decodeAll(b));
}
BENCHMARK(BM_DecodeFiles)->Unit(benchmark::kMillisecond);

// item.json read one entry at a time (as the program reads it) against the whole text parsed
// to a tape first: the time the smaller peak costs.
void BM_DecodeItemsByEntry(benchmark::State& state) {
    if (missing(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(ddragon::decodeStaticFile<ddragon::ItemFile>(bytes().items));
}
BENCHMARK(BM_DecodeItemsByEntry)->Unit(benchmark::kMillisecond);

void BM_DecodeItemsWhole(benchmark::State& state) {
    if (missing(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(json::decodeBytes<ddragon::ItemFile>(bytes().items));
}
BENCHMARK(BM_DecodeItemsWhole)->Unit(benchmark::kMillisecond);

void BM_FillTables(benchmark::State& state) {
    if (missing(state)) return;
    const GameDataFiles files = decodeAll(bytes());
    for (auto _ : state) benchmark::DoNotOptimize(build(files));
}
BENCHMARK(BM_FillTables)->Unit(benchmark::kMillisecond);

// The description clean-up alone over every item, rune and summoner-spell text of the files.
void BM_CleanDescriptions(benchmark::State& state) {
    if (missing(state)) return;
    const GameDataFiles files = decodeAll(bytes());
    // The items' texts are read as the file's UTF-8, the others as decoded text.
    std::vector<std::string> itemTexts;
    for (const auto& [id, item] : files.items.data) itemTexts.push_back(item.description.value_or(std::string()));
    std::vector<QString> texts;
    for (const auto& tree : files.trees) {
        for (const auto& slot : tree.slots.value_or(std::vector<ddragon::TreeJSON::Slot>{})) {
            for (const auto& rune : slot.runes) texts.push_back(rune.shortDesc.value_or(QString()));
        }
    }
    for (const auto& [id, spell] : files.spells.data) texts.push_back(spell.description.value_or(QString()));
    for (auto _ : state) {
        for (const std::string& text : itemTexts) benchmark::DoNotOptimize(cleanDescription(std::string_view(text)));
        for (const QString& text : texts) benchmark::DoNotOptimize(cleanDescription(text));
    }
    state.counters["texts"] = static_cast<double>(itemTexts.size() + texts.size());
}
BENCHMARK(BM_CleanDescriptions)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace tovlin::gamedata
