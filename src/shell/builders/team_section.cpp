/*
 * Builds the team panels of both sides and the scaling card. teamSection picks the data of one
 * side, makes the pick order once and passes it to teamSlot for each seat, then adds the facts,
 * scaling, damage and hints of the whole team. Two sources describe a team: when the signals are
 * there they supply the tags and the damage split, and the profile serves as the substitute while
 * they are missing. slotCaption, positionChanceText and damageSplitNote hold the rules for the
 * texts.
 */
#include "shell/builders/team_section.h"

#include "client/team_signals.h"
#include "foundation/bidi_isolation.h"
#include "foundation/checked_number.h"
#include "foundation/formatters.h"
#include "league/lane_names.h"
#include "model/champ_select.h"
#include "model/champion_rows.h"
#include "model/gameflow.h"
#include "model/live_game.h"
#include "model/phase_groups.h"
#include "model/static_data.h"
#include "model/team_comparison.h"
#include "model/tovlin_model.h"
#include "scouting/scout_cards.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/frontline_note.h"
#include "shell/builders/matchup_section.h"
#include "shell/builders/scout_texts.h"
#include "shell/builders/shell_texts.h"
#include "shell/builders/swap_rows.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace tovlin::shell {

using L10n::Key;

namespace {

// The most scouting tags a seat shows; teamSlot cuts off the rest.
constexpr std::size_t seatTags = 2;

// `mark` has three states: true for a good point, false for a bad one, and empty for a plain line
// without a mark.
view::Line teamLine(const QString& text, view::Tint tint, std::optional<bool> mark = std::nullopt) {
    return view::Line{wire(text), tint, mark, {}};
}

// Signals win outright: when they exist their tags are the whole list, even if it is empty, and
// neither the profile nor the model's own hints are added. Without them the list starts with the
// profile's frontline note. The enemy's list ends there, and our side goes on with its good points
// and then its hints.
std::vector<view::Line> teamFacts(const model::TovlinModel& model, bool ours,
                                  const std::optional<client::TeamSignals>& signals,
                                  const std::optional<model::Match::TeamProfile>& profile) {
    const Lang lang = langOf(model);
    std::vector<view::Line> facts;
    if (signals) {
        for (const client::TeamTag& tag : signals->tags(ours, lang, model.gameData()))
            facts.push_back(teamLine(tag.text, tag.good ? view::Tint::mist : view::Tint::haze, tag.good));
        return facts;
    }
    if (profile) {
        // The damage label stands apart (`profileNote`), its note in the secondary colour.
        const FrontlineNote note = frontlineNote(profile->damage, profile->frontline, profile->count, ours, lang);
        if (note.frontline) facts.push_back(teamLine(*note.frontline, view::Tint::haze));
    }
    if (!ours) return facts;
    const model::Match& match = model.current();
    for (const QString& text : match.teamOk.get()) facts.push_back(teamLine(text, view::Tint::mist, true));
    for (const QString& text : match.teamHints.get()) facts.push_back(teamLine(text, view::Tint::mist, false));
    return facts;
}

// A phase gets an entry when there is a step for it, up to three, while the legend names all three
// phases regardless. Two steps give entries for early and mid and a legend of early, mid and late.
view::Scaling scalingSection(const model::Match::Scaling& scaling, Lang lang) {
    view::Scaling section;
    section.title = wire(Key::scalingTitle, lang);
    const Key names[] = {Key::phaseEarly, Key::phaseMid, Key::phaseLate};
    for (std::size_t i = 0; i < std::min<std::size_t>(3, scaling.steps.size()); ++i)
        section.phases.push_back({wire(names[i], lang), scaling.steps[i]});
    for (const Key name : names) section.legend.push_back(wire(name, lang));
    if (!scaling.missing.empty()) {
        // Shadows the phase keys above; here the names are those listed as missing. They are
        // isolated when joined so that names of mixed writing direction keep their order.
        const QStringList names(scaling.missing.begin(), scaling.missing.end());
        section.missing = wire(Key::scalingMissing, lang, {joinIsolated(names, QStringLiteral(", "))});
    }
    section.help = wire(Key::scalingHelp, lang);
    return section;
}

// Needs a profile and no signals, whereas teamDamage needs signals, so a team never carries both
// `note` and `damage`.
std::optional<view::Team::Note> profileNote(const std::optional<client::TeamSignals>& signals,
                                            const std::optional<model::Match::TeamProfile>& profile, bool ours,
                                            Lang lang) {
    if (signals || !profile) return std::nullopt;
    const FrontlineNote note = frontlineNote(profile->damage, profile->frontline, profile->count, ours, lang);
    if (!note.damage) return std::nullopt;
    return view::Team::Note{wire(*note.damage), wire(note.basedOn)};
}

// The label and the split are worded by damageSplitNote, while the raw counts go along unchanged.
// Signals that count no champion at all give no block.
std::optional<view::Team::Damage> teamDamage(const std::optional<client::TeamSignals>& signals, Lang lang) {
    if (!signals) return std::nullopt;
    const std::optional<DamageSplit> note = damageSplitNote(*signals, lang);
    if (!note) return std::nullopt;
    return view::Team::Damage{wire(note->label), wire(note->based), wire(note->split), signals->magic,
                              signals->mixed, signals->physical, wire(Key::teamTagsHelp, lang)};
}

// The first visible scout card of a cell.
const scouting::PlayerCard* seatCard(const model::Match& match, std::int64_t cell) {
    // A hidden card is passed over and the search goes on, so a later visible card of the same
    // cell is still found. The pointer refers into the match's player list and is meant for use
    // right away.
    for (const scouting::PlayerCard& card : match.players.get())
        if (card.cell && *card.cell == cell && card.state != scouting::PlayerCard::State::hidden) return &card;
    return nullptr;
}

// Lists the splash art in order of preference. On our side a chosen skin goes before the base skin
// 0, so skin 3 gives 3, 0; an enemy seat gives just 0. Ids are held in 64 bits but looked up as
// int, so values out of range are dropped before the casts. A skin without a usable URL is left
// out, and the list may end up empty.
std::vector<std::string> seatSplash(const model::TovlinModel& model, const model::StripSlot& seat, bool ours) {
    if (!seat.icon || seat.champion < 0 || seat.champion > std::numeric_limits<int>::max()) return {};
    const gamedata::GameData::Champion* champion = model.gameData().champion(static_cast<int>(seat.champion));
    if (!champion) return {};
    std::vector<std::int64_t> skins{0};
    if (ours) {
        const std::int64_t shown = model::shownSkin(model, seat.champion, seat.id, seat.mine);
        if (shown != 0) skins.insert(skins.begin(), shown);
    }
    std::vector<std::string> art;
    for (const std::int64_t skin : skins) {
        if (skin < 0 || skin > std::numeric_limits<int>::max()) continue;
        if (auto text = urlText(model.staticData().splashURL(champion->alias, static_cast<int>(skin))))
            art.push_back(std::move(*text));
    }
    return art;
}

view::SlotStats slotStats(const league::PositionStats& stats, Lang lang) {
    view::SlotStats out;
    out.rate = wire(L10n::percent(stats.winRate, 1, lang));
    out.tone = toneWord(opgg::Sample::rated(stats.games, stats.winRate));
    const QString games = L10n::number(stats.games, lang);
    out.games = wire(games);
    out.tier = stats.tier;
    // Tier 0 is a real tier with its own wording, not a missing value.
    out.tierText = stats.tier == 0 ? wire(Key::tierZero, lang) : wire(Key::tierShort, lang, {stats.tier});
    return out;
}

// `order`: the session's pick order, made once for all the seats.
view::Slot teamSlot(const model::TovlinModel& model, const model::StripSlot& seat, bool ours, bool scoutable,
                    bool inChampSelect, const std::map<std::int64_t, std::int64_t>& order) {
    const model::Match& match = model.current();
    const Lang lang = langOf(model);
    view::Slot slot;
    slot.cell = seat.id;
    slot.champion = seat.champion;
    // A seat with a champion names it, with the static data's art or without.
    slot.name = seat.icon || seat.champion >= 1 ? wire(seat.name) : wire(Key::notPickedYet, lang);
    slot.icon = seat.icon ? urlText(seat.icon) : std::nullopt;
    slot.mine = seat.mine;
    slot.opponent = seat.opponent;
    slot.locked = seat.locked;
    // Asked just while the seat has no icon; a seat that already shows a champion's art keeps the
    // default.
    if (const auto& session = match.session.get(); session && !seat.icon)
        slot.picking = client::ChampSelectSnapshot::pickInProgress(session->actions, seat.id);
    // The player's own seat gets no scouting line, and `scoutable` is false for the enemy team. A
    // seat without a visible card keeps its player line, tags and premade chip empty.
    if (scoutable && !seat.mine)
        if (const scouting::PlayerCard* card = seatCard(match, seat.id)) {
            const std::optional<QString> line = playerMatchesTierText(lang, true, true, *card);
            // Without a rank line the card's state decides: an ellipsis while it is loading,
            // otherwise the unranked text.
            slot.player = line ? wire(*line)
                          : card->state == scouting::PlayerCard::State::loading ? std::string("\u2026")
                                                                                 : wire(Key::playerUnranked, lang);
            std::vector<scouting::players::Tag> tags = model.liveGame().playerTags(*card, true);
            // Keeps the first tags in the order playerTags gives them. The size test matters,
            // because resize on a shorter list would add empty tags.
            if (tags.size() > seatTags) tags.resize(seatTags);
            for (const auto& tag : tags) slot.tags.push_back(tagView(tag, lang));
            if (card->premade)
                slot.premade = view::Premade{*card->premade, wire(Key::premadeChip, lang, {*card->premade})};
        }
    slot.splash = seatSplash(model, seat, ours);
    for (const auto& [text, tint] : slotCaption(model, seat, ours)) slot.captions.push_back(teamLine(text, tint));
    if (ours)
        if (const std::optional<league::PositionStats> stats = model.teamComparison().aramSlotStats(seat))
            slot.stats = slotStats(*stats, lang);
    if (ours) {
        const auto& verdicts = match.laneVerdicts.get();
        // Verdicts are stored by cell. The counter's champion is the opponent, so its name goes in
        // as the opponent and the seat's own name as the ally.
        if (const auto at = verdicts.find(seat.id); at != verdicts.end()) {
            const league::Counter& counter = at->second;
            const QString opponent = model.staticData().championName(counter.championId);
            const LaneVerdict verdict = laneVerdictLine(opponent, counter.games, counter.wins, seat.name, lang);
            slot.verdict = view::Verdict{champOf(model, counter.championId), wire(verdict.text), toneWord(verdict.tone),
                                         wire(verdict.games), wire(verdict.help)};
        }
    }
    // Available swaps are offered on the teammate's seat, while received and sent ones become rows
    // in swapsSection. Passing `order` spares swapRowText from making the pick order again for
    // each offer.
    if (ours && !seat.mine && inChampSelect)
        for (const client::Swap& swap : match.marks->swaps)
            if (swap.state == QLatin1String("AVAILABLE") && swap.cellId == seat.id)
                slot.offers.push_back(
                    {wire(client::Swap::word(swap.kind)), swap.id, wire(swapRowText(model, swap.kind, swap.cellId, &order))});
    // Without a session the order is empty, so no seat gets a place.
    if (const auto at = order.find(seat.id); at != order.end()) {
        slot.place = at->second;
        slot.placeText = wire(Key::pickOrderPlace, lang, {at->second});
    }
    return slot;
}

}  // namespace

// Searches our team's marks, so a cell of the enemy team finds no label. A position that
// normalizes to `all` counts as no lane, as it does in the swap texts.
std::optional<QString> allyLaneLabel(const model::TovlinModel& model, std::int64_t cell) {
    for (const auto& member : model.current().marks->myTeam) {
        if (member.cellId != cell) continue;
        if (!member.assignedPosition) return std::nullopt;
        const QString lane = league::normalizedPosition(*member.assignedPosition);
        if (lane == league::lane::all) return std::nullopt;
        return L10n::laneName(lane, langOf(model));
    }
    return std::nullopt;
}

// The chances are read by index in the order of `lanes`, and the two highest are shown. Values of
// 0.1, 0, 0.6, 0.3, 0 give mid and then adc. A shorter list gives fewer entries, and values past
// the fifth are ignored.
QString positionChanceText(const std::vector<double>& chances, Lang lang) {
    static const char* const lanes[] = {"top", "jungle", "mid", "adc", "support"};
    std::vector<std::pair<QString, double>> pairs;
    // finiteOr0 has to run before the sort: a NaN would break the ordering that the comparison
    // promises to stable_sort.
    for (std::size_t i = 0; i < std::min<std::size_t>(5, chances.size()); ++i)
        pairs.emplace_back(QString::fromLatin1(lanes[i]), finiteOr0(chances[i]));
    // The stable sort keeps equal chances in lane order, so the text does not depend on how ties
    // are handled.
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    if (pairs.size() > 2) pairs.resize(2);
    QStringList texts;
    for (const auto& [lane, chance] : pairs) {
        texts.append(L10n::text(Key::positionChance, lang, {shortLaneName(lane, lang), L10n::percent(chance, 0, lang)}));
    }
    return dotJoined(texts);
}

// Our seats get at most one caption. An enemy seat can get two, the likely lane opponent first and
// then the position chances.
std::vector<std::pair<QString, view::Tint>> slotCaption(const model::TovlinModel& model, const model::StripSlot& seat,
                                                        bool ours) {
    const model::Match& match = model.current();
    const Lang lang = langOf(model);
    std::vector<std::pair<QString, view::Tint>> captions;
    if (ours && seat.mine) {
        // The order of the tests is the priority: a locked pick hides the turn, and the turn hides
        // the lane. The value is tested before it is dereferenced, as there may be no pick yet.
        if (match.pick->has_value() && match.pick.get()->locked) {
            captions.emplace_back(L10n::text(Key::lockedCaption, lang), view::Tint::signal);
        } else if (match.banTurn.get() || match.pickTurn.get()) {
            const QString turn = L10n::text(Key::yourTurn, lang);
            // If both turns are set, the ban wording wins.
            captions.emplace_back(match.banTurn.get() ? dotJoined({turn, L10n::text(Key::banCaption, lang)}) : turn,
                                  view::Tint::lumen);
        } else if (const auto lane = allyLaneLabel(model, seat.id)) {
            captions.emplace_back(*lane, view::Tint::haze);
        }
        return captions;
    }
    if (ours) {
        if (const auto lane = allyLaneLabel(model, seat.id)) {
            // A champion that is shown but not locked is just an intention, so the lane is put
            // behind the "would pick" text.
            const bool hovering = (seat.icon || seat.champion >= 1) && !seat.locked;
            captions.emplace_back(hovering ? dotJoined({L10n::text(Key::wouldPick, lang), *lane}) : *lane,
                                  view::Tint::haze);
        }
        return captions;
    }
    if (seat.opponent) captions.emplace_back(L10n::text(Key::likelyLaneOpponent, lang), view::Tint::alert);
    const auto& chances = match.positionChances.get();
    // Looked up by champion and not by cell, so the chances belong to whatever champion the seat
    // shows now.
    if (const auto at = chances.find(seat.champion); at != chances.end())
        captions.emplace_back(positionChanceText(at->second, lang), view::Tint::haze);
    return captions;
}

// A mixed champion counts half for each side. With 2 magic, 1 physical and 2 mixed, magic is 3 of
// 5, or 0.6, and physical 0.4; neither reaches 0.7, so the label is mixed. With 3 magic and 1
// physical, magic is 0.75 and gives the magic label. The two shares add up to 1, so they cannot
// both reach the limit.
std::optional<DamageSplit> damageSplitNote(const client::TeamSignals& signals, Lang lang) {
    const std::int64_t m = signals.magic;
    const std::int64_t p = signals.physical;
    const std::int64_t x = signals.mixed;
    const double total = static_cast<double>(m + p + x);
    // Guards the divisions below against a team with no counted champion.
    if (!(total > 0)) return std::nullopt;
    const double magic = (static_cast<double>(m) + static_cast<double>(x) / 2) / total;
    const double physical = (static_cast<double>(p) + static_cast<double>(x) / 2) / total;
    DamageSplit note;
    note.label = L10n::text(magic >= 0.7      ? Key::dmgProfileMagic
                            : physical >= 0.7 ? Key::dmgProfilePhysical
                                              : Key::dmgProfileMixed,
                            lang);
    // The split shows the whole counts, not the halved shares; the mixed count is named just when
    // there is one.
    note.split = x == 0 ? L10n::text(Key::dmgSplit, lang, {m, p}) : L10n::text(Key::dmgSplitMixed, lang, {m, p, x});
    // Tells how many champions the label rests on while that is four or fewer; from five on
    // `based` stays empty.
    if (signals.count <= 4) note.based = L10n::text(Key::basedOn, lang, {signals.count});
    return note;
}

view::Team teamSection(const model::TovlinModel& model, bool ours) {
    const model::Match& match = model.current();
    const Lang lang = langOf(model);
    const bool inChampSelect = model.gameflow().phase() == model::phases::champSelect;
    const auto& signals = ours ? match.ourSignals.get() : match.theirSignals.get();
    const auto& profile = ours ? match.ourProfile.get() : match.theirProfile.get();
    const auto& scaling = ours ? match.ourScaling.get() : match.theirScaling.get();
    // Decides for the whole team whether teamSlot looks up scout cards; the enemy side is excluded
    // whatever the queue.
    const bool scoutable = ours && scouting::players::isOtherQueue(match.queueId.get());

    view::Team team;
    team.title = wire(ours ? Key::teamTitle : Key::enemyTeam, lang);
    for (const std::int64_t id : ours ? match.marks->myBans : match.marks->theirBans)
        team.bans.push_back(champOf(model, id));
    const auto seats = model.champSelect().stripSlots();
    // Stays empty without a session, which teamSlot reads as no places.
    std::map<std::int64_t, std::int64_t> order;
    if (const auto& session = match.session.get()) order = session->pickOrder();
    for (const model::StripSlot& seat : ours ? seats.first : seats.second)
        team.slots.push_back(teamSlot(model, seat, ours, scoutable, inChampSelect, order));
    team.facts = teamFacts(model, ours, signals, profile);
    // The panel shows scaling in champion select alone, whereas scalingCard has no such limit.
    if (inChampSelect && scaling) {
        team.scaling = scalingSection(*scaling, lang);
        const auto& theirs = match.theirScaling.get();
        // The remark on equal scaling goes on our panel alone. Empty steps are excluded, since two
        // empty lists would compare as equal.
        if (ours && !scaling->steps.empty() && theirs && theirs->steps == scaling->steps)
            team.scaling->same = wire(Key::scalingSame, lang);
    }
    if (ours && inChampSelect)
        if (const auto& tip = match.scalingTip.get()) team.tip = wire(*tip, lang);
    team.damage = teamDamage(signals, lang);
    team.note = profileNote(signals, profile, ours, lang);
    team.signals = signals.has_value();
    // `hints` stays unset when there are none, so a present list has at least one entry. The same
    // texts also stand among the facts when there are no signals.
    if (ours && !match.teamHints->empty()) {
        team.hints.emplace();
        for (const QString& text : match.teamHints.get()) team.hints->push_back(wire(text));
    }
    return team;
}

// Needs our scaling; the enemy's is added when known. The phase matters just for the tip, which is
// left out once champion select is over even if the match still holds one.
std::optional<view::ScalingCard> scalingCard(const model::TovlinModel& model) {
    const model::Match& match = model.current();
    const auto& ours = match.ourScaling.get();
    if (!ours) return std::nullopt;
    const Lang lang = langOf(model);
    view::ScalingCard card;
    card.ours = scalingSection(*ours, lang);
    if (const auto& theirs = match.theirScaling.get()) card.theirs = scalingSection(*theirs, lang);
    if (model.gameflow().phase() == model::phases::champSelect)
        if (const auto& tip = match.scalingTip.get()) card.tip = wire(*tip, lang);
    return card;
}

}  // namespace tovlin::shell
