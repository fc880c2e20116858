/*
 * Checks how the view for editing a lane's pick list or the ban list is built from the model: what
 * a search finds, which champion Return would add, which rows are dimmed, and when a list is
 * offered at all. The fixture's constructor puts the model into a supported ranked lobby planned
 * for mid. A test then changes settings, search text or profile and builds a fresh view, because a
 * view is a value and does not follow later changes. A lane of nullopt stands for the ban list.
 */
#include "shell/builders/list_editor.h"

#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/lobby_plan_seam.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/static_data_seam.h"
#include "shell/commands/page_commands.h"
#include "shell_test_model.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using L10n::Key;

// Expected texts are looked up by key, so rewording a string in the table does not break the
// checks that use this.
std::string listEditorEn(Key key) { return L10n::text(key, Lang::en).toStdString(); }

const QString listEditorMid = QStringLiteral("mid");

class ListEditor : public ::testing::Test {
protected:
    ListEditor() {
        auto& model = m.model();
        // Two more champions, so a search can find several.
        auto data = std::make_shared<gamedata::GameData>(model.gameData());
        // Both names begin with "Ak", so the search "ak" finds these two in the order 84, 166,
        // which the target checks rely on. The data is a copy of the model's own, so champions
        // such as 103 stay known.
        data->champions[84] = gamedata::GameData::Champion{QStringLiteral("Akali"), QStringLiteral("Akali"),
                                                           QStringLiteral("Akali"), {}, {}};
        data->champions[166] = gamedata::GameData::Champion{QStringLiteral("Akshan"), QStringLiteral("Akshan"),
                                                            QStringLiteral("Akshan"), {}, {}};
        model::test::setGameData(model, data);
        model::test::runningOf(model).set(true);
        model::test::phaseOf(model).set(model::phases::lobby);
        // This has three states: nullopt means the mode is not known, and then no pick list is
        // offered, so false has to be set explicitly.
        m.match().unsupported.set(false);
        m.match().queueMode.set(QStringLiteral("ranked"));
        model::test::LobbyPlanSeam::positions(model.lobbyPlan()).set({listEditorMid});
    }
    // The key is the lane's name for a pick list and "ban" for the ban list.
    void search(const QString& key, const QString& text) {
        m.model().navigation().setListSearch(key, text);
    }
    // Passes no rows, which is enough for checks on the search: finds and target follow the stored
    // settings. Tests of full, moves and removes hand their own rows to listEditor.
    view::Editor editor(const std::optional<QString>& lane = listEditorMid) { return listEditor(m.model(), lane, {}); }
    std::vector<std::int64_t> foundIds(const view::Editor& e) {
        std::vector<std::int64_t> ids;
        for (const auto& row : e.found) ids.push_back(row.id);
        return ids;
    }
    // Replaces the whole profile, so everything but the owned set falls back to its default.
    void owned(std::set<std::int64_t> ids) {
        client::Profile profile;
        profile.owned = std::move(ids);
        model::test::profileOf(m.model()).set(profile);
    }

    test::ShellModel m;
};

TEST_F(ListEditor, BlankSearchFindsNothingAndSaysNothing) {
    // Tab, no-break space and em space count as blank just like the empty text. The no-match
    // message is kept for a search that has content and finds nothing.
    for (const QString& text : {QString(), QStringLiteral(" \t\u00a0\u2003")}) {
        search(listEditorMid, text);
        const view::Editor e = editor();
        EXPECT_TRUE(e.found.empty());
        EXPECT_FALSE(e.target || e.returnHint || e.noMatch);
    }
    search(listEditorMid, QStringLiteral("\n"));  // a line break is no blank
    EXPECT_EQ(editor().noMatch, listEditorEn(Key::noChampionFound));
    search(listEditorMid, QStringLiteral("qqq"));
    EXPECT_EQ(editor().noMatch, listEditorEn(Key::noChampionFound));
}

TEST_F(ListEditor, TargetIsTheFirstAddableFind) {
    search(listEditorMid, QStringLiteral("ak"));
    m.settings().setPickLists({{listEditorMid, {84}}});
    const view::Editor e = editor();
    ASSERT_EQ(foundIds(e), (std::vector<std::int64_t>{84, 166}));
    EXPECT_TRUE(e.found[0].dim);  // already on the list
    EXPECT_FALSE(e.found[0].faint.value_or(false));  // refused, yet drawn in full
    EXPECT_FALSE(e.found[1].dim);
    // 84 matches first but is already listed, so Return passes over it to 166.
    EXPECT_EQ(e.target, 166);
    EXPECT_EQ(e.returnHint, "Return: Akshan");
    EXPECT_TRUE(listCanAdd(m.model(), *e.target, listEditorMid));

    // With both finds listed there is no target, yet noMatch stays unset: it reports a search
    // without finds, not one without addable finds.
    m.settings().setPickLists({{listEditorMid, {84, 166}}});
    const view::Editor taken = editor();
    EXPECT_EQ(taken.found.size(), 2u);
    EXPECT_FALSE(taken.target || taken.returnHint || taken.noMatch);
}

TEST_F(ListEditor, FiveIsFullFourTakesOneMore) {
    search(listEditorMid, QStringLiteral("ak"));
    m.settings().setPickLists({{listEditorMid, {1, 2, 3, 4}}});
    EXPECT_EQ(editor().target, 84);
    // The number of rows passed in matches the stored list here and below, so the view gets one
    // consistent count.
    EXPECT_FALSE(listEditor(m.model(), listEditorMid, std::vector<view::Row>(4)).full);

    m.settings().setPickLists({{listEditorMid, {1, 2, 3, 4, 5}}});
    const view::Editor full = listEditor(m.model(), listEditorMid, std::vector<view::Row>(5));
    EXPECT_EQ(full.full, L10n::text(Key::pickListFull, Lang::en, {5}).toStdString());
    EXPECT_FALSE(full.target);
    for (const auto& row : full.found) EXPECT_TRUE(row.dim);
    // 84 and 166 match the search while 103 and 238 do not: a full list refuses them all the same.
    for (const std::int64_t id : {84, 166, 103, 238}) EXPECT_FALSE(listCanAdd(m.model(), id, listEditorMid)) << id;
    // The ban list has no size limit and never says full.
    m.settings().setBanList({1, 2, 3, 4, 5, 6, 7});
    EXPECT_TRUE(listCanAdd(m.model(), 84, std::nullopt));
    EXPECT_FALSE(listEditor(m.model(), std::nullopt, std::vector<view::Row>(7)).full);
}

TEST_F(ListEditor, OwnershipCountsOnlyWhenKnown) {
    search(listEditorMid, QStringLiteral("ak"));
    owned({166});
    const view::Editor e = editor();
    ASSERT_EQ(e.found.size(), 2u);
    EXPECT_TRUE(e.found[0].dim);
    EXPECT_EQ(e.found[0].caption, listEditorEn(Key::pickUnavailable));
    // A find that is not owned is faint as well as dim, unlike one already on the list, which is
    // dim alone.
    EXPECT_EQ(e.found[0].faint, true);
    EXPECT_FALSE(e.found[1].caption);
    EXPECT_FALSE(e.found[1].faint.value_or(false));
    EXPECT_EQ(e.target, 166);
    // The ban list ignores ownership.
    search(QStringLiteral("ban"), QStringLiteral("ak"));
    const view::Editor ban = editor(std::nullopt);
    EXPECT_EQ(ban.target, 84);
    EXPECT_FALSE(ban.found[0].caption);

    // Unknown ownership must refuse nothing; otherwise each find would look unavailable until a
    // profile with an owned set arrives. So 84 is the target again.
    model::test::profileOf(m.model()).set(client::Profile{});  // owned set unknown
    const view::Editor unknown = editor();
    EXPECT_EQ(unknown.target, 84);
    EXPECT_FALSE(unknown.found[0].caption);
}

TEST_F(ListEditor, MovesAndRemoves) {
    view::Row ahri;
    ahri.id = 103;
    ahri.name = "Ahri";
    const view::Editor pick = listEditor(m.model(), listEditorMid, {ahri});
    ASSERT_EQ(pick.moves.size(), 3u);
    EXPECT_EQ(pick.moves[0].key, "first");
    EXPECT_EQ(pick.moves[1].key, "up");
    EXPECT_EQ(pick.moves[2].key, "down");
    EXPECT_EQ(pick.removes, std::vector<std::string>{"Remove Ahri from your pick list"});
    EXPECT_EQ(pick.placeholder, "Add to your list · Mid…");
    // The same row on the ban list gets one move instead of three, and its remove label names the
    // other list.
    const view::Editor ban = listEditor(m.model(), std::nullopt, {ahri});
    ASSERT_EQ(ban.moves.size(), 1u);
    EXPECT_EQ(ban.moves[0].key, "first");
    EXPECT_EQ(ban.removes, std::vector<std::string>{"Remove Ahri from your ban list"});
}

TEST_F(ListEditor, BanListOfFourHasOneSpare) {
    // The first three bans hold places 1 to 3. The fourth, 166, is the spare: it has no place
    // number, is dimmed and carries the help text.
    m.settings().setBanList({238, 103, 84, 166});
    m.settings().setPickLists({{QStringLiteral("support"), {84}}, {QStringLiteral("top"), {238}}});
    const view::List list = banListSection(m.model());
    ASSERT_EQ(list.rows.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.rows[i].place, i + 1);
        EXPECT_FALSE(list.rows[i].dim);
    }
    EXPECT_FALSE(list.rows[3].place);
    EXPECT_TRUE(list.rows[3].dim);
    EXPECT_EQ(list.rows[3].help, "Akshan · " + listEditorEn(Key::banListSpareHelp));
    EXPECT_EQ(list.spare, listEditorEn(Key::banListSpareHelp)) << "the spare's note alone, for its hint";
    EXPECT_EQ(list.note, listEditorEn(Key::banListHint));
    EXPECT_FALSE(list.empty);
    // Zed is on the top list, but top is no lobby lane (mid, support); Akali's support list is.
    EXPECT_EQ(list.notice, L10n::text(Key::banListOnPickList, Lang::en, {QStringLiteral("Akali")}).toStdString());

    m.settings().setBanList({238, 103, 84});
    EXPECT_FALSE(banListSection(m.model()).spare) << "three bans: no spare";

    m.settings().setBanList({});
    const view::List empty = banListSection(m.model());
    EXPECT_EQ(empty.empty, listEditorEn(Key::banListEmpty));
    EXPECT_EQ(empty.note, listEditorEn(Key::banListHint)) << "the hint stays under an empty list";
    EXPECT_FALSE(empty.notice);
}

TEST_F(ListEditor, OfferedOnlyInTheLobbyPlan) {
    auto& model = m.model();
    EXPECT_TRUE(listOffered(model, std::nullopt));
    EXPECT_TRUE(listOffered(model, listEditorMid));
    EXPECT_TRUE(listOffered(model, QStringLiteral("support")));
    EXPECT_FALSE(listOffered(model, QStringLiteral("top")));  // not a lobby lane
    model.navigation().showPage(view::Page::settings);
    EXPECT_TRUE(listOffered(model, listEditorMid));  // the page shown plays no part
    // A slot in the lobby withdraws the ban list but leaves the pick lists offered.
    m.match().slots.set({client::Lobby::Slot{}});
    EXPECT_FALSE(listOffered(model, std::nullopt));
    EXPECT_TRUE(listOffered(model, listEditorMid));
    m.match().unsupported.set(std::nullopt);
    EXPECT_FALSE(listOffered(model, listEditorMid));
    // Restored first, so that the refusal after it can come from the phase alone.
    m.match().unsupported.set(false);
    model::test::phaseOf(model).set(model::phases::champSelect);
    EXPECT_FALSE(listOffered(model, listEditorMid));
}

TEST_F(ListEditor, KnownChampions) {
    EXPECT_TRUE(dispatch::isKnownChampion(m.model(), 103));
    for (const std::int64_t id : {0, -1, 999}) EXPECT_FALSE(dispatch::isKnownChampion(m.model(), id)) << id;
}

}  // namespace
}  // namespace tovlin::shell
