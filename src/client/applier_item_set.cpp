/*
 * Replaces one item set in the player's stored list by reading the whole document, editing it in
 * memory and sending it back whole. The summoner id is fetched first because the path is built
 * from it; then comes the GET, itemSetFor builds the new entry, withItemSet merges it, and the PUT
 * goes last. Nothing is sent before the merge succeeds, so a failed read, a parse error or a
 * refused shape ends the write with the stored sets unchanged.
 */
#include "client/applier.h"

#include "client/client_path.h"
#include "client/client_paths.h"

#include <QDateTime>
#include <QUuid>

#include <algorithm>

namespace tovlin::client {

namespace {

// Repeated ids collapse into one item with a higher count, placed where the id first appeared:
// 2003, 1055, 2003 gives "2003" with count 2, then "1055" with count 1. Ids are stored as strings,
// so the lookup compares string keys.
json::Json block(const QString& heading, const std::vector<std::int64_t>& ids) {
    json::Json items = json::Json::array();
    for (const auto id : ids) {
        const std::string key = std::to_string(id);
        auto same = std::find_if(items.begin(), items.end(), [&](const json::Json& item) { return item["id"] == key; });
        if (same != items.end()) (*same)["count"] = (*same)["count"].get<std::int64_t>() + 1;
        else items.push_back(json::Json{{"id", key}, {"count", 1}});
    }
    return json::Json{{"type", heading.toStdString()}, {"items", items}};
}

// A missing or non-string title counts as not ours, so withItemSet keeps such a set.
bool isOurs(const json::Json& set) {
    const auto title = set.find("title");
    return title != set.end() && title->is_string() &&
           QString::fromStdString(title->get<std::string>()).startsWith(Applier::titlePrefix);
}

QByteArray bytesOf(const json::Json& value) {
    const std::string text = json::dump(value);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// A free coroutine with by-value parameters: its frame holds its own client and strings, so the
// write can outlive the Applier that started it.
QCoro::Task<> writeItemSetOn(LCUClient lcu, league::Build build, std::int64_t championId, QString title,
                             QString starterTitle, QString coreTitle, QString bootsTitle) {
    const auto summoner = co_await lcu.get<Applier::Summoner>(paths::currentSummoner());
    const QString path = QStringLiteral("/lol-item-sets/v1/item-sets/") + clientPath::number(summoner.summonerId) +
                         QStringLiteral("/sets");
    const QByteArray bytes = co_await lcu.request(QByteArrayLiteral("GET"), path);
    json::Json document = json::parseOrThrow(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // An array passes this check, but withItemSet then refuses it with ItemSetsRefused.
    if (!document.is_object() && !document.is_array()) json::fail(json::Path{}, "expected an object or an array");
    const json::Json updated =
        withItemSet(std::move(document), itemSetFor(build, championId, title, starterTitle, coreTitle, bootsTitle));
    co_await lcu.request(QByteArrayLiteral("PUT"), path, bytesOf(updated));
}

}  // namespace

json::Json itemSetFor(const league::Build& build, std::int64_t championId, const QString& title,
                      const QString& starterTitle, const QString& coreTitle, const QString& bootsTitle) {
    json::Json blocks = json::Json::array();
    // Without a boots id the list stays empty, and the loop below then adds no boots block.
    const std::vector<std::int64_t> boots = build.bootsId ? std::vector<std::int64_t>{*build.bootsId} : std::vector<std::int64_t>{};
    for (const auto& [heading, ids] : {std::pair(starterTitle, build.starterItemIds), std::pair(coreTitle, build.coreItemIds),
                                       std::pair(bootsTitle, boots)})
        if (!ids.empty()) blocks.push_back(block(heading, ids));
    json::Json set = json::Json::object();
    // The title is stored as given. Only one that starts with Applier::titlePrefix is recognized
    // by isOurs and replaced on a later write; the caller supplies the prefix.
    set["title"] = title.toStdString();
    set["associatedChampions"] = json::Json::array({championId});
    set["associatedMaps"] = json::Json::array({11, 12});
    set["blocks"] = blocks;
    set["map"] = "any";
    set["mode"] = "any";
    set["preferredItemSlots"] = json::Json::array();
    set["sortrank"] = 0;
    set["startedFrom"] = "blank";
    set["type"] = "custom";
    set["uid"] = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower().toStdString();
    return set;
}

json::Json withItemSet(json::Json document, json::Json set) {
    // A reply of another shape is never written back: the player's own sets would be lost.
    if (!document.is_object()) throw Applier::ItemSetsRefused("item sets: the client's document is not an object");
    json::Json kept = json::Json::array();
    const auto sets = document.find("itemSets");
    if (sets == document.end()) {
        // The client's real document names its account even when it holds no set; an empty
        // stub may be a service that has not loaded yet.
        if (!document.contains("accountId"))
            throw Applier::ItemSetsRefused("item sets: the client's document has neither sets nor an account");
    } else {
        if (!sets->is_array()) throw Applier::ItemSetsRefused("item sets: itemSets is not an array");
        for (const auto& s : *sets)
            if (!s.is_object()) throw Applier::ItemSetsRefused("item sets: itemSets holds a value that is not a set");
        // Only our earlier set for the same champion goes; a set of ours for another champion stays.
        const auto champions = set.find("associatedChampions");
        for (const auto& s : *sets) {
            const auto associated = s.find("associatedChampions");
            // The champion arrays are compared whole: a new set for [103] replaces ours for [103],
            // but not ours for [103, 99]. If either side lacks the key, nothing matches and the
            // set stays.
            const bool same = champions != set.end() && associated != s.end() && *associated == *champions;
            if (!isOurs(s) || !same) kept.push_back(s);
        }
    }
    kept.push_back(std::move(set));
    // Only itemSets and timestamp are overwritten; the document's other keys go back to the client
    // as they were read.
    document["itemSets"] = std::move(kept);
    document["timestamp"] = static_cast<std::int64_t>(QDateTime::currentMSecsSinceEpoch());
    return document;
}

QCoro::Task<> Applier::writeItemSet(league::Build build, std::int64_t championId, QString title, QString starterTitle,
                                    QString coreTitle, QString bootsTitle) const {
    return writeItemSetOn(lcu, std::move(build), championId, std::move(title), std::move(starterTitle),
                          std::move(coreTitle), std::move(bootsTitle));
}

}  // namespace tovlin::client
