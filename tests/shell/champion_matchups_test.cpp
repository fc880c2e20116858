/*
 * Checks the matchups tab, its guide against one opponent, and the synergies tab with its partner
 * lanes. Loaded builds, guides and synergies are stored under text keys made of the champion,
 * lanes, language and, for a guide, the opponent. A tab shows stored data when its key fits what
 * is on screen and otherwise counts as loading, so tests that change language or opponent must
 * store matching keys. The builders are called again after each change to read the new state.
 */
#include "shell/builders/champion_matchups.h"

#include "champions_test_model.h"
#include "settings/app_settings.h"
#include "shell/builders/champion_synergies.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using L10n::Key;
using Seam = model::test::ChampionPageSeam;
namespace tabs = model::championTabs;
using Column = model::MatchupTableSort::Column;

std::string matchupsEn(Key key) { return L10n::text(key, Lang::en).toStdString(); }

// Stores 0.99 for each opponent on purpose: rates must be worked out from wins and games, and a
// builder that used the stored one would make all opponents tie.
league::Counter counter(std::int64_t id, const char* name, std::int64_t games, std::int64_t wins) {
    return league::Counter{id, QString::fromLatin1(name), games, wins, 0.99};  // the stored rate is not shown
}

// Text, price and icon are optional. Without an icon address the icon stays as it was made, and a
// missing price stays unknown instead of becoming 0.
gamedata::Described described(const char* name, const char* text = "", std::optional<int> price = std::nullopt,
                              const char* icon = nullptr) {
    gamedata::Described d;
    d.name = QString::fromUtf8(name);
    d.text = QString::fromLatin1(text);
    if (icon) d.icon = QUrl(QString::fromLatin1(icon));
    d.price = price;
    return d;
}

// A build with runes, core item, boots, spells and skill order filled in, so the golden guide
// shows each part. Tests that need a gap take a copy and clear a field.
model::BuildDisplay againstBuild() {
    model::BuildDisplay b;
    b.keystone = described("Electrocute", "Burst.");
    b.primaryRunes = {described("Taste of Blood")};
    b.secondaryRunes = {described("Transcendence")};
    b.core = {described("Luden's", "", 2900, "https://cdn.test/item/6655.png")};
    b.boots = described("Sorcerer's Shoes", "", 1100);
    b.spells = {described("Flash")};
    b.skillMax = {QStringLiteral("Q"), QStringLiteral("W"), QStringLiteral("E")};
    b.games = 1500;
    return b;
}

class ChampionMatchups : public ::testing::Test {
protected:
    // Leaves the page with Ahri loaded and chosen, the matchups tab open and a build stored under
    // buildKey. tab() reads the loaded detail without checking it, so this must come first.
    ChampionMatchups() {
        gamedata::ChampionDetail d;
        d.id = static_cast<int>(test::ahri);
        d.name = QStringLiteral("Ahri");
        model::ChampionPageData data{test::ahri, Lang::en, d, {}, QString()};
        Seam::loaded(m.page()).set(data);
        Seam::chosen(m.page()).set(test::ahri);
        Seam::tab(m.page()).set(tabs::matchups);
        build.position = QStringLiteral("mid");
        // The two lists become one table. Their rates are 660/1200 = 55%, 200/400 = 50% and 18/30
        // = 60%. Akali, with 29 games, falls just short of the 30 a row needs, while id 777 has
        // exactly enough.
        build.counters = {counter(test::zed, "Zed", 1200, 660), counter(test::akali, "Akali", 29, 20)};
        build.easyMatchups = {counter(test::ashe, "Ashe", 400, 200), counter(777, "Unknown", 30, 18)};
        Seam::built(m.page()).set(model::ChampionPage::KeyedBuild{buildKey, std::pair{build, model::BuildDisplay{}}});
    }
    view::ChampionMatchups tab() { return championMatchups(m.model(), *m.page().loaded()->detail, build); }
    // Without a matchup the key is stored with no value, which stands for a failed load. With one,
    // the build against the opponent may still be missing.
    void guide(const QString& key, std::optional<opgg::Matchup> matchup, std::optional<model::BuildDisplay> against) {
        model::ChampionPage::KeyedGuide stored{key, std::nullopt};
        if (matchup) stored.value = std::pair{*matchup, against};
        Seam::guide(m.page()).set(stored);
    }
    std::vector<std::int64_t> rowIds() {
        std::vector<std::int64_t> ids;
        for (const auto& row : tab().rows) ids.push_back(row.champion.id);
        return ids;
    }

    // Champion, position and language, in that order. A guide's key adds the opponent's id at the
    // end.
    const QString buildKey = QStringLiteral("103@mid@en");
    league::Build build;
    test::ChampionsModel m;
};

TEST_F(ChampionMatchups, ByGamesWithTheFilledGuideGolden) {
    opgg::Matchup matchup;
    // Advantage and solo kill go to opposite sides, so a guide that mixed them up would not fit
    // the golden file.
    matchup.advantage = opgg::Matchup::Side::them;
    matchup.soloKill = opgg::Matchup::Side::me;
    matchup.playStyle = QStringLiteral("even");
    matchup.tip = QStringLiteral("Dodge the shuriken.");
    guide(buildKey + QStringLiteral("@238"), matchup, againstBuild());
    EXPECT_EQ(json::encodeText(tab()), test::compactGolden(QStringLiteral("champion_matchups_by_games.json")));
}

TEST_F(ChampionMatchups, SortHeadsAndOrder) {
    // The flag is true for falling order, shown as ↓, and just the sorted column has an arrow. By
    // rate the order is 60%, 55%, 50%.
    Seam::matchupSort(m.page()).set({Column::winRate, true});
    view::ChampionMatchups t = tab();
    EXPECT_EQ(t.heads[0].title, "Win rate ↓");
    EXPECT_TRUE(t.heads[0].sorted);
    EXPECT_EQ(t.heads[1].title, "Games");
    EXPECT_EQ(rowIds(), (std::vector<std::int64_t>{777, test::zed, test::ashe}));

    // Rising games give 30, 400, 1200, so 777 comes first here as well, but Zed and Ashe change
    // places.
    Seam::matchupSort(m.page()).set({Column::games, false});
    t = tab();
    EXPECT_EQ(t.heads[0].title, "Win rate");
    EXPECT_EQ(t.heads[1].title, "Games ↑");
    EXPECT_EQ(rowIds(), (std::vector<std::int64_t>{777, test::ashe, test::zed}));
}

TEST_F(ChampionMatchups, ChosenOpponentAndGuideStates) {
    struct Case {
        const char* name;
        std::optional<QString> key;
        bool withValue;
        bool loading;
        std::optional<std::string> failed;
    };
    // No opponent has been chosen, and the guide is about Zed. The second case has a full value
    // under another opponent's key: it must show as loading, not as Zed's facts.
    const std::vector<Case> cases{
        {"nothing stored", std::nullopt, false, true, std::nullopt},
        {"stored for another opponent", buildKey + QStringLiteral("@84"), true, true, std::nullopt},
        {"failed for this opponent", buildKey + QStringLiteral("@238"), false, false, matchupsEn(Key::opggLoadFailed)},
    };
    for (const Case& c : cases) {
        if (c.key)
            guide(*c.key, c.withValue ? std::optional(opgg::Matchup{}) : std::nullopt, std::nullopt);
        else
            Seam::guide(m.page()).set(std::nullopt);
        const view::ChampionMatchups t = tab();
        ASSERT_TRUE(t.guide) << c.name;
        EXPECT_EQ(t.guide->title, "Matchup vs Zed") << c.name;
        EXPECT_EQ(bool(t.guide->loading), c.loading) << c.name;
        EXPECT_EQ(t.guide->failed, c.failed) << c.name;
        EXPECT_TRUE(t.guide->facts.empty() && t.guide->parts.empty()) << c.name;
        EXPECT_FALSE(t.guide->partsTitle || t.guide->tip) << c.name;
    }

    // A chosen opponent under 30 games lights no row but keeps its guide.
    Seam::opponent(m.page()).set(test::akali);
    view::ChampionMatchups t = tab();
    for (const auto& row : t.rows) EXPECT_FALSE(row.on);
    ASSERT_TRUE(t.guide);
    EXPECT_EQ(t.guide->champion.id, test::akali);

    // An id in neither list leaves nothing to build a guide from, so there is no guide at all, not
    // even a loading one.
    Seam::opponent(m.page()).set(4242);
    t = tab();
    for (const auto& row : t.rows) EXPECT_FALSE(row.on);
    EXPECT_FALSE(t.guide) << "an opponent no list holds";
}

TEST_F(ChampionMatchups, GuideTipAndFactsByLanguageAndStyle) {
    m.settings().setLang(Lang::hu);
    // The language is part of the loaded data and of both keys, so changing the setting alone is
    // not enough: the data, the build and the guide are each stored again for Hungarian.
    auto data = *m.page().loaded();
    data.lang = Lang::hu;
    Seam::loaded(m.page()).set(data);
    const QString key = QStringLiteral("103@mid@hu");
    Seam::built(m.page()).set(model::ChampionPage::KeyedBuild{key, std::pair{build, model::BuildDisplay{}}});
    opgg::Matchup matchup;
    matchup.tip = QStringLiteral("Dodge.");
    // The unknown style is shown with each word capitalised, unlike a style the app can translate.
    matchup.playStyle = QStringLiteral("roaming hard");
    model::BuildDisplay noBoots = againstBuild();
    noBoots.boots.reset();
    guide(key + QStringLiteral("@238"), matchup, noBoots);
    const view::ChampionMatchups t = tab();
    ASSERT_TRUE(t.guide);
    EXPECT_EQ(t.guide->tip, "Dodge.");
    // The tip stays in English on a Hungarian page, so it is tagged EN and its help says why.
    EXPECT_EQ(t.guide->tipTag, "EN");
    EXPECT_EQ(t.guide->tipHelp, "Az OP.GG ezt csak angolul adja meg");
    ASSERT_EQ(t.guide->facts.size(), 3u);
    // The matchup names no side for the advantage, and that reads as even.
    EXPECT_EQ(t.guide->facts[0].value, L10n::text(Key::sideEven, Lang::hu).toStdString());
    EXPECT_EQ(t.guide->facts[2].value, "Roaming Hard");
    EXPECT_EQ(t.guide->parts.size(), 3u) << "runes, core items and spells without boots";
    EXPECT_EQ(t.title, "Matchupok · Mid");
    // Hungarian groups digits with a non-breaking space. The escape takes exactly four hex digits,
    // so the 200 after it stays part of the number.
    EXPECT_EQ(t.rows.at(0).games, "1\u00A0200");
}

TEST_F(ChampionMatchups, ZeroGamesRateIsZeroAndMuted) {
    // Dividing 0 wins by 0 games would give NaN, so the guide must catch that case and show a
    // plain zero rate.
    const view::ChampionMatchups::Guide g = matchupGuide(m.model(), *m.page().loaded()->detail, test::zed, 0, 0);
    EXPECT_EQ(g.rate, "0.0%");
    EXPECT_EQ(g.tone, "muted");
}

TEST(ChampionSynergies, PartnerLanesRowsAndStates) {
    test::ChampionsModel m;
    // Gives Ahri figures in support, the lane the tab is built for, so that lane is left out of
    // the partner lanes.
    model::test::setLanes(m.model(), {{QStringLiteral("support"), {test::metaRow("Ahri", 2, 4, 0.5, 0.1, 0.1, 5000, 4)}}});
    gamedata::ChampionDetail d;
    d.id = static_cast<int>(test::ahri);
    d.name = QStringLiteral("Ahri");
    Seam::loaded(m.page()).set(model::ChampionPageData{test::ahri, Lang::en, d, {}, QString()});
    Seam::chosen(m.page()).set(test::ahri);
    Seam::tab(m.page()).set(tabs::synergies);
    const auto tab = [&] { return championSynergies(m.model(), d, QStringLiteral("support")); };

    view::ChampionSynergies t = tab();
    std::vector<std::string> lanes;
    for (const auto& lane : t.lanes) lanes.push_back(lane.key);
    EXPECT_EQ(lanes, (std::vector<std::string>{"adc", "top", "jungle", "mid"}));
    EXPECT_EQ(t.lane, "adc");
    EXPECT_EQ(t.caption, "Ahri · Support");
    EXPECT_TRUE(t.loading);

    // The key holds the champion, her lane, the partner's lane and the language. It fits the
    // default partner lane, so an empty value now means a failed load instead of loading.
    const QString key = QStringLiteral("103@support@adc@en");
    Seam::partners(m.page()).set(model::ChampionPage::KeyedSynergies{key, std::nullopt});
    t = tab();
    EXPECT_FALSE(t.loading);
    EXPECT_EQ(t.failed, matchupsEn(Key::opggLoadFailed));

    // The three rows cover tier 0, tier 3 and no tier. Ashe wins 60%, but over 19 games, so the
    // row is marked as few and muted. Id 555 is not in the game data, so its name comes from the
    // row and it has no icon.
    const std::vector<league::Synergy> rows{{test::ashe, QStringLiteral("Ashe"), QStringLiteral("adc"), 0.6, 19, 0},
                                            {555, QStringLiteral("Somebody"), QStringLiteral("adc"), 0.52, 12345, 3},
                                            {test::zed, QStringLiteral("Zed"), QStringLiteral("adc"), 0.5, 2000, std::nullopt}};
    Seam::partners(m.page()).set(model::ChampionPage::KeyedSynergies{key, rows});
    t = tab();
    EXPECT_FALSE(t.loading || t.failed);
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0].games, "19 games · few games");
    EXPECT_TRUE(t.rows[0].few);
    EXPECT_EQ(t.rows[0].tone, "muted");
    EXPECT_EQ(t.rows[0].tierText, "OP");
    EXPECT_EQ(t.rows[1].champion.name, "Somebody") << "OP.GG's name for an unknown id";
    EXPECT_FALSE(t.rows[1].champion.icon);
    EXPECT_EQ(t.rows[1].tierText, "T3");
    EXPECT_FALSE(t.rows[2].tier || t.rows[2].tierText);

    // The stored rows stay under the adc key, which no longer fits, so they must disappear rather
    // than show as mid partners.
    Seam::partner(m.page()).set(QStringLiteral("mid"));
    t = tab();
    EXPECT_EQ(t.lane, "mid");
    EXPECT_TRUE(t.loading) << "rows of another partner lane";
    EXPECT_TRUE(t.rows.empty());
}

}  // namespace
}  // namespace tovlin::shell
