/*
 * Turns one raw message into a typed command, or throws BadMessage naming what was wrong.
 * decodeCommand finds the decoder for the message's do word in a table built on first use, and
 * hands it a Fields object that wraps the message and that word. The decoder pulls out the fields
 * it needs through the checks in Fields, and fields it does not read are ignored. Some do words
 * lead to several commands, chosen by the key or by which fields are present. The model is not
 * consulted here, so whether a command is offered at the moment is left to its handler.
 */
#include "shell/commands/command_decoder.h"

#include "coach/question.h"
#include "foundation/characters.h"
#include "foundation/json_record.h"
#include "model/riot_id.h"
#include "shell/commands/bad_message.h"
#include "shell/builders/text_checks.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

// The decoders live beside the command records they make.
namespace tovlin::shell::commands {
namespace {

// The comparison is exact and case-sensitive: "mid" passes, "Mid" and "middle" do not.
const QStringList& lanes() {
    static const QStringList words{QStringLiteral("top"), QStringLiteral("jungle"), QStringLiteral("mid"),
                                   QStringLiteral("adc"), QStringLiteral("support")};
    return words;
}

// Keys that become a plain Setting with an on flag. A key added to this list is accepted by
// settingCommand without further change there, so the code that receives the Setting must know it
// too.
const QStringList& booleanSettingKeys() {
    static const QStringList keys = [] {
        QStringList k;
        for (const char* key :
             {"autoApply", "optRunes", "optSpells", "optItems", "raiseOnReadyCheck", "raiseOnStart", "raiseOnLockIn",
              "raiseOnGameEnd", "breakHint", "proBuild", "coachAuto", "recordGames", "cardItems", "cardSkills",
              "cardMatchup", "cardAugments", "cardTimers", "cardGold", "cardEnemies", "discordPresence",
              "discordRank", "discordStats", "swiftRunes", "swiftSpells"})
            k.append(QString::fromLatin1(key));
        return k;
    }();
    return keys;
}

// An absent field and an unknown word both give none, so callers report them alike.
template <class E>
std::optional<E> wordOf(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    return json::enumFromWord<E>(text->toStdString());
}

// The checks of one command's fields; every failure names the `do` word as sent.
class Fields {
public:
    // Keeps a reference to the message and not a copy, so the message must outlive this object.
    // decodeCommand meets that by using it within a single call.
    Fields(const RawLine& raw, QString doWord) : r(raw), m_do(std::move(doWord)) {}

    // Public, because decoders read it directly where a missing field has a meaning of its own
    // instead of being an error.
    const RawLine& r;

    // Never returns, which is why the checks below may read the optional right after calling it
    // and may end without a return. The text comes out like "openMatch: bad or missing game".
    [[noreturn]] void missing(const char* what) const {
        throw BadMessage(m_do + QStringLiteral(": bad or missing ") + QString::fromLatin1(what));
    }
    template <class T>
    T need(const std::optional<T>& value, const char* what) const {
        if (!value) missing(what);
        return *value;
    }
    // Both ends are included. An absent value and one out of range give the same message.
    std::int64_t inRange(const std::optional<std::int64_t>& v, std::int64_t low, std::int64_t high,
                         const char* what) const {
        if (!v || *v < low || *v > high) missing(what);
        return *v;
    }
    // The isfinite test matters for NaN, which is neither below low nor above high and would
    // otherwise pass.
    double finiteIn(const std::optional<double>& v, double low, double high, const char* what) const {
        if (!v || !std::isfinite(*v) || *v < low || *v > high) missing(what);
        return *v;
    }
    // Checks the range, not that such a champion exists: 99999 passes here and may still be
    // refused by a handler that looks the name up.
    std::int64_t champion(const char* what = "champion") const { return inRange(r.champion, 1, 99999, what); }
    std::int64_t rune(const char* what = "rune") const { return inRange(r.rune, 1, 99999, what); }
    // Has no practical upper limit; it turns away zero, negative and absent ids.
    std::int64_t game(const char* what = "game") const {
        return inRange(r.game, 1, std::numeric_limits<std::int64_t>::max(), what);
    }
    bool on(const char* what = "on") const { return need(r.on, what); }
    QString lane(const char* what = "lane") const { return word(r.lane, lanes(), what); }
    // Absent means none, but a lane that is present and wrong still throws, so a misspelt lane is
    // not mistaken for no lane.
    std::optional<QString> optionalLane(const char* what = "lane") const {
        if (!r.lane) return std::nullopt;
        return lane(what);
    }
    QString word(const std::optional<QString>& v, const QStringList& words, const char* what) const {
        if (!v || !words.contains(*v)) missing(what);
        return *v;
    }
    // For short lists written at the call. An absent value skips the loop and ends in the same
    // failure as an unlisted word.
    QString word(const std::optional<QString>& v, std::initializer_list<const char*> words, const char* what) const {
        if (v)
            for (const char* w : words)
                if (*v == QLatin1String(w)) return *v;
        missing(what);
    }
    template <class E>
    E enumWord(const std::optional<QString>& v, const char* what) const {
        const auto e = wordOf<E>(v);
        if (!e) missing(what);
        return *e;
    }
    // One of two words, giving false for the first and true for the second.
    bool choice(const std::optional<QString>& v, const char* no, const char* yes, const char* what) const {
        if (v && *v == QLatin1String(no)) return false;
        if (v && *v == QLatin1String(yes)) return true;
        missing(what);
    }
    // Confirms the form of the id alone. Whether such a clip or recording exists is not known
    // here.
    QString media(const std::optional<QString>& v, const char* what) const {
        if (!v || !isMediaId(*v)) missing(what);
        return *v;
    }
    // Measures with scalarCount and not QString::size, which counts UTF-16 units. Empty text
    // passes; absent or overlong text throws and is not cut short.
    QString scalarsAtMost(const std::optional<QString>& v, qsizetype most, const char* what) const {
        if (!v || scalarCount(*v) > most) missing(what);
        return *v;
    }
    // The same rule measured by characterCount, so the two limits are not interchangeable for the
    // same number.
    QString charactersAtMost(const std::optional<QString>& v, qsizetype most, const char* what) const {
        if (!v || characterCount(*v) > most) missing(what);
        return *v;
    }
    // One of the listed words, giving its value.
    template <class E>
    E pick(const std::optional<QString>& v, std::initializer_list<std::pair<const char*, E>> words,
           const char* what) const {
        // The first equal word wins. Callers must name the type, as in pick<int>, because it
        // cannot be deduced from braced pairs.
        if (v)
            for (const auto& [w, e] : words)
                if (*v == QLatin1String(w)) return e;
        missing(what);
    }
    // The cast loses nothing as long as high fits an int; the callers pass 2, 8 and 999.
    int index(std::int64_t low, std::int64_t high) const { return static_cast<int>(inRange(r.index, low, high, "index")); }

private:
    QString m_do;
};

using Decoder = Command (*)(const Fields&);

// One do word serves several commands: the key picks which, and the payload is read from value or
// from on to match.
Command settingCommand(const Fields& f) {
    static const QStringList valueKeys{QStringLiteral("skin"),       QStringLiteral("flashKey"),
                                       QStringLiteral("lang"),       QStringLiteral("inGameMode"),
                                       QStringLiteral("coach"),      QStringLiteral("recordScale"),
                                       QStringLiteral("recordLimitGB")};
    const auto& key = f.r.key;
    // Unknown keys are turned away first. The last line of this function relies on that, since it
    // takes whatever key is left as a boolean setting.
    if (!key ||
        !(booleanSettingKeys().contains(*key) || valueKeys.contains(*key) || *key == QLatin1String("loginLaunch")))
        f.missing("key");
    // Uses the on flag like a boolean setting but has its own command, so it is absent from
    // booleanSettingKeys and must be caught before the final return.
    if (*key == QLatin1String("loginLaunch")) return LoginLaunch{f.on()};
    if (*key == QLatin1String("skin")) return Skin{f.enumWord<settings::Skin>(f.r.value, "value")};
    if (*key == QLatin1String("flashKey")) return FlashKey{f.enumWord<client::FlashKey>(f.r.value, "value")};
    if (*key == QLatin1String("lang")) return Language{f.enumWord<::tovlin::Lang>(f.r.value, "value")};
    if (*key == QLatin1String("inGameMode")) return InGameMode{f.enumWord<settings::InGameMode>(f.r.value, "value")};
    if (*key == QLatin1String("coach")) return CoachProvider{f.enumWord<coach::Engine>(f.r.value, "value")};
    if (*key == QLatin1String("recordScale")) {
        // The message sends a position in this array, not a scale: "1" gives 0.75 and "3" gives a
        // third. Reordering the entries would change what shells already send.
        static constexpr double scales[] = {1.0, 0.75, 0.5, 1.0 / 3.0};
        const auto n = integerText(f.r.value);
        // Also guards the array access below, so the upper bound must stay equal to the last
        // index.
        if (!n || *n < 0 || *n > 3) f.missing("value");
        return RecordScale{scales[*n]};
    }
    if (*key == QLatin1String("recordLimitGB")) {
        const auto n = integerText(f.r.value);
        // Accepts steps of 5 from 5 to 2000: "50" passes, while "12" and "0" are refused.
        if (!n || *n < 5 || *n > 2000 || *n % 5 != 0) f.missing("value");
        return RecordLimit{static_cast<int>(*n)};
    }
    // The keys in valueKeys have all returned by now, so this key is a boolean one.
    return Setting{*key, f.on()};
}

// The key picks one of five commands. A missing key matches none of them and ends in the throw at
// the bottom.
Command matchFilterCommand(const Fields& f) {
    const auto is = [&](const char* w) { return f.r.key && *f.r.key == QLatin1String(w); };
    if (is("champion")) {
        // Leaving the champion out removes the filter. A champion of 0 is present but out of
        // range, so it throws instead.
        if (!f.r.champion) return MatchChampion{std::nullopt};
        return MatchChampion{f.champion()};
    }
    if (is("queue")) {
        using Q = model::MatchesView::QueueFilter;
        return MatchQueue{f.pick<Q>(f.r.value,
                                    {{"all", Q::all}, {"solo", Q::solo}, {"flex", Q::flex}, {"normal", Q::normal},
                                     {"aram", Q::aram}},
                                    "value")};
    }
    if (is("position")) {
        // The word "all" has to be sent to remove the filter. With no value at all, the lane check
        // below throws.
        if (f.r.value && *f.r.value == QLatin1String("all")) return MatchPosition{std::nullopt};
        return MatchPosition{f.word(f.r.value, lanes(), "value")};
    }
    if (is("losses")) return MatchLosses{f.on()};
    if (is("coach")) return MatchCoachClear{};
    throw BadMessage(QStringLiteral("matchFilter: bad or missing key"));
}

// The edit is decoded before the lane, so when both are bad the message names the edit's field.
Command listCommand(const Fields& f) {
    const auto is = [&](const char* w) { return f.r.key && *f.r.key == QLatin1String(w); };
    ListEdit edit;
    if (is("add")) {
        // The explicit empty form keeps an add without a champion apart from one with a bad
        // champion, which throws.
        edit = f.r.champion ? list::Add{f.champion()} : list::Add{std::nullopt};
    } else if (is("remove")) {
        edit = list::Remove{f.champion()};
    } else if (is("move")) {
        const std::int64_t champion = f.champion();
        using D = list::Direction;
        edit = list::Move{champion, f.pick<D>(f.r.value, {{"first", D::first}, {"up", D::up}, {"down", D::down}}, "value")};
    } else if (is("search")) {
        edit = list::Search{f.scalarsAtMost(f.r.value, 40, "value")};
    } else {
        throw BadMessage(QStringLiteral("list: bad or missing key"));
    }
    // Without a lane the command carries none, and the choice of list is left to its handler.
    return List{f.optionalLane(), std::move(edit)};
}

Command runesCommand(const Fields& f) {
    const auto is = [&](const char* w) { return f.r.key && *f.r.key == QLatin1String(w); };
    // Returns before the rune is read, so a reset needs no rune field.
    if (is("reset")) return Runes{rune::Reset{}};
    // The key is checked before the rune so that a message with an unknown key is reported for its
    // key, even if its rune is bad too.
    if (!(is("pick") || is("shard") || is("primary") || is("secondary")))
        throw BadMessage(QStringLiteral("runes: bad or missing key"));
    const std::int64_t id = f.rune();
    if (is("pick")) return Runes{rune::Pick{id}};
    if (is("shard")) return Runes{rune::Shard{id, static_cast<int>(f.inRange(f.r.row, 0, 2, "row"))}};
    if (is("primary")) return Runes{rune::Primary{id}};
    // Secondary is the one key left after the test above. A key added there without its own return
    // would come out as Secondary.
    return Runes{rune::Secondary{id}};
}

Command browseCommand(const Fields& f) {
    const auto is = [&](const char* w) { return f.r.key && *f.r.key == QLatin1String(w); };
    // Builds the exception without throwing it; the throw stays at the call, where the compiler
    // can see that the branch ends.
    const auto badValue = [] { return BadMessage(QStringLiteral("browse: bad or missing value")); };
    const auto& value = f.r.value;
    // False for an absent value, so a missing value falls through to the badValue throw of its
    // branch.
    const auto valueIs = [&](const char* w) { return value && *value == QLatin1String(w); };
    if (is("position")) {
        if (!value) throw badValue();
        if (lanes().contains(*value)) return Browse{browse::Position{*value}};
        // Words outside the lanes are not an error here, unlike in other commands: they select all
        // positions.
        return Browse{browse::Position{std::nullopt}};
    }
    if (is("class")) {
        // Checked before the class word, so a message lacking both is reported for its on flag.
        if (!f.r.on) throw BadMessage(QStringLiteral("browse: bad or missing on"));
        static const QStringList classes{QStringLiteral("Assassin"), QStringLiteral("Fighter"), QStringLiteral("Mage"),
                                         QStringLiteral("Marksman"), QStringLiteral("Support"), QStringLiteral("Tank")};
        if (!value || !classes.contains(*value)) throw badValue();
        return Browse{browse::Role{*value, *f.r.on}};
    }
    if (is("group")) {
        using G = model::ChampionBrowse::Grouping;
        for (const auto& [w, g] : {std::pair{"name", G::name}, std::pair{"tier", G::tier},
                                   std::pair{"position", G::position}, std::pair{"role", G::role}})
            if (valueIs(w)) return Browse{browse::Group{g}};
        throw badValue();
    }
    // Three words map to two types: the grid has its own, and list and table share one with a
    // flag.
    if (is("view")) {
        if (valueIs("grid")) return Browse{browse::Grid{}};
        if (valueIs("list")) return Browse{browse::Table{false}};
        if (valueIs("table")) return Browse{browse::Table{true}};
        throw badValue();
    }
    if (is("source")) {
        if (valueIs("meta")) return Browse{browse::Mine{false}};
        if (valueIs("mine")) return Browse{browse::Mine{true}};
        throw badValue();
    }
    if (is("sort")) {
        using S = model::ChampionBrowse::Sort;
        for (const auto& [w, s] : {std::pair{"tier", S::tier}, std::pair{"win", S::win}, std::pair{"pick", S::pick},
                                   std::pair{"ban", S::ban}, std::pair{"games", S::games}, std::pair{"moved", S::moved}})
            if (valueIs(w)) return Browse{browse::Sort{s}};
        throw badValue();
    }
    if (is("rare")) return Browse{browse::Rare{}};
    if (is("clear")) return Browse{browse::Clear{}};
    if (is("search")) {
        // The limit is the same as for "open", so text accepted while typing is also accepted on
        // Return.
        if (!value || scalarCount(*value) > 40) throw badValue();
        return Browse{browse::Search{*value}};
    }
    if (is("open")) {
        if (!value || scalarCount(*value) > 40) throw badValue();
        return Browse{browse::Open{*value}};
    }
    throw BadMessage(QStringLiteral("browse: bad or missing key"));
}

// Decodes three kinds of playback: a clip, a recording, or a game with an optional place in it.
Command playCommand(const Fields& f) {
    const auto& r = f.r;
    // Tests that the fields are present, not what they hold, so a place of 0 seconds still counts
    // as given.
    const bool placed = r.game || r.at || r.minute;
    if (r.clip) {
        if (placed) throw BadMessage(QStringLiteral("play: clip goes alone"));
        return PlayClip{f.media(r.clip, "clip")};
    }
    if (r.recording) {
        if (placed) throw BadMessage(QStringLiteral("play: recording goes alone"));
        return PlayRecording{f.media(r.recording, "recording")};
    }
    // With neither clip nor recording, the game id is required. It is checked before the place, so
    // a bad game is reported first.
    const std::int64_t game = f.game();
    if (r.at && r.minute) throw BadMessage(QStringLiteral("play: both at and minute"));
    if (r.at) return Play{game, play::At{f.finiteIn(r.at, 0, 86400, "at")}};
    if (r.minute) return Play{game, play::Minute{f.finiteIn(r.minute, 0, 1440, "minute")}};
    // No place given means from the start; it is a separate type and not At with 0.
    return Play{game, play::Start{}};
}

// Decoder for commands without arguments. It reads nothing from the message, so extra fields do no
// harm.
template <class C>
Command bare(const Fields&) {
    return C{};
}

// Maps each do word to its decoder, filled once on first use. The entries are plain function
// pointers, so the lambdas must not capture anything. Inserting a word twice would silently
// replace the first entry.
const QHash<QString, Decoder>& decoders() {
    static const QHash<QString, Decoder> table = [] {
        QHash<QString, Decoder> t;
        const auto add = [&](const char* word, Decoder d) { t.insert(QString::fromLatin1(word), d); };
        add("navigate", [](const Fields& f) -> Command { return Navigate{f.enumWord<view::Page>(f.r.page, "page")}; });
        add("step", [](const Fields& f) -> Command { return Step{f.enumWord<view::Step>(f.r.step, "step")}; });
        // An absent second flag counts as false, while the lane is required.
        add("metaLane", [](const Fields& f) -> Command {
            const QString lane = f.lane();
            return MetaLane{lane, f.r.second.value_or(false)};
        });
        add("view", [](const Fields& f) -> Command {
            const std::int64_t champion = f.champion();
            return View{champion, f.lane()};
        });
        add("choose", [](const Fields& f) -> Command { return Choose{f.charactersAtMost(f.r.choice, 32, "choice")}; });
        add("retry", &bare<Retry>);
        add("apply", &bare<Apply>);
        add("applySwiftplay", &bare<ApplySwiftplay>);
        add("overwrite", &bare<Overwrite>);
        add("cancelPagesFull", &bare<CancelPagesFull>);
        // Without a ban flag the click counts as a pick.
        add("click", [](const Fields& f) -> Command {
            const std::int64_t champion = f.champion();
            return Click{champion, f.r.ban.value_or(false)};
        });
        add("draftSearch", [](const Fields& f) -> Command {
            QString text = f.scalarsAtMost(f.r.value, 40, "value");
            return DraftSearch{f.r.ban.value_or(false), std::move(text)};
        });
        add("draftReturn", [](const Fields& f) -> Command { return DraftReturn{f.r.ban.value_or(false)}; });
        add("swap", [](const Fields& f) -> Command {
            const auto kind = f.r.key ? client::Swap::kindFromWord(*f.r.key) : std::nullopt;
            if (!kind) f.missing("key");
            // Ids start from 0 here, unlike game ids, where 0 is refused.
            const std::int64_t id = f.inRange(f.r.swap, 0, std::numeric_limits<std::int64_t>::max(), "swap");
            const auto verb = f.r.value ? client::Swap::verbFromWord(*f.r.value) : std::nullopt;
            if (!verb) f.missing("value");
            return Swap{*kind, id, *verb};
        });
        add("accept", &bare<Accept>);
        add("cardLayout", &bare<CardLayout>);
        add("setting", &settingCommand);
        // Takes its word from key, whereas the setting command with the key "flashKey" takes it
        // from value. Both end in the same FlashKey.
        add("flashKey", [](const Fields& f) -> Command { return FlashKey{f.enumWord<client::FlashKey>(f.r.key, "key")}; });
        add("lang", [](const Fields& f) -> Command { return Language{f.enumWord<::tovlin::Lang>(f.r.lang, "lang")}; });
        add("eraseAll", &bare<EraseAll>);
        add("matchFilter", &matchFilterCommand);
        add("openMatch", [](const Fields& f) -> Command { return OpenMatch{f.game()}; });
        add("profileTab", [](const Fields& f) -> Command {
            return ProfileTab{f.word(f.r.value, {"overview", "matches", "progress", "season", "pool"}, "value")};
        });
        // Accepts "aram" besides the five lanes. It is tested first because the lane check would
        // throw on it.
        add("progressLane", [](const Fields& f) -> Command {
            if (f.r.lane && *f.r.lane == QLatin1String("aram")) return ProgressLane{*f.r.lane};
            return ProgressLane{f.lane()};
        });
        add("challengeStart", &bare<ChallengeStart>);
        add("challengeStop", &bare<ChallengeStop>);
        // The second word gives true, so "watch" sets the flag and "download" clears it. Swapping
        // the two words would reverse the command.
        add("replay", [](const Fields& f) -> Command { return Replay{f.choice(f.r.value, "download", "watch", "value")}; });
        add("analyse", &bare<Analyse>);
        add("lpWindow", [](const Fields& f) -> Command { return LpWindow{f.choice(f.r.value, "day", "week", "value")}; });
        add("detailTab", [](const Fields& f) -> Command {
            return DetailTabChoice{f.pick<DetailTab>(
                f.r.value, {{"overview", DetailTab::overview}, {"rating", DetailTab::rating}, {"damage", DetailTab::damage}},
                "value")};
        });
        add("note", [](const Fields& f) -> Command {
            QString key = f.word(f.r.key, {"champion", "matchup"}, "key");
            const auto& v = f.r.value;
            // The text is refused whole when too long or when hasControl objects, and is otherwise
            // passed on exactly as sent, without trimming.
            if (!v || scalarCount(*v) > noteMostScalars || hasControl(*v, true, true)) f.missing("value");
            return Note{std::move(key), *v};
        });
        add("champion", [](const Fields& f) -> Command {
            const std::int64_t champion = f.champion();
            return Champion{champion, f.optionalLane()};
        });
        // These numbers reach the handler unchanged and are compared there with the
        // model::championTabs constants, so both sides must agree. "matchups" becomes 3, and the
        // handler then decides whether the present mode offers that tab.
        add("championTab", [](const Fields& f) -> Command {
            return ChampionTab{f.pick<int>(f.r.value,
                                           {{"abilities", 0}, {"build", 1}, {"skins", 2}, {"matchups", 3},
                                            {"synergies", 4}, {"augments", 5}},
                                           "value")};
        });
        add("championMode", [](const Fields& f) -> Command { return ChampionMode{f.choice(f.r.value, "ranked", "aram", "value")}; });
        add("championRole", [](const Fields& f) -> Command { return ChampionRole{f.lane()}; });
        add("championOpponent", [](const Fields& f) -> Command { return ChampionOpponent{f.champion()}; });
        add("championPartner", [](const Fields& f) -> Command { return ChampionPartner{f.lane()}; });
        add("championSkin", [](const Fields& f) -> Command { return ChampionSkin{f.index(0, 999)}; });
        add("championSkinFavourite", [](const Fields& f) -> Command { return ChampionSkinFavourite{f.index(0, 999)}; });
        add("championSkinBack", &bare<ChampionSkinBack>);
        add("patchNotes", [](const Fields& f) -> Command { return PatchNotes{f.choice(f.r.value, "champion", "items", "value")}; });
        add("matchupSort", [](const Fields& f) -> Command {
            using C = model::MatchupTableSort::Column;
            return MatchupSort{f.pick<C>(f.r.value, {{"winRate", C::winRate}, {"games", C::games}}, "value")};
        });
        add("browse", &browseCommand);
        add("list", &listCommand);
        add("benchSwap", [](const Fields& f) -> Command { return BenchSwap{f.champion()}; });
        add("pickOffered", [](const Fields& f) -> Command { return PickOffered{f.champion()}; });
        // The range merely bounds the number; the handler still refuses a row for which no link is
        // found.
        add("comboVideo", [](const Fields& f) -> Command { return ComboVideo{static_cast<int>(f.inRange(f.r.row, 0, 4, "row"))}; });
        add("runes", &runesCommand);
        add("backToLobby", &bare<BackToLobby>);
        add("reconnect", &bare<Reconnect>);
        add("honor", [](const Fields& f) -> Command { return Honor{f.index(0, 8)}; });
        // A missing game is valid here and stays none, but a game that is present must be a
        // positive id.
        add("homeMatch", [](const Fields& f) -> Command {
            if (!f.r.game) return HomeMatch{};
            return HomeMatch{f.game()};
        });
        add("play", &playCommand);
        add("playClose", &bare<PlayClose>);
        // The video id is checked before the time, so it is the one reported when both are bad.
        add("clipSave", [](const Fields& f) -> Command {
            QString video = f.media(f.r.video, "video");
            return ClipSave{std::move(video), f.finiteIn(f.r.at, 0, 86400, "at")};
        });
        add("clipHere", [](const Fields& f) -> Command {
            QString video = f.media(f.r.video, "video");
            return ClipHere{std::move(video), f.finiteIn(f.r.at, 0, 86400, "at")};
        });
        add("reveal", [](const Fields& f) -> Command { return Reveal{f.media(f.r.file, "file")}; });
        // The clips flag is handed on as an optional, so "not said" stays distinct from false for
        // the handler.
        add("recordTrash", [](const Fields& f) -> Command { return RecordTrash{f.media(f.r.recording, "recording"), f.r.clips}; });
        add("recordMove", [](const Fields& f) -> Command { return RecordMove{f.media(f.r.recording, "recording"), f.r.clips}; });
        add("chooseFolder", [](const Fields& f) -> Command { return ChooseFolder{f.word(f.r.value, {"record", "backup"}, "value")}; });
        // The helper gives true for "open", so the two commands follow from one check and other
        // words throw.
        add("recordFolder", [](const Fields& f) -> Command {
            if (f.choice(f.r.value, "default", "open", "value")) return RecordFolderOpen{};
            return RecordFolderDefault{};
        });
        // The command carries no value, but the word is still checked so that something other than
        // "off" does not switch the backup off.
        add("recordBackup", [](const Fields& f) -> Command {
            (void)f.word(f.r.value, {"off"}, "value");
            return RecordBackupOff{};
        });
        add("openRecordings", &bare<OpenRecordings>);
        // Name, tag and region come from parseRiotId, not from the raw fields. A missing field and
        // a failed parse share one message.
        add("lookUp", [](const Fields& f) -> Command {
            const auto id = f.r.value && f.r.region ? model::parseRiotId(*f.r.value, *f.r.region) : std::nullopt;
            if (!id) f.missing("riot id or region");
            return LookUp{id->name, id->tag, id->region};
        });
        add("lookupBack", &bare<LookupBack>);
        add("lookupTyped", [](const Fields& f) -> Command {
            if (!f.r.value) f.missing("value");
            // Trimmed before it is measured, so blanks at the ends do not count towards the 16,
            // and the trimmed text is what the command carries.
            QString text = trimmedHorizontally(*f.r.value);
            if (scalarCount(text) > 16 || hasControl(text)) f.missing("value");
            return LookupTyped{std::move(text)};
        });
        add("summaryDetails", &bare<SummaryDetails>);
        add("stayHere", [](const Fields& f) -> Command { return StayHere{f.on()}; });
        add("notices", &bare<Notices>);
        add("breakHide", &bare<BreakHide>);
        add("coachPosition", [](const Fields& f) -> Command { return CoachPosition{f.lane()}; });
        add("coachFetch", &bare<CoachFetch>);
        add("coachFetchStop", &bare<CoachFetchStop>);
        // Limits the key's length alone; the handler decides whether a pattern with that key can
        // be opened.
        add("coachPattern", [](const Fields& f) -> Command { return CoachPattern{f.charactersAtMost(f.r.key, 64, "key")}; });
        add("coachGame", [](const Fields& f) -> Command { return CoachGame{f.game()}; });
        add("coachMatches", &bare<CoachMatches>);
        add("openCoachNew", &bare<OpenCoachNew>);
        add("writeOverview", &bare<WriteOverview>);
        add("stopOverview", &bare<StopOverview>);
        add("ask", [](const Fields& f) -> Command {
            // The command carries what cleanQuestion returns and not the raw text. If it returns
            // nothing, the question is refused.
            const auto question = f.r.value ? coach::cleanQuestion(*f.r.value) : std::nullopt;
            if (!question) f.missing("value");
            return Ask{*question};
        });
        // Allows 0 to 2 at most; the handler checks again against the number of chips really
        // shown.
        add("askChip", [](const Fields& f) -> Command { return AskChip{f.index(0, 2)}; });
        add("askStop", &bare<AskStop>);
        // Does not use the index helper, because this value is an ask's id of up to 64 bits and
        // not a position; a cast to int could change it.
        add("askRetry", [](const Fields& f) -> Command {
            return AskRetry{f.inRange(f.r.index, 1, std::numeric_limits<std::int64_t>::max(), "index")};
        });
        return t;
    }();
    return table;
}

}  // namespace
}  // namespace tovlin::shell::commands

namespace tovlin::shell {

// A message without a do word and one with an unknown word get the same text, and the word is not
// repeated in it. Failures after the lookup come from the decoders.
Command decodeCommand(const RawLine& raw) {
    if (!raw.doWord) throw BadMessage(QStringLiteral("unknown command"));
    const auto& table = commands::decoders();
    const auto found = table.constFind(*raw.doWord);
    if (found == table.constEnd()) throw BadMessage(QStringLiteral("unknown command"));
    // The Fields object lasts until the decoder returns. That is enough, since commands hold their
    // own values and keep no reference to the message.
    return (*found)(commands::Fields(raw, *raw.doWord));
}

}  // namespace tovlin::shell
