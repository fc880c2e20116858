/*
 * Turns the swaps of champion select into rows and texts. swapsSection filters the swaps by state
 * and asks swapReceivedText for who is involved and swapOutcomeText for what both sides would get.
 * swapRowText joins the kind's label with that same outcome for a single swap. Teammates are found
 * by their cell, and a lane, place or champion that is not known shortens or drops the text
 * instead of showing a placeholder, except for a teammate without a pick.
 */
#include "shell/builders/swap_rows.h"

#include "foundation/formatters.h"
#include "league/lane_names.h"
#include "model/champ_select.h"
#include "model/gameflow.h"
#include "model/phase_groups.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "shell/builders/shell_texts.h"

#include <algorithm>

namespace tovlin::shell {

using L10n::Key;
using SwapKind = client::Swap::Kind;
using SwapMember = client::ChampSelectSnapshot::Member;

namespace {

// Takes a null member, so a result of teamMember can be passed straight in. A position that
// normalizes to `all` names no single lane and counts as none.
std::optional<QString> swapMemberLane(const SwapMember* member) {
    if (!member || !member->assignedPosition) return std::nullopt;
    const QString lane = league::normalizedPosition(*member->assignedPosition);
    if (lane == league::lane::all) return std::nullopt;
    return lane;
}

// The result points into `team` and must not outlive that vector or a change to it; null when the
// cell is not in the team.
const SwapMember* teamMember(const std::vector<SwapMember>& team, std::int64_t cell) {
    for (const SwapMember& member : team)
        if (member.cellId == cell) return &member;
    return nullptr;
}

// The champion kind leaves the switch and shares the last return, which also gives a label for a
// value outside the listed kinds.
QString swapKindLabel(SwapKind kind, Lang lang) {
    switch (kind) {
    case SwapKind::position: return L10n::text(Key::swapPosition, lang);
    case SwapKind::pickOrder: return L10n::text(Key::swapPickOrder, lang);
    case SwapKind::champion: break;
    }
    return L10n::text(Key::swapChampion, lang);
}

bool swapShown(const client::Swap& swap) {
    return swap.state == QLatin1String("RECEIVED") || swap.state == QLatin1String("SENT");
}

}  // namespace

// The champion comes from the first team's strip slots and the lane from the marks' team, so
// either can be missing on its own. With neither, no parts are left to join.
QString swapPartnerText(const model::TovlinModel& model, std::int64_t cell) {
    const Lang lang = langOf(model);
    QStringList parts;
    for (const model::StripSlot& slot : model.champSelect().stripSlots().first)
        if (slot.id == cell) {
            parts.append(slot.icon || slot.champion >= 1 ? slot.name : L10n::text(Key::notPickedYet, lang));
            break;
        }
    const SwapMember* member = teamMember(model.current().marks->myTeam, cell);
    if (const auto lane = swapMemberLane(member)) parts.append(L10n::laneName(*lane, lang));
    return dotJoined(parts);
}

// Any state other than RECEIVED gets the sent wording, so callers pass swaps that swapShown
// accepts, as swapsSection does.
QString swapReceivedText(const model::TovlinModel& model, const client::Swap& swap) {
    const Lang lang = langOf(model);
    const QString partner = swapPartnerText(model, swap.cellId);
    const QString label = swapKindLabel(swap.kind, lang);
    return L10n::text(swap.state == QLatin1String("RECEIVED") ? Key::swapAsks : Key::swapSent, lang,
                      {partner, label});
}

// The texts take the teammate's value first, since that is what the player would get, then the
// player's own. With the player at place 2 and the teammate at place 4, the pick order text
// receives 4, 2.
std::optional<QString> swapOutcomeText(const model::TovlinModel& model, SwapKind kind, std::int64_t cell,
                                       const std::map<std::int64_t, std::int64_t>* order) {
    const auto& session = model.current().session.get();
    if (!session) return std::nullopt;
    const Lang lang = langOf(model);
    const SwapMember* mine = teamMember(session->myTeam, session->localPlayerCellId);
    const SwapMember* theirs = teamMember(session->myTeam, cell);
    switch (kind) {
    case SwapKind::position: {
        const auto myLane = swapMemberLane(mine);
        const auto theirLane = swapMemberLane(theirs);
        if (!myLane || !theirLane) return std::nullopt;
        return L10n::text(Key::swapOutcomePosition, lang,
                          {L10n::laneName(*theirLane, lang), L10n::laneName(*myLane, lang)});
    }
    case SwapKind::pickOrder: {
        // Declared outside the `if` because `order` may point to it until the lookups below are
        // done.
        std::map<std::int64_t, std::int64_t> made;
        if (!order) {
            made = session->pickOrder();
            order = &made;
        }
        const auto myPlace = order->find(session->localPlayerCellId);
        const auto theirPlace = order->find(cell);
        if (myPlace == order->end() || theirPlace == order->end()) return std::nullopt;
        return L10n::text(Key::swapOutcomeOrder, lang, {theirPlace->second, myPlace->second});
    }
    case SwapKind::champion: break;
    }
    // A missing champion id and an id of 0 are treated alike: without two picked champions there
    // is no outcome. The check also makes the dereferences below valid.
    if (!mine || !theirs || mine->championId.value_or(0) < 1 || theirs->championId.value_or(0) < 1)
        return std::nullopt;
    return L10n::text(Key::swapOutcomeChampion, lang,
                      {model.staticData().championName(*theirs->championId),
                       model.staticData().championName(*mine->championId)});
}

QString swapRowText(const model::TovlinModel& model, SwapKind kind, std::int64_t cell,
                    const std::map<std::int64_t, std::int64_t>* order) {
    const QString label = swapKindLabel(kind, langOf(model));
    const std::optional<QString> outcome = swapOutcomeText(model, kind, cell, order);
    return outcome ? label + QStringLiteral(": ") + *outcome : label;
}

std::optional<view::Swaps> swapsSection(const model::TovlinModel& model) {
    const model::Match& match = model.current();
    if (model.gameflow().phase() != model::phases::champSelect) return std::nullopt;
    const std::vector<client::Swap>& swaps = match.marks->swaps;
    // An available swap is enough for the block to exist, though it gets no row below. The block
    // then carries just its labels and flags, and the offer itself is shown on the teammate's seat
    // by teamSlot.
    const bool any = std::any_of(swaps.begin(), swaps.end(), [](const client::Swap& swap) {
        return swapShown(swap) || swap.state == QLatin1String("AVAILABLE");
    });
    if (!any) return std::nullopt;
    const Lang lang = langOf(model);
    view::Swaps block;
    for (const client::Swap& swap : swaps) {
        if (!swapShown(swap)) continue;
        block.rows.push_back({wire(client::Swap::word(swap.kind)), swap.id, swap.state == QLatin1String("RECEIVED"),
                              wire(swapReceivedText(model, swap)),
                              wire(swapOutcomeText(model, swap.kind, swap.cellId))});
    }
    block.menu = wire(Key::swapMenu, lang);
    block.accept = wire(Key::swapAccept, lang);
    block.decline = wire(Key::swapDecline, lang);
    if (match.swapFailed.get()) block.failed = wire(Key::swapFailed, lang);
    block.busy = match.swapping->has_value();
    return block;
}

}  // namespace tovlin::shell
