/*
 * Turns the live game's players into the lane by lane card and the enemies' scouting cards into a
 * list of sides. playersCard gets the pairs from liveLanePairs, looks for the player's lane
 * opponent among them and makes one row for each pair through playerLane, which calls playerSide
 * for each player present. scoutedEnemies starts from the current match's scouting cards instead
 * and shares scoutedFields with playerSide.
 */
#include "shell/builders/players_card.h"

#include "foundation/formatters.h"
#include "league/lane_names.h"
#include "model/champion_rows.h"
#include "model/live_game.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "records/item_gold.h"
#include "shell/builders/scout_texts.h"
#include "shell/builders/shell_texts.h"

#include <limits>

namespace tovlin::shell {

using L10n::Key;

namespace {

// A value that does not fit gives none, where a bare cast would turn 4294967298 into 2, the id of
// something else. Callers then leave out the icon or the art.
std::optional<int> asInt(std::int64_t value) {
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

// A player without an item list counts as 0 gold, so the lane still gets a difference: 0 against
// 3000 gives -3000.
std::int64_t itemGold(const model::TovlinModel& model, const records::LiveClient::Player& player) {
    if (!player.items) return 0;
    return records::itemGoldValue(*player.items, model.gameData());
}

// The scouting card's part of a side: game name, rank text unless hidden, premade, first tag
// and jungle habits.
void scoutedFields(const model::TovlinModel& model, const scouting::PlayerCard& card,
                   const std::vector<scouting::players::Tag>& tags, view::Side& side) {
    const Lang lang = langOf(model);
    side.gameName = wire(card.gameName());
    // A hidden player gets no rank text. For the others the tier comes first, then an ellipsis
    // while the card is loading, and after that the text for no rank.
    if (card.state != scouting::PlayerCard::State::hidden) {
        const std::optional<QString> tier = playerMatchesTierText(lang, true, false, card);
        side.rank = wire(tier ? *tier
                         : card.state == scouting::PlayerCard::State::loading ? QStringLiteral("\u2026")
                                                                               : L10n::rankText(std::nullopt, lang));
    }
    if (card.premade) side.premade = view::Premade{*card.premade, wire(Key::premadeChip, lang, {*card.premade})};
    // Only the first tag is shown, so the order of the list matters; playerSide puts the others
    // into the spoken text alone.
    if (!tags.empty()) side.tag = tagView(tags.front(), lang);
    side.jungler = wire(junglerLine(lang, card));
}

}  // namespace

// Until the own player is known there are no pairs, and so no card either.
std::vector<records::LanePair> liveLanePairs(const model::TovlinModel& model) {
    const auto& me = model.liveGame().me();
    if (!me) return {};
    return records::LiveClient::lanePairs(model.liveGame().players(), *me);
}

std::optional<records::LiveClient::Player> laneOpponent(const model::TovlinModel& model,
                                                        const std::vector<records::LanePair>& pairs) {
    const auto& me = model.liveGame().me();
    if (!me) return std::nullopt;
    const QString lane = league::normalizedPosition(me->position.value_or(QString()));
    // Pairs without a lane are skipped, so an own position that normalizes to an empty text cannot
    // match one of them. The first pair of the lane decides, and its other side may itself be
    // empty, which also means no opponent.
    for (const records::LanePair& pair : pairs)
        if (!pair.lane.isEmpty() && pair.lane == lane) return pair.theirs;
    return std::nullopt;
}

std::vector<std::optional<view::Item>> itemSlots(const model::TovlinModel& model,
                                                 const records::LiveClient::Player& player) {
    // One entry for each slot from 0 to 6; an empty slot stays nullopt, so the items keep their
    // places.
    std::vector<std::optional<view::Item>> slots(7);
    if (!player.items) return slots;
    const gamedata::GameData& data = model.gameData();
    std::int64_t position = 0;
    for (const auto& item : *player.items) {
        // An item without a slot takes its index in the list: the third one goes to slot 2. The
        // index counts skipped items too, so it is raised before the range check. When two items
        // claim the same slot, the later one replaces the earlier.
        const std::int64_t slot = item.slot.value_or(position);
        ++position;
        if (slot < 0 || slot > 6) continue;
        const auto id = asInt(item.itemID);
        const gamedata::Described described =
            id ? data.item(*id) : gamedata::Described::missing(0);
        view::Item shown;
        // An id too large for the game data shows as its number, such as "#4294967298", without an
        // icon.
        shown.name = id ? wire(described.name) : "#" + std::to_string(item.itemID);
        shown.icon = id ? urlText(described.icon) : std::nullopt;
        slots[static_cast<std::size_t>(slot)] = std::move(shown);
    }
    return slots;
}

view::Side playerSide(const model::TovlinModel& model, const records::LiveClient::Player& player, bool mine,
                      bool opponent) {
    const Lang lang = langOf(model);
    const gamedata::GameData& data = model.gameData();
    view::Side side;
    const std::int64_t id = model::championIdNamed(model, player);
    side.champion.id = id;
    side.champion.name = wire(model.staticData().championName(id));
    const auto intId = asInt(id);
    if (intId) side.champion.icon = urlText(data.championIconURL(*intId));
    side.level = player.level;
    // A missing skin means 0, the base skin, so the art is left out only when the champion or skin
    // id does not fit an int.
    const auto skin = asInt(player.skinID.value_or(0));
    if (intId && skin) side.art = urlText(data.splashURL(*intId, *skin));

    QString role;
    // `mine` wins over `opponent` here and in the tint below, should both be set.
    if (mine)
        role = L10n::text(Key::yourChampion, lang);
    else if (opponent)
        role = L10n::text(Key::likelyLaneOpponent, lang);
    const std::optional<scouting::PlayerCard> card = model.liveGame().playerCard(player);
    const std::optional<QString> gameName = card ? card->gameName() : std::nullopt;
    // Missing parts go in as empty texts, and the line is set only when something comes out.
    const QString line = dotJoined({gameName.value_or(QString()),
                                    card ? playerMatchesTierText(lang, true, false, *card).value_or(QString()) : QString(),
                                    role});
    if (!line.isEmpty()) side.line = wire(line);
    side.tint = mine ? view::Tint::lumen : opponent ? view::Tint::alert : view::Tint::haze;
    side.mine = mine;
    side.opponent = opponent;
    // Declared outside the card's block because the spoken text at the end needs them again;
    // without a card both stay empty.
    std::vector<scouting::players::Tag> tags;
    std::optional<QString> jungler;
    if (card) {
        tags = model.liveGame().playerTags(*card, true);
        jungler = junglerLine(lang, *card);
        scoutedFields(model, *card, tags, side);
    }

    // Missing scores read as zeros, so the side shows "0 / 0 / 0" rather than a gap.
    const records::LiveClient::Player::Scores scores = player.scores.value_or(records::LiveClient::Player::Scores{});
    const QString kda = QStringLiteral("%1 / %2 / %3")
                            .arg(scores.kills.value_or(0))
                            .arg(scores.deaths.value_or(0))
                            .arg(scores.assists.value_or(0));
    side.kda = wire(kda);
    side.cs = wire(Key::kdaCaption, lang, {scores.creepScore.value_or(0)});
    side.items = itemSlots(model, player);

    QStringList spoken{QString::fromStdString(side.champion.name)};
    if (card) {
        spoken.append(gameName.value_or(QString()));
        spoken.append(playerMatchesTierText(lang, false, false, *card).value_or(QString()));
    }
    spoken.append(role);
    // The premade label is written by scoutedFields, so the spoken text has to be put together
    // after that call.
    if (side.premade) spoken.append(QString::fromStdString(side.premade->label));
    for (const scouting::players::Tag& tag : tags) spoken.append(scouting::PlayerCard::spokenTag(tag, lang));
    spoken.append(jungler.value_or(QString()));
    spoken.append(kda);
    if (player.items)
        for (const auto& item : *player.items) {
            const auto itemId = asInt(item.itemID);
            spoken.append(itemId ? data.item(*itemId).name : QLatin1Char('#') + QString::number(item.itemID));
        }
    side.spoken = wire(dotJoined(spoken));
    return side;
}

view::Lane playerLane(const model::TovlinModel& model, const records::LanePair& pair,
                      const std::optional<records::LiveClient::Player>& opponent) {
    const Lang lang = langOf(model);
    view::Lane lane;
    // A pair without a lane has no name and no gold comparison, but its players are still shown
    // below.
    if (!pair.lane.isEmpty()) {
        lane.lane = wire(L10n::laneName(pair.lane, lang));
        if (pair.ours && pair.theirs) {
            const std::int64_t ours = itemGold(model, *pair.ours);
            const std::int64_t theirs = itemGold(model, *pair.theirs);
            // The difference is seen from the own side: 5200 against 4700 gives 500 of a total of
            // 9900. With one side missing, all three gold fields stay unset.
            lane.diff = ours - theirs;
            lane.total = ours + theirs;
            lane.text = wire(L10n::signedNumber(*lane.diff, lang));
        }
    }
    if (pair.ours) lane.ours = playerSide(model, *pair.ours, model::isLocalPlayer(model, *pair.ours), false);
    // The opponent is recognised by comparing the whole player, so `opponent` must come from the
    // same pairs; a side under `ours` is never marked as one.
    if (pair.theirs) lane.theirs = playerSide(model, *pair.theirs, false, opponent && *pair.theirs == *opponent);
    return lane;
}

std::optional<view::Players> playersCard(const model::TovlinModel& model) {
    const std::vector<records::LanePair> pairs = liveLanePairs(model);
    if (pairs.empty()) return std::nullopt;
    const Lang lang = langOf(model);
    // Found once for the whole card and passed to each row, so that the rows agree on who the
    // opponent is.
    const auto opponent = laneOpponent(model, pairs);
    view::Players card;
    card.title = wire(Key::playersTitle, lang);
    card.caption = wire(dotJoined({L10n::text(Key::playersCaption, lang), L10n::text(Key::playersGameSource, lang)}));
    card.laneGold = wire(Key::laneGold, lang);
    for (const records::LanePair& pair : pairs) card.rows.push_back(playerLane(model, pair, opponent));
    return card;
}

std::vector<view::Side> scoutedEnemies(const model::TovlinModel& model) {
    const gamedata::GameData& data = model.gameData();
    std::vector<view::Side> out;
    for (const scouting::PlayerCard& card : model.current().players.get()) {
        if (card.ours) continue;
        view::Side side;
        side.tint = view::Tint::haze;
        // An enemy whose champion is not known yet is still listed, without name or icon.
        if (card.championId) {
            side.champion.id = *card.championId;
            side.champion.name = wire(model.staticData().championName(*card.championId));
            if (const auto id = asInt(*card.championId)) side.champion.icon = urlText(data.championIconURL(*id));
        }
        // A hidden card shows the champion alone.
        if (card.state != scouting::PlayerCard::State::hidden)
            scoutedFields(model, card, model.liveGame().playerTags(card, true), side);
        // Put together last, from the fields set above, so that a hidden card speaks only the
        // champion's name.
        side.spoken = wire(dotJoined({QString::fromStdString(side.champion.name),
                                      QString::fromStdString(side.gameName.value_or(std::string())),
                                      QString::fromStdString(side.rank.value_or(std::string())),
                                      QString::fromStdString(side.jungler.value_or(std::string()))}));
        out.push_back(std::move(side));
    }
    return out;
}

}  // namespace tovlin::shell
