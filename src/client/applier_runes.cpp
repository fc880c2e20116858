/*
 * Writes rune pages along three paths that share the pages endpoint. The normal apply overwrites
 * our own page, else creates one, else reports that there is no room; the caller can then pass the
 * reported id to the update path, which overwrites that page only if it is still selected. The
 * quick-play path edits the client's temporary page for one champion as raw JSON. Each path reads
 * the page list afresh before it writes, so decisions rest on the client's present state.
 */
#include "client/applier.h"

#include "client/client_path.h"
#include "client/client_paths.h"

namespace tovlin::client {

namespace {

const QString pagesPath = QStringLiteral("/lol-perks/v1/pages");

QByteArray bodyOf(const Applier::PageBody& body) {
    const std::string text = json::encodeText(body);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// With no id the body describes a new page for POST; with one it describes the existing page named
// in the PUT path.
Applier::PageBody pageBody(const league::Build& build, const QString& name, std::optional<std::int64_t> id) {
    Applier::PageBody body;
    body.id = id;
    body.name = name;
    body.primaryStyleId = build.primaryStyleId;
    body.subStyleId = build.subStyleId;
    body.selectedPerkIds = build.perkIds;
    body.current = true;
    return body;
}

QString pagePath(std::int64_t id) { return pagesPath + QLatin1Char('/') + clientPath::number(id); }

QCoro::Task<Applier::RuneOutcome> applyRunesOn(LCUClient lcu, league::Build build, QString name) {
    const auto pages = co_await lcu.get<std::vector<Applier::Page>>(pagesPath);
    for (const auto& page : pages) {
        // Both conditions are needed: the prefix marks the page as ours, and a page that is not
        // editable is passed over even if its name matches. The first match wins.
        if (!page.isEditable || !page.name.startsWith(Applier::titlePrefix)) continue;
        co_await lcu.request(QByteArrayLiteral("PUT"), pagePath(page.id), bodyOf(pageBody(build, name, page.id)));
        // Selecting the page is a separate request whose body is the bare page id, such as 12. It
        // follows the update, so the page already holds the new runes when it is selected.
        co_await lcu.request(QByteArrayLiteral("PUT"), QStringLiteral("/lol-perks/v1/currentpage"),
                             QByteArray::number(static_cast<qlonglong>(page.id)));
        co_return Applier::RuneOutcome{Applier::RuneOutcome::Kind::updated, {}, std::nullopt};
    }
    // Room for another page matters only when there is none of ours to reuse, so the inventory is
    // read this late.
    const auto inventory = co_await lcu.get<Applier::Inventory>(paths::perkInventory());
    if (inventory.canAddCustomPage) {
        co_await lcu.request(QByteArrayLiteral("POST"), pagesPath, bodyOf(pageBody(build, name, std::nullopt)));
        co_return Applier::RuneOutcome{Applier::RuneOutcome::Kind::created, {}, std::nullopt};
    }
    // Nothing is written here. The current page may be one that is not editable; updateRunePage
    // would then throw PageChanged for its id.
    for (const auto& page : pages)
        if (page.current) co_return Applier::RuneOutcome{Applier::RuneOutcome::Kind::pagesFull, page.name, page.id};
    co_return Applier::RuneOutcome{Applier::RuneOutcome::Kind::pagesFull, {}, std::nullopt};
}

QCoro::Task<> updateRunePageOn(LCUClient lcu, league::Build build, QString name, std::optional<std::int64_t> id) {
    const auto pages = co_await lcu.get<std::vector<Applier::Page>>(pagesPath);
    const Applier::Page* chosen = nullptr;
    for (const auto& page : pages)
        if (page.isEditable && page.current) {
            chosen = &page;
            break;
        }
    // The id must still name the first editable current page. If 12 was reported and the player
    // has since selected 15, this throws before any write; an absent id throws too. The title
    // prefix is not checked, so the page may be the player's own.
    if (!chosen || !id || chosen->id != *id) throw Applier::PageChanged();
    co_await lcu.request(QByteArrayLiteral("PUT"), pagePath(*id), bodyOf(pageBody(build, name, *id)));
}

// The one temporary page kept for this champion alone, or nothing.
const json::Json* quickPlayPage(const json::Json& root, std::int64_t championId) {
    if (!root.is_array()) return nullptr;
    for (const auto& page : root)
        if (!page.is_object()) return nullptr;
    const json::Json* found = nullptr;
    for (const auto& page : root) {
        const auto temporary = page.find("isTemporary");
        // A missing or non-boolean flag means the page is not temporary and is skipped.
        if (temporary == page.end() || !temporary->is_boolean() || !temporary->get<bool>()) continue;
        const auto editable = page.find("isEditable");
        // Here the default is the other way round: only an explicit false rules the page out.
        if (editable != page.end() && editable->is_boolean() && !editable->get<bool>()) continue;
        const auto champions = page.find("quickPlayChampionIds");
        if (champions == page.end() || !champions->is_array() || champions->size() != 1) continue;
        const auto& only = (*champions)[0];
        if (!only.is_number_integer() || only.get<std::int64_t>() != championId) continue;
        if (found) return nullptr;  // two candidates: write none
        found = &page;
    }
    return found;
}

// Works on a copy of the client's page, so fields this program does not know survive the PUT.
json::Json withRunes(json::Json page, const std::vector<std::int64_t>& perkIds, std::int64_t primary, std::int64_t sub) {
    page["selectedPerkIds"] = json::encode(perkIds);
    page["primaryStyleId"] = primary;
    page["subStyleId"] = sub;
    return page;
}

QCoro::Task<bool> applyQuickPlayRunesOn(LCUClient lcu, std::int64_t championId, std::vector<std::int64_t> perkIds,
                                        std::int64_t primaryStyleId, std::int64_t subStyleId) {
    const QByteArray bytes = co_await lcu.request(QByteArrayLiteral("GET"), pagesPath);
    const json::Json root = json::parseOrThrow(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!root.is_array() && !root.is_object()) json::fail(json::Path{}, "expected an array or an object");
    // The result points into root, which must therefore stay alive until the page has been copied
    // below.
    const json::Json* page = quickPlayPage(root, championId);
    if (!page) co_return false;
    const auto id = page->find("id");
    // Without an integer id there is no path to write to, so the caller gets false and nothing is
    // sent.
    if (id == page->end() || !id->is_number_integer()) co_return false;
    const std::int64_t pageId = id->get<std::int64_t>();
    const std::string text = json::dump(withRunes(*page, perkIds, primaryStyleId, subStyleId));
    co_await lcu.request(QByteArrayLiteral("PUT"), pagePath(pageId), QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    co_return true;
}

}  // namespace

QCoro::Task<Applier::RuneOutcome> Applier::applyRunes(league::Build build, QString name) const {
    return applyRunesOn(lcu, std::move(build), std::move(name));
}

QCoro::Task<> Applier::updateRunePage(league::Build build, QString name, std::optional<std::int64_t> id) const {
    return updateRunePageOn(lcu, std::move(build), std::move(name), id);
}

QCoro::Task<bool> Applier::applyQuickPlayRunes(std::int64_t championId, std::vector<std::int64_t> perkIds,
                                               std::int64_t primaryStyleId, std::int64_t subStyleId) const {
    return applyQuickPlayRunesOn(lcu, championId, std::move(perkIds), primaryStyleId, subStyleId);
}

}  // namespace tovlin::client
