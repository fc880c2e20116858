// The champion browser's list cut into titled sections: A–Z with the highest mastery, tiers
// under the pick list, lanes or classes; the champions no section holds are the rare ones.
#include "model/model_pages.h"

#include "foundation/formatters.h"
#include "foundation/l10n.h"

#include <algorithm>
#include <array>
#include <set>

namespace tovlin::model {

namespace {

using Key = L10n::Key;
using Ids = std::vector<std::int64_t>;

// The most champions the mastery section shows.
constexpr std::size_t ownSectionSize = 8;
constexpr int lastTier = 5;
// Compared letter for letter with the lanes handed in, and their order is the order of the
// sections. The class words below work the same way.
constexpr std::array<const char16_t*, 5> laneWords{u"top", u"jungle", u"mid", u"adc", u"support"};
constexpr std::array<const char16_t*, 6> classWords{u"Assassin", u"Fighter", u"Mage", u"Marksman", u"Support", u"Tank"};

// The count both chooses the wording, such as singular or plural, and is filled into it.
QString header(const QString& label, std::size_t count, Lang lang) {
    const auto n = static_cast<std::int64_t>(count);
    return L10n::text(L10n::byCount(Key::champGroupHeader, n), lang, {label, n});
}

// A champion with high mastery appears twice, in its own section and in the full list after it.
// Nothing is put among the rare ones.
ChampionBrowse::Divided byName(const Ids& ids, const ChampionBrowse& browse, const ChampionBrowse::SectionInputs& in) {
    ChampionBrowse::Divided out;
    Ids mastered;
    for (const std::int64_t id : ids)
        if (const auto m = in.mastery.find(id); m != in.mastery.end() && m->second > 0) mastered.push_back(id);
    // Most points first, equal points by lower id: 900 for 3 and 500 each for 12 and 7 give 3, 7,
    // 12.
    std::stable_sort(mastered.begin(), mastered.end(), [&](std::int64_t a, std::int64_t b) {
        const std::int64_t pa = in.mastery.at(a), pb = in.mastery.at(b);
        return pa != pb ? pa > pb : a < b;
    });
    // The mastery section is left out while a lane is browsed, and when no champion has points, so
    // there is no empty title.
    if (!browse.position && !mastered.empty()) {
        if (mastered.size() > ownSectionSize) mastered.resize(ownSectionSize);
        out.sections.push_back({L10n::text(Key::champOwnSection, in.lang), std::nullopt, std::move(mastered)});
    }
    out.sections.push_back({header(L10n::text(Key::champGroupNone, in.lang), ids.size(), in.lang), std::nullopt, ids});
    return out;
}

// Pick-list champions come first and are kept out of the tiers, so none is listed twice. The rest
// go to their tier, or to the rare ones when they have no tier entry.
ChampionBrowse::Divided byTier(const Ids& ids, const ChampionBrowse& browse, const ChampionBrowse::SectionInputs& in) {
    ChampionBrowse::Divided out;
    Ids listed;
    if (browse.position) {
        const std::set<std::int64_t> present(ids.begin(), ids.end());
        // Keeps the player's own order and drops repeats and filtered-out champions: a pick list
        // of 5, 9, 5, 2 over the ids 2 and 5 gives 5, 2.
        for (const std::int64_t id : in.pickList)
            if (present.contains(id) && std::find(listed.begin(), listed.end(), id) == listed.end()) listed.push_back(id);
    }
    // Copied before listed is moved into its section further down.
    const std::set<std::int64_t> onList(listed.begin(), listed.end());
    Ids candidates;
    for (const std::int64_t id : ids) {
        if (onList.contains(id)) continue;
        if (in.tiers.contains(id))
            candidates.push_back(id);
        else
            out.rare.push_back(id);
    }
    // Sorted by rank once for all tiers; the groups below are filled in this order and need no
    // sorting of their own.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](std::int64_t a, std::int64_t b) { return in.tiers.at(a).second < in.tiers.at(b).second; });
    // The list can only be filled when a position is set, so reading the position here is valid.
    if (!listed.empty())
        out.sections.push_back({L10n::text(Key::pickListTitle, in.lang) + QStringLiteral(" · ") +
                                    L10n::laneName(*browse.position, in.lang),
                                std::nullopt, std::move(listed)});
    for (int tier = 0; tier <= lastTier; ++tier) {
        Ids group;
        for (const std::int64_t id : candidates)
            if (in.tiers.at(id).first == tier) group.push_back(id);
        if (group.empty()) continue;
        const QString label = tier == 0 ? L10n::text(Key::tierZero, in.lang) : L10n::text(Key::tierLong, in.lang, {tier});
        out.sections.push_back({header(label, group.size(), in.lang), tier, std::move(group)});
    }
    return out;
}

// One section per word of `words` that some id belongs to; the others are rare.
template <std::size_t N, class BelongsTo, class Label>
ChampionBrowse::Divided byWord(const Ids& ids, const std::array<const char16_t*, N>& words, BelongsTo belongsTo,
                               Label label, Lang lang) {
    ChampionBrowse::Divided out;
    std::set<std::int64_t> placed;
    for (const char16_t* word : words) {
        const QString w = QString::fromUtf16(word);
        Ids group;
        for (const std::int64_t id : ids)
            if (belongsTo(id) == w) group.push_back(id);
        if (group.empty()) continue;
        placed.insert(group.begin(), group.end());
        // Braced values are evaluated left to right, so the title reads the group's size before
        // the group is moved away.
        out.sections.push_back({header(label(w), group.size(), lang), std::nullopt, std::move(group)});
    }
    for (const std::int64_t id : ids)
        if (!placed.contains(id)) out.rare.push_back(id);
    return out;
}

}  // namespace

ChampionBrowse::Divided ChampionBrowse::sections(const std::vector<std::int64_t>& ids, const ChampionBrowse& browse,
                                                 const SectionInputs& in) {
    // Search results stay in the order given, in one untitled section, and none are held back as
    // rare.
    if (in.searching) return {{Section{std::nullopt, std::nullopt, ids}}, {}};
    const Lang lang = in.lang;
    // Without an explicit grouping, a browsed lane is shown by tier and the whole roster by name.
    switch (browse.grouping.value_or(browse.position ? Grouping::tier : Grouping::name)) {
        case Grouping::name:
            return byName(ids, browse, in);
        case Grouping::tier:
            return byTier(ids, browse, in);
        case Grouping::position:
            return byWord(
                ids, laneWords,
                [&](std::int64_t id) {
                    const auto lane = in.lanes.find(id);
                    // The empty word equals none of the lane words, which sends a champion without
                    // a lane to the rare ones.
                    return lane == in.lanes.end() ? QString() : lane->second;
                },
                [&](const QString& lane) { return L10n::laneName(lane, lang); }, lang);
        case Grouping::role:
            return byWord(
                ids, classWords,
                [&](std::int64_t id) {
                    // Without class tags each champion gets the empty word, so no section forms
                    // and all of them end up rare.
                    if (!in.tags) return QString();
                    const auto tags = in.tags->find(id);
                    // Only the first tag counts: a champion tagged Fighter and Tank is listed
                    // under Fighter alone.
                    return tags == in.tags->end() || tags->second.empty() ? QString() : tags->second.front();
                },
                [&](const QString& tag) { return L10n::className(tag, lang); }, lang);
    }
    return {};
}

}  // namespace tovlin::model
