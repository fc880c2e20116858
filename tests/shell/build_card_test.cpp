/*
 * Checks the build card, from small text helpers up to the whole card of the current pick.
 * `displayCard` turns a ready `BuildDisplay` into the view and is tested with a fixed sample,
 * while `buildCard` starts from the model's pick and build and adds the caption, the low data note
 * and the age of a saved build. The fixture replaces the model's clock, so ages come out the same
 * on each run. Further tests cover the gold text, the pick list caption and the line shown while a
 * build is pending.
 */
#include "shell/builders/build_card.h"

#include "foundation/formatters.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/phase_groups.h"
#include "model/static_data.h"
#include "shell/builders/shell_texts.h"
#include "shell_test_model.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using L10n::Key;

std::string en(Key key) { return L10n::text(key, Lang::en).toStdString(); }

// Leaving out the icon or the price gives an entry without one, which is different from a price of
// 0; the gold test uses both.
gamedata::Described entry(const char* name, const char* text = "", const char* icon = nullptr,
                          std::optional<int> price = std::nullopt) {
    return gamedata::Described{QString::fromUtf8(name), QString::fromUtf8(text),
                               icon ? std::optional(QUrl(QString::fromUtf8(icon))) : std::nullopt, price};
}

// A complete sample with nothing edited and with games counted, so that a test can take away one
// thing and see what disappears from the card.
model::BuildDisplay display() {
    model::BuildDisplay d;
    d.champion = QStringLiteral("Ahri");
    d.championIcon = QUrl(QStringLiteral("https://ddragon.test/cdn/14.1.1/img/champion/Ahri.png"));
    d.position = QStringLiteral("Mid");
    d.keystone = entry("Electrocute", "Hit a champion 3 times.", "https://cdn.test/rune/8112.png");
    d.primaryStyle = QStringLiteral("Domination");
    d.primaryRunes = {entry("Taste of Blood")};
    d.secondaryStyle = QStringLiteral("Sorcery");
    d.secondaryRunes = {entry("Transcendence")};
    d.shards = {entry("Adaptive Force", "+9 Adaptive Force")};
    d.spells = {entry("Flash", "", "https://cdn.test/spell/4.png")};
    d.starter = {entry("Doran's Ring", "", "https://cdn.test/item/1056.png", 400)};
    d.core = {entry("Luden's Companion", "Magic damage.", "https://cdn.test/item/6655.png", 2900),
              entry("Item 0", "", nullptr, 0)};
    d.boots = entry("Sorcerer's Shoes", "", "https://cdn.test/item/3020.png", 1100);
    d.skillMax = {QStringLiteral("Q"), QStringLiteral("W"), QStringLiteral("E")};
    d.skillStart = d.skillMax;
    d.games = 1234;
    d.winRate = 0.5234;
    d.coreStats = league::Stats{200, 110, 0.1};
    return d;
}

league::Build metaBuild(std::int64_t games) {
    league::Build b;
    b.champion = QStringLiteral("ahri");
    b.position = QStringLiteral("mid");
    b.games = games;
    b.winRate = 0.51;
    // Covers 15 levels: Q and W five times each, E three times and R twice. The card has to work
    // out the last three itself to reach level 18.
    for (const char* skill : {"Q", "W", "E", "Q", "Q", "R", "Q", "W", "Q", "W", "R", "W", "W", "E", "E"})
        b.skillOrder.push_back(QString::fromLatin1(skill));
    b.skillMasteries = {QStringLiteral("Q"), QStringLiteral("W"), QStringLiteral("E")};
    return b;
}

class BuildCard : public ::testing::Test {
protected:
    BuildCard() {
        model::test::runningOf(m.model()).set(true);
        model::test::phaseOf(m.model()).set(model::phases::lobby);
        // The lambda reads the `now` member at the time of the call, so a test that changed the
        // member would also move the model's clock.
        m.model().functions.now = [this] { return now; };
    }
    // A pick of Ahri in mid with its build loaded.
    void loaded(std::int64_t games = 5000) {
        client::MyPick pick{103, QStringLiteral("mid"), 4, 14, false};
        m.match().pick.set(pick);
        m.match().buildPick = pick;
        m.match().build.set(metaBuild(games));
    }
    std::vector<QString> levels{QStringLiteral("Q"), QStringLiteral("W"), QStringLiteral("E"), QStringLiteral("Q")};
    Date now{800'000'000};
    test::ShellModel m;
};

TEST_F(BuildCard, DisplayCardGolden) {
    const view::Build card =
        displayCard(m.model(), display(), levels, {QStringLiteral("Mid"), QStringLiteral("first free on your list")});
    // Compares the complete encoded text with a stored file, so an added, renamed or reordered
    // field fails here even if no other test looks at it.
    EXPECT_EQ(json::encodeText(card), test::golden(QStringLiteral("build_card_display.json")));
}

TEST_F(BuildCard, HoversAndLevelsFollowTheDisplay) {
    model::BuildDisplay d = display();
    // The source note on a rune hover speaks of the page as it was loaded. Once the player has
    // edited the runes it no longer applies, so it goes away for the keystone and the three lists.
    d.runesEdited = true;
    d.skillMax.clear();
    const view::Build edited = displayCard(m.model(), d, levels, {});
    EXPECT_FALSE(edited.keystone.source);
    for (const auto* list : {&edited.primaryRunes, &edited.secondaryRunes, &edited.shards})
        for (const view::Item& rune : *list) EXPECT_FALSE(rune.source) << rune.name;
    EXPECT_TRUE(edited.core.front().source);  // the item hover does not depend on the rune edit
    EXPECT_TRUE(edited.levels.empty());       // no max order: no levels even with a full order

    d = display();
    // Both counts are set to zero, that of the whole build and that of the core items, and the
    // source is then gone from the rune hover and from the item hover alike.
    d.games = 0;
    d.coreStats.games = 0;
    const view::Build unrated = displayCard(m.model(), d, levels, {});
    EXPECT_FALSE(unrated.keystone.source);
    EXPECT_FALSE(unrated.core.front().source);
    EXPECT_EQ(unrated.statsLine, "") << "no games: no figures line";

    // A rune or item that is not on the display's page or core gets no hover.
    EXPECT_FALSE(runePageHover(entry("Conqueror"), display(), Lang::en));
    EXPECT_FALSE(coreItemHover(entry("Rabadon's Deathcap"), display(), Lang::en));
}

// The figures line under the name: games grouped as the language's numbers are, the win rate
// with one digit.
TEST_F(BuildCard, TheFiguresLineCountsGamesInTheLanguage) {
    model::BuildDisplay d = display();
    d.games = 12345;
    // The stored rate 0.5234 is a fraction; it is shown as a percentage rounded to one digit,
    // 52.3%.
    EXPECT_EQ(displayCard(m.model(), d, levels, {}).statsLine, "OP.GG · 12,345 games · 52.3% win rate");
    EXPECT_EQ(displayCard(m.model(), d, levels, {}).position, "Mid");
    m.settings().setLang(Lang::hu);
    const std::string hu = displayCard(m.model(), d, levels, {}).statsLine;
    // The expected number comes from the same formatter the card uses, passed through `wire`, so
    // the test does not spell out the Hungarian separator. The next check makes sure that the
    // English comma is gone.
    EXPECT_NE(hu.find(wire(L10n::number(12345, Lang::hu)) + " meccs"), std::string::npos) << hu;
    EXPECT_EQ(hu.find("12,345"), std::string::npos) << hu;
}

TEST_F(BuildCard, GoldDetail) {
    EXPECT_EQ(goldDetail(entry("Boots", "", nullptr, 1100), Lang::en), QStringLiteral("1,100 gold"));
    EXPECT_EQ(goldDetail(entry("Boots", "", nullptr, 1100), Lang::hu),
              L10n::text(Key::hoverGold, Lang::hu, {QStringLiteral("1\u00A0100")}));
    // A price of 0, no price and an unknown item all give no text at all, instead of "0 gold".
    EXPECT_EQ(goldDetail(entry("Free", "", nullptr, 0), Lang::en), std::nullopt);
    EXPECT_EQ(goldDetail(entry("Flash"), Lang::en), std::nullopt);
    EXPECT_EQ(goldDetail(gamedata::Described::missing(999), Lang::en), std::nullopt);
}

// The cases sit on both sides of each limit: from 1 to 99 games the note includes the count, from
// 100 to 999 it is only the low data text, and from 1000 on there is none. Zero games and builds
// marked `fromRiot` get no note either.
TEST_F(BuildCard, RunePageGamesNote) {
    struct Case {
        std::int64_t games;
        bool fromRiot;
        std::optional<QString> note;
    };
    const QString low = L10n::text(Key::lowData, Lang::en);
    const std::vector<Case> cases{
        {0, false, std::nullopt},
        {99, false, low + QStringLiteral(" · rune page games: 99")},
        {100, false, low},
        {999, false, low},
        {1000, false, std::nullopt},
        {50, true, std::nullopt},
    };
    EXPECT_EQ(runePageGamesNote(m.model()), std::nullopt);  // no build
    for (const Case& c : cases) {
        league::Build b = metaBuild(c.games);
        b.fromRiot = c.fromRiot;
        m.match().build.set(b);
        EXPECT_EQ(runePageGamesNote(m.model()), c.note) << c.games;
    }
}

TEST_F(BuildCard, PickListCaption) {
    // Champion 103 stands second in the list for mid, hence "no. 2" below: the number shown counts
    // from one.
    m.settings().setPickLists({{QStringLiteral("mid"), {238, 103}}});
    const client::MyPick pick{103, QStringLiteral("mid"), 4, 14, false};
    for (const QString& phase : {model::phases::lobby, model::phases::matchmaking, model::phases::readyCheck}) {
        model::test::phaseOf(m.model()).set(phase);
        EXPECT_EQ(pickListBuildCaption(m.model(), pick), QStringLiteral("no. 2 on your list")) << phase.toStdString();
    }
    // The same pick in champion select no longer names its place in the list.
    model::test::phaseOf(m.model()).set(model::phases::champSelect);
    EXPECT_EQ(pickListBuildCaption(m.model(), pick).toStdString(), en(Key::previewListFirst));

    model::test::phaseOf(m.model()).set(model::phases::lobby);
    // Champion 1 is not in the list, so there is no place to name and the general caption is used,
    // even in the lobby.
    const client::MyPick other{1, QStringLiteral("mid"), 4, 14, false};
    EXPECT_EQ(pickListBuildCaption(m.model(), other).toStdString(), en(Key::previewListFirst));

    client::ChampSelectSnapshot session;
    session.localPlayerCellId = 2;
    client::ChampSelectSnapshot::Member me;
    me.cellId = 2;
    // The player's own member is found by matching `cellId` with `localPlayerCellId`, both 2 here.
    // Its intent is the very champion of the pick, which changes the caption.
    me.championPickIntent = 103;
    session.myTeam = {me};
    m.match().session.set(session);
    EXPECT_EQ(pickListBuildCaption(m.model(), pick).toStdString(), en(Key::previewOnAction));

    client::MyPick locked = pick;
    // The session with the matching intent is still set, so this also shows that a locked pick
    // comes before it.
    locked.locked = true;
    EXPECT_EQ(pickListBuildCaption(m.model(), locked).toStdString(), en(Key::lockedCaption));
}

TEST_F(BuildCard, CardOfThePick) {
    EXPECT_FALSE(buildCard(m.model()));  // no pick
    loaded();
    // `loaded` has set the pick and the build; taking the build away again leaves a pick alone,
    // which is not enough for a card.
    m.match().build.set(std::nullopt);
    EXPECT_FALSE(buildCard(m.model()));  // a pick without its build

    loaded(57);
    std::optional<view::Build> card = buildCard(m.model());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->champion, "Ahri");
    // The caption's parts come in a fixed order: position, where the pick comes from, then the low
    // data note. With 57 games, below 100, the note includes the count.
    EXPECT_EQ(card->caption,
              (std::vector<std::string>{"Mid", en(Key::previewListFirst), "low data · rune page games: 57"}));
    EXPECT_EQ(card->levels.size(), 18u);  // the order filled up to level 18
    EXPECT_FALSE(card->standIn);
    const std::string splash = m.model().staticData().splashURL(QStringLiteral("Ahri"), 0).toString().toStdString();
    EXPECT_EQ(card->art, std::vector<std::string>{splash});

    // A build kept on disk: its age in whole hours, at least one, "hour" for one.
    struct Case {
        double secondsAgo;
        Lang lang;
        std::string age;
    };
    // Hours are rounded down but never below one: 20 minutes gives 1, 1 hour 59 minutes (7,140
    // seconds) still gives 1, and 5 hours 59 minutes gives 5.
    const Case cases[] = {{20 * 60, Lang::en, "1 hour ago"},
                          {3600 + 59 * 60, Lang::en, "1 hour ago"},
                          {2 * 3600, Lang::en, "2 hours ago"},
                          {5 * 3600 + 59 * 60, Lang::en, "5 hours ago"},
                          {20 * 60, Lang::hu, "1 órája"},
                          {2 * 3600, Lang::hu, "2 órája"}};
    for (const Case& c : cases) {
        m.settings().setLang(c.lang);
        league::Build saved = metaBuild(5000);
        // Counted back from the fixed clock, so 20 minutes becomes 1,200 seconds before `now`,
        // whatever the real time is.
        saved.savedAt = Date{now.sinceReference - c.secondsAgo};
        m.match().meta.set(saved);
        card = buildCard(m.model());
        ASSERT_TRUE(card);
        EXPECT_EQ(card->standIn, wire(L10n::text(Key::staleBuild, c.lang, {QString::fromStdString(c.age)}))) << c.age;
    }
    m.settings().setLang(Lang::en);
}

// Follows the line through four states: nothing to say, loading, a message while loading, and a
// message alone. A message takes over the main text and the alert tint, and a load still running
// moves to the last field, so neither hides the other.
TEST_F(BuildCard, PendingLine) {
    EXPECT_EQ(pendingLine(m.model()), std::nullopt);
    m.match().loading.set(true);
    EXPECT_EQ(pendingLine(m.model()), (view::Line{en(Key::fetching), view::Tint::haze, std::nullopt, std::nullopt}));
    m.match().message.set(QStringLiteral("OP.GG is down"));
    EXPECT_EQ(pendingLine(m.model()), (view::Line{"OP.GG is down", view::Tint::alert, std::nullopt, en(Key::fetching)}));
    m.match().loading.set(false);
    EXPECT_EQ(pendingLine(m.model()), (view::Line{"OP.GG is down", view::Tint::alert, std::nullopt, std::nullopt}));
}

}  // namespace
}  // namespace tovlin::shell
