/*
 * Sets the state of a test model piece by piece and checks the view that the champion page's
 * builders make of it. The fixture's load() puts in the page data and the chosen champion
 * together, built() stores a build under a champion@lane@language key, and page() builds the view
 * anew from the current state. A test therefore changes one piece and calls page() again. Data in
 * another language, or a build under another key, counts as not loaded. The last tests call the
 * overview functions directly, without the fixture.
 */
#include "shell/builders/champion_page_view.h"

#include "champions_test_model.h"
#include "settings/app_settings.h"
#include "shell/builders/champion_overview.h"
#include "shell/builders/champions_page.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using L10n::Key;
using Seam = model::test::ChampionPageSeam;
namespace tabs = model::championTabs;

// Labels looked up here follow a change of wording, so such a change breaks no check that uses
// them; the checks with literal text do pin the wording.
std::string pageEn(Key key) { return L10n::text(key, Lang::en).toStdString(); }

// The texts are read as Latin-1, so a name with characters outside it can't be passed here. Icon
// and clip stay empty unless the caller sets them.
gamedata::ChampionDetail::Ability pageTestAbility(const char* key, const char* name, const char* text,
                                                  std::vector<double> cooldowns, std::vector<int> costs,
                                                  std::vector<int> ranges) {
    gamedata::ChampionDetail::Ability a;
    a.key = QString::fromLatin1(key);
    a.name = QString::fromLatin1(name);
    a.text = QString::fromLatin1(text);
    a.cooldowns = std::move(cooldowns);
    a.costs = std::move(costs);
    a.ranges = std::move(ranges);
    return a;
}

// The two abilities differ in shape: Q has five cooldowns and costs, one range, an icon and a
// clip, while R has no cooldown or cost and two ranges. The golden file is made from these values,
// and other tests expect difficulty 5 to read as medium, so a change here reaches beyond one test.
gamedata::ChampionDetail pageAhriDetail() {
    gamedata::ChampionDetail d;
    d.id = static_cast<int>(test::ahri);
    d.name = QStringLiteral("Ahri");
    d.title = QStringLiteral("the Nine-Tailed Fox");
    d.lore = QStringLiteral("A fox of Ionia.");
    d.roles = {QStringLiteral("Mage"), QStringLiteral("Assassin")};
    d.difficulty = 5;
    auto q = pageTestAbility("Q", "Orb of Deception", "Throws an orb.", {7, 6.5, 6, 5.5, 5}, {55, 60, 65, 70, 75}, {970});
    q.icon = QUrl(QStringLiteral("https://ddragon.test/q.png"));
    q.video = QUrl(QStringLiteral("https://video.test/Q.mp4"));
    d.abilities = {q, pageTestAbility("R", "Spirit Rush", "Dashes.", {}, {}, {450, 30000})};
    d.allyTips = {QStringLiteral("Use the orb twice.")};
    d.skins = {{0, QStringLiteral("default"), std::nullopt}};
    return d;
}

class ChampionPageView : public ::testing::Test {
protected:
    // The page data of `detail` in `lang`, and the champion chosen.
    void load(const gamedata::ChampionDetail& detail, Lang lang = Lang::en) {
        // The language is the caller's and isn't copied to the settings, so a test can load data
        // in one language while the page is shown in another.
        model::ChampionPageData data;
        data.id = detail.id;
        data.lang = lang;
        data.detail = detail;
        // One change and a patch label with two numbers: what the patch notes link and the title
        // "Changes · 24.1" need.
        data.changes = {{QStringLiteral("Q damage"), QStringLiteral("40"), QStringLiteral("45"), true}};
        data.patch = QStringLiteral("24.1");
        Seam::loaded(m.page()).set(data);
        Seam::chosen(m.page()).set(detail.id);
    }
    view::ChampionPage page() {
        // Needs load() before it, with a detail present: both optionals are dereferenced
        // unchecked. A test of missing data goes through championsPage instead.
        const auto& data = *m.page().loaded();
        return championPageView(m.model(), *data.detail, data);
    }
    void built(const QString& key, std::optional<league::Build> build) {
        // A key without a value stands for a load that failed for that key. That differs from not
        // calling built() at all, which leaves the page waiting for its build.
        model::ChampionPage::KeyedBuild kept{key, std::nullopt};
        if (build) kept.value = std::pair{*build, model::BuildDisplay{}};
        Seam::built(m.page()).set(kept);
    }
    test::ChampionsModel m;
};

TEST_F(ChampionPageView, RankedAbilitiesTabGolden) {
    load(pageAhriDetail());
    // Compares the whole encoded page, so a new field, another order or a changed text shows up
    // here, and the golden file has to change with it.
    EXPECT_EQ(json::encodeText(page()), test::compactGolden(QStringLiteral("champion_page_ranked.json")));
}

TEST_F(ChampionPageView, PatchNotesLabelWithALinkOpenerAndChanges) {
    load(pageAhriDetail());
    // The link needs an opener, a patch label with two numbers and at least one change. The test
    // removes them one at a time and puts each back before the next. Label and help must come and
    // go together.
    m.model().functions.openLink = nullptr;
    EXPECT_FALSE(page().patchNotes) << "nothing opens links";
    EXPECT_FALSE(page().patchNotesHelp);
    m.model().functions.openLink = [](const QUrl&) {};
    EXPECT_EQ(page().patchNotes, pageEn(Key::patchNotes));
    // The link's help is the article's whole address.
    const std::optional<QUrl> article = m.page().championPatchNotesURL(false);
    // Stops the test if there is no address, since the next line dereferences it.
    ASSERT_TRUE(article);
    EXPECT_EQ(page().patchNotesHelp, article->toString().toStdString());
    EXPECT_NE(page().patchNotesHelp->find("patch-24-1"), std::string::npos) << *page().patchNotesHelp;
    // A copy of the loaded data is edited and set again; load() would bring back its own patch and
    // changes.
    auto data = *m.page().loaded();
    data.patch = QStringLiteral("preseason");
    Seam::loaded(m.page()).set(data);
    EXPECT_FALSE(page().patchNotes) << "a label without two numbers has no article";
    EXPECT_FALSE(page().patchNotesHelp);
    // The valid label returns, so that the empty list of changes is the one ground left for hiding
    // the link.
    data.patch = QStringLiteral("24.1");
    data.changes.clear();
    Seam::loaded(m.page()).set(data);
    EXPECT_FALSE(page().patchNotes) << "no changes, no link";
    EXPECT_FALSE(page().patchNotesHelp);
}

TEST_F(ChampionPageView, RootShowsThePageOnlyForTheShownChampionInTheLanguage) {
    const auto root = [&] { return championsPage(m.model()); };
    // Nothing is chosen or loaded yet, so the page is absent and the line asks for a choice. In
    // the root view the page and the pending line exclude each other.
    view::Champions c = root();
    EXPECT_FALSE(c.page);
    EXPECT_EQ(c.pending, pageEn(Key::champPick));

    load(pageAhriDetail(), Lang::hu);
    c = root();
    EXPECT_FALSE(c.page) << "loaded in Hungarian, shown in English";
    EXPECT_EQ(c.pending, pageEn(Key::champPick));

    load(pageAhriDetail());
    c = root();
    ASSERT_TRUE(c.page);
    EXPECT_FALSE(c.pending);
    // The encoded text is checked as well: an empty optional must leave out its key altogether,
    // not write it with an empty value.
    const std::string text = json::encodeText(c);
    EXPECT_NE(text.find("\"list\":"), std::string::npos);
    EXPECT_EQ(text.find("\"pending\""), std::string::npos);

    // Another champion chosen while Ahri's data are held: the loading line, not Ahri's page;
    // the page's data come from Data Dragon, so the line names no source.
    Seam::chosen(m.page()).set(test::zed);
    c = root();
    EXPECT_FALSE(c.page);
    EXPECT_EQ(c.pending, "Loading this champion…");
    m.settings().setLang(Lang::hu);
    // The held data has to turn Hungarian along with the settings. Otherwise the language mismatch
    // would bring up the line asking for a choice, as above, instead of the loading line.
    Seam::loaded(m.page()).mutate([](std::optional<model::ChampionPageData>& data) { data->lang = Lang::hu; });
    EXPECT_EQ(root().pending, "A hős betöltése…");
    m.settings().setLang(Lang::en);
    // Puts back English data and Ahri as the chosen champion, both altered by the steps above.
    load(pageAhriDetail());

    auto failed = *m.page().loaded();
    // The data has the right champion and language but no detail. The root must notice that before
    // it builds the page, which needs one.
    failed.detail.reset();
    Seam::loaded(m.page()).set(failed);
    Seam::chosen(m.page()).set(test::ahri);
    c = root();
    EXPECT_FALSE(c.page) << "no detail";
    EXPECT_EQ(c.pending, pageEn(Key::champPick));
}

TEST_F(ChampionPageView, AramPageTakesItsStatisticsFromTheAramBuild) {
    model::test::setLanes(m.model(), {});  // in no lane table: ARAM needs none
    load(pageAhriDetail());
    Seam::aram(m.page()).set(true);
    Seam::tab(m.page()).set(tabs::build);
    view::ChampionPage p = page();
    // In ARAM the figures come from the build, so until one is stored there are none, and the page
    // reports loading.
    EXPECT_TRUE(p.stats.empty()) << "no build loaded yet";
    EXPECT_EQ(p.buildLine, pageEn(Key::fetching));
    EXPECT_TRUE(p.buildLoading);

    league::Build build;
    build.position = QStringLiteral("aram");
    // The last number is the rank: 2 among the test model's five champions reads "#2 / 5".
    build.championStats = league::PositionStats{2000, 0.53, 0.12, 0, 0, 2};
    // In ARAM the middle part of the key is aram instead of a lane.
    built(QStringLiteral("103@aram@en"), build);
    p = page();
    EXPECT_EQ(p.mode, "aram");
    EXPECT_TRUE(p.chips.empty());
    EXPECT_FALSE(p.list);
    // The keys are compared as a whole and in order: the ARAM page has the augments tab and
    // neither matchups nor synergies.
    std::vector<std::string> keys;
    for (const auto& tab : p.tabs) keys.push_back(tab.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"abilities", "build", "augments", "skins"}));
    ASSERT_EQ(p.stats.size(), 4u);
    EXPECT_EQ(p.stats[3].value, "#2 / 5") << "the rank among the static data's champions";
    EXPECT_FALSE(p.buildLine);
    EXPECT_FALSE(p.buildLoading);
    EXPECT_TRUE(p.build);

    // Settings, page data and build key must all switch. With the old key the build would count as
    // not loaded and the figures would be empty again. The rank then takes the Hungarian form, "2.
    // / 5".
    m.settings().setLang(Lang::hu);
    load(pageAhriDetail(), Lang::hu);
    built(QStringLiteral("103@aram@hu"), build);
    ASSERT_EQ(page().stats.size(), 4u);
    EXPECT_EQ(page().stats[3].value, "2. / 5");
}

TEST_F(ChampionPageView, ChampionInNoLaneTable) {
    model::test::setLanes(m.model(), {});
    load(pageAhriDetail());
    // These tabs need a lane. Without one there is no build to wait for, so the line says there is
    // none and loading stays off; a page that kept loading here would never finish.
    for (const int tab : {tabs::build, tabs::matchups, tabs::synergies}) {
        Seam::tab(m.page()).set(tab);
        const view::ChampionPage p = page();
        EXPECT_TRUE(p.chips.empty()) << tab;
        EXPECT_TRUE(p.stats.empty()) << tab;
        EXPECT_FALSE(p.list) << tab;
        EXPECT_EQ(p.buildLine, pageEn(Key::champBuildNone)) << tab;
        EXPECT_FALSE(p.buildLoading) << tab;
        EXPECT_FALSE(p.synergies) << tab;
    }
}

TEST_F(ChampionPageView, ChipsFollowTheChosenRole) {
    // The first number after the name gives the tier text: 0 reads "OP" and 3 reads "T3". The rows
    // differ in rank too, 1 in mid and 9 in support, so the figure "9." shows that the chosen
    // role's row was used.
    model::test::setLanes(m.model(), {{QStringLiteral("mid"), {test::metaRow("Ahri", 0, 1, 0.5, 0.1, 0.1, 5000, 1)}},
                                      {QStringLiteral("support"), {test::metaRow("Ahri", 3, 9, 0.5, 0.02, 0.1, 900, 9)}}});
    load(pageAhriDetail());
    Seam::role(m.page()).set(QStringLiteral("support"));
    const view::ChampionPage p = page();
    // The size is asserted first because the next lines index the chips directly.
    ASSERT_EQ(p.chips.size(), 2u);
    EXPECT_EQ(p.chips[0].tierText, "OP");
    EXPECT_FALSE(p.chips[0].on);
    EXPECT_EQ(p.chips[1].title, "Sup");
    EXPECT_EQ(p.chips[1].tierText, "T3");
    EXPECT_TRUE(p.chips[1].on);
    ASSERT_TRUE(p.list);
    EXPECT_EQ(p.list->lane, "support");
    EXPECT_EQ(p.stats.at(3).value, "9.");
}

TEST_F(ChampionPageView, OverviewOnlyOnTheAbilitiesTab) {
    load(pageAhriDetail());
    // 6 is a number without a tab. The overview's lists and the lore text must be empty for it as
    // for the build tab, while the titles, the difficulty and the changes stay.
    for (const int tab : {tabs::build, 6}) {
        Seam::tab(m.page()).set(tab);
        const view::ChampionPage p = page();
        EXPECT_TRUE(p.abilities.empty()) << tab;
        EXPECT_TRUE(p.tips.empty()) << tab;
        EXPECT_EQ(p.lore, "") << tab;
        EXPECT_EQ(p.loreTitle, pageEn(Key::champLore)) << tab;
        EXPECT_EQ(p.difficulty, pageEn(Key::champDiffMedium)) << tab;
        EXPECT_EQ(p.changesTitle, "Changes · 24.1") << tab;
        EXPECT_EQ(p.changes.size(), 1u) << tab;
    }
    // The loop leaves 6 selected, so these two checks are about the unknown tab: its key falls
    // back to the first one, and no other tab's part is filled.
    EXPECT_EQ(page().tab, "abilities") << "an unknown tab reads as the first";
    EXPECT_FALSE(page().build || page().buildLine || page().matchups || page().synergies || page().skins ||
                 page().augments);
}

TEST_F(ChampionPageView, BuildTabStates) {
    load(pageAhriDetail());
    Seam::tab(m.page()).set(tabs::build);
    league::Build build;
    build.position = QStringLiteral("mid");
    struct Case {
        const char* name;
        QString key;
        std::optional<league::Build> build;
        std::optional<std::string> line;
        bool loading, shown;
    };
    // The page's own key is 103@mid@en. A build under another key is ignored and the page still
    // says fetching; the right key without a build reports the failure; the right key with a build
    // shows it and drops the line.
    const std::vector<Case> cases{
        {"loaded for another lane", QStringLiteral("103@top@en"), build, pageEn(Key::fetching), true, false},
        {"failed for this key", QStringLiteral("103@mid@en"), std::nullopt, pageEn(Key::opggLoadFailed), false, false},
        {"loaded for this key", QStringLiteral("103@mid@en"), build, std::nullopt, false, true},
    };
    for (const Case& c : cases) {
        // Replaces what the previous case stored; the champion and the tab stay as set before the
        // loop.
        built(c.key, c.build);
        const view::ChampionPage p = page();
        EXPECT_EQ(p.buildLine, c.line) << c.name;
        EXPECT_EQ(bool(p.buildLoading), c.loading) << c.name;
        EXPECT_EQ(p.build.has_value(), c.shown) << c.name;
    }
}

TEST_F(ChampionPageView, OwnRecordsOnlyOnTheMatchupsTab) {
    load(pageAhriDetail());
    // 4 of 6 games is 66.7%, shown as 67%. With 2 games the rate gives way to "few games".
    // Champion 999 isn't in the static data, so its row stays, named by its number and without an
    // icon.
    Seam::records(m.page()).set(model::ChampionPage::ChampionRecords{test::ahri, {{test::zed, 6, 4, 2.5}, {999, 2, 1, 1}}});
    Seam::tab(m.page()).set(tabs::matchups);
    view::ChampionPage p = page();
    ASSERT_TRUE(p.records);
    EXPECT_EQ(p.records->title, pageEn(Key::recordOpponents));
    ASSERT_EQ(p.records->rows.size(), 2u);
    EXPECT_EQ(p.records->rows[0].champion.name, "Zed");
    EXPECT_EQ(p.records->rows[0].record, "6 games · 67%") << "the rate with no fraction digits";
    EXPECT_EQ(p.records->rows[1].champion.name, "#999");
    EXPECT_FALSE(p.records->rows[1].champion.icon);
    EXPECT_EQ(p.records->rows[1].record, "2 games · few games");

    Seam::tab(m.page()).set(tabs::build);
    EXPECT_FALSE(page().records);
    Seam::tab(m.page()).set(tabs::matchups);
    // The records carry the champion they were read for. Zed's must not appear on Ahri's page,
    // even on the right tab.
    Seam::records(m.page()).set(model::ChampionPage::ChampionRecords{test::zed, {{test::ahri, 6, 4, 2.5}}});
    EXPECT_FALSE(page().records) << "another champion's records";
}

TEST(ChampionOverview, DifficultyWords) {
    // The values sit on the borders: 3 is the last easy one, 4 and 7 enclose medium, and 8 is the
    // first hard one. 0 is treated like a missing value and gives no word.
    const std::vector<std::pair<std::optional<int>, std::optional<std::string>>> cases{
        {std::nullopt, std::nullopt}, {0, std::nullopt}, {3, "Easy"}, {4, "Medium"}, {7, "Medium"}, {8, "Hard"}};
    test::ChampionsModel m;
    for (const auto& [difficulty, word] : cases) {
        gamedata::ChampionDetail detail = pageAhriDetail();
        detail.difficulty = difficulty;
        view::ChampionPage page;
        fillOverview(m.model(), detail, {}, QString(), page);
        EXPECT_EQ(page.difficulty, word) << difficulty.value_or(-1);
        // The help text explains the word, so it may not appear without one.
        EXPECT_EQ(page.difficultyHelp.has_value(), word.has_value());
        EXPECT_FALSE(page.changesTitle) << "no patch, no title";
    }
}

TEST(ChampionOverview, AbilityNumbersAndFactsLineFromTheSameParts) {
    struct Case {
        gamedata::ChampionDetail::Ability ability;
        Lang lang;
        std::vector<AbilityFact> facts;
        std::optional<QString> line;
    };
    // An empty list gives no fact. Neither does a cooldown of zeros or a range of 25000, so E ends
    // with no facts and no line at all, not an empty one. The decimal sign follows the language:
    // 6.5 in English, 6,5 in Hungarian.
    const std::vector<Case> cases{
        {pageTestAbility("Q", "Q", "", {7, 6.5}, {50}, {900}), Lang::en,
         {{QStringLiteral("Cooldown"), QStringLiteral("7/6.5 s")},
          {QStringLiteral("Cost"), QStringLiteral("50")},
          {QStringLiteral("Range"), QStringLiteral("900")}},
         QStringLiteral("Cooldown: 7/6.5 s · Cost: 50 · Range: 900")},
        {pageTestAbility("W", "W", "", {7, 6.5}, {}, {}), Lang::hu,
         {{QStringLiteral("Töltési idő"), QStringLiteral("7/6,5 mp")}}, QStringLiteral("Töltési idő: 7/6,5 mp")},
        {pageTestAbility("E", "E", "", {0, 0}, {}, {25000}), Lang::en, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        // The list and the joined line are checked on the same ability, so they can't drift apart
        // in which facts they keep or how they write them.
        EXPECT_EQ(abilityFacts(c.ability, c.lang), c.facts) << c.ability.key.toStdString();
        EXPECT_EQ(abilityFactsText(c.ability, c.lang), c.line) << c.ability.key.toStdString();
    }
}

// An ability's clip reaches the page only over https; a file on this machine only in a preview,
// whose clips are its fixtures' own.
TEST(ChampionOverview, AClipIsHttpsOrAPreviewsLocalFile) {
    struct Case {
        const char* video;
        bool preview;
        bool shown;
    };
    const QString file = QUrl::fromLocalFile(QStringLiteral("/clips/ability_0103_Q1.mp4")).toString();
    // The table below stores plain pointers into this string, so it must be a named variable that
    // outlives the loop.
    const std::string local = file.toStdString();
    // A preview widens the rule just for local files: plain http is refused there too, and an
    // https clip passes in both modes.
    for (const Case& c : {Case{"https://video.test/Q.mp4", false, true}, Case{"https://video.test/Q.mp4", true, true},
                          Case{local.c_str(), true, true}, Case{local.c_str(), false, false},
                          Case{"http://video.test/Q.mp4", true, false}, Case{"", true, false}}) {
        SCOPED_TRACE(std::string(c.video) + (c.preview ? " preview" : ""));
        gamedata::ChampionDetail::Ability ability = pageTestAbility("Q", "Q", "", {}, {}, {});
        ability.video = QUrl(QString::fromUtf8(c.video));
        const view::ChampionPage::Ability shown = pageAbility(ability, Lang::en, c.preview);
        EXPECT_EQ(shown.video.has_value(), c.shown);
        if (c.shown) {
            // The address must arrive unchanged, so it is compared with the text the case started
            // from.
            EXPECT_EQ(*shown.video, std::string(c.video));
        }
    }
}

}  // namespace
}  // namespace tovlin::shell
