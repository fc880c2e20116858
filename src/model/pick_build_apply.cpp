// Writing the pick's build into the League client: rune page, summoner spells, item set; the
// answer to full rune pages.
#include "model/pick_build.h"

#include "client/applier.h"
#include "client/champ_select_requests.h"
#include "client/flash_order.h"
#include "foundation/characters.h"
#include "foundation/log.h"
#include "model/failure_texts.h"
#include "model/phase_groups.h"
#include "settings/app_settings.h"

#include <QPointer>

#include <stdexcept>

namespace tovlin::model {

namespace {

// The limit firstCharacters cuts the rune page's name to; the item set gets the full name.
constexpr qsizetype pageNameLength = 25;

QString flag(bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); }

// The spells the client holds now for the local player; none when the player has no seat.
std::optional<std::pair<std::int64_t, std::int64_t>> spellsOf(const client::ChampSelectSnapshot& session) {
    // An unset spell reads as 0, so it differs from a real spell id and leads to a write.
    for (const auto& member : session.myTeam)
        if (member.cellId == session.localPlayerCellId)
            return std::pair{member.spell1Id.value_or(0), member.spell2Id.value_or(0)};
    return std::nullopt;
}

}  // namespace

// Writes runes, spells and the item set in that order, each only if its setting is on, and asks
// before each step whether champion select is still on. With pageWritten the rune step and its
// validity check are skipped, since the page is already in the client. The automatic flag only
// adds a log line.
QCoro::Task<> PickBuild::applyBuild(bool pageWritten, bool automatic) {
    // The object can be destroyed during any wait, so this is tested after each one before a
    // member is touched. The match, build and client are local copies and outlive it.
    const QPointer<PickBuild> alive(this);
    const std::shared_ptr<Match> m = match();
    // One run per match at a time. The flag is set further down with no wait in between, so two
    // calls cannot both get through.
    if (m->applyRunning || m_reads.phase() != phases::champSelect) co_return;
    const auto build = editedMatchBuild();
    const auto pick = m->pick.get();
    if (!build || !pick || !m_services.client) co_return;
    if (pick->championId < 1 || pick->championId > 99999) co_return;
    // All the checks that can end the call quietly come before the state turns to applying, so
    // none of them leaves it stuck there.
    const auto display = pickBuildDisplay();
    if (!display || (!pageWritten && editedRunesInvalid())) co_return;
    const client::LCUClient client = *m_services.client;
    const client::Applier applier{client};

    m->applyRunning = true;
    if (automatic) log(QStringLiteral("auto-apply on the lock-in"));
    m->applyState.set(ApplyState::of(ApplyState::Kind::applying));
    const QString name = client::Applier::titlePrefix + display->champion + QLatin1Char(' ') + build->position;
    const settings::AppSettings& options = m_services.settings;
    const Lang lang = options.lang();

    // The outcome for this match only; a replaced match has its own state.
    const auto report = [this, m, build = *build](const ApplyState& outcome) {
        // Cleared even when the match was replaced, because the flag belongs to the match this run
        // started with. Every outcome reported while the object lives must pass through here, or
        // that match could not be applied again.
        m->applyRunning = false;
        if (match() == m) reportApply(outcome, build);
    };

    try {
        if (options.optRunes() && !pageWritten) {
            const bool on = co_await champSelectStillOn(client);
            if (!alive) co_return;
            if (!on) {
                // Champion select ended during the run: back to idle rather than a failure, with
                // the remaining steps dropped.
                report(ApplyState::of(ApplyState::Kind::idle));
                co_return;
            }
            // A page of another length would be stored by the client as a broken page.
            if (build->perkIds.size() != gamedata::RunePage::slotCount)
                throw std::runtime_error("the rune page does not hold 9 runes");
            const client::Applier::RuneOutcome outcome = co_await applier.applyRunes(*build, firstCharacters(name, pageNameLength));
            if (!alive) co_return;
            if (outcome.kind == client::Applier::RuneOutcome::Kind::pagesFull) {
                // The page's name and id are stored before the state changes, so whoever reacts to
                // pagesFull finds them set; overwriteFullPage writes to that id.
                if (match() == m) {
                    m->pagesFullName.set(outcome.name);
                    m->pagesFullId = outcome.id;
                }
                report(ApplyState::of(ApplyState::Kind::pagesFull));
                // Spells and items wait too; they follow once the player agrees to overwrite a
                // page.
                co_return;
            }
        }
        // The options are held by reference, so a setting changed during the rune step already
        // counts here.
        if (options.optSpells()) {
            const bool on = co_await champSelectStillOn(client);
            if (!alive) co_return;
            if (!on) {
                report(ApplyState::of(ApplyState::Kind::idle));
                co_return;
            }
            if (const auto pair = client::spellsInFlashOrder(build->spellIds, options.flashKey())) {
                // What the client holds now, not what it held when the run began.
                const auto session = co_await client::ChampSelectRequests::session(client);
                if (!alive) co_return;
                // Both the spells and their order are compared: a held pair (4, 14) against a
                // wanted (14, 4) is written, an equal pair is not. A player without a seat
                // compares as different.
                if (spellsOf(session) != pair) {
                    const client::Applier applier{client};
                    co_await applier.setSpells(pair->first, pair->second);
                    if (!alive) co_return;
                }
            }
        }
        // Builds marked fromRiot get no item set.
        if (options.optItems() && !build->fromRiot) {
            const bool on = co_await champSelectStillOn(client);
            if (!alive) co_return;
            if (!on) {
                report(ApplyState::of(ApplyState::Kind::idle));
                co_return;
            }
            co_await applier.writeItemSet(*build, pick->championId, name, L10n::text(L10n::Key::starter, lang),
                                          L10n::text(L10n::Key::items, lang), L10n::text(L10n::Key::boots, lang));
            if (!alive) co_return;
        }
    } catch (const Gone&) {
        co_return;
    } catch (const std::exception& error) {
        // Must come before the report, which uses the object; Gone is caught earlier for the same
        // reason, being a std::exception too.
        if (!alive) co_return;
        logFailure(QStringLiteral("apply"), error);
        report(ApplyState::failedWith(L10n::text(L10n::Key::applyFailed, m_services.settings.lang())));
        co_return;
    }
    report(ApplyState::of(ApplyState::Kind::applied));
    log(QStringLiteral("applied runes=") + flag(m_services.settings.optRunes()) + QStringLiteral(" spells=") +
        flag(m_services.settings.optSpells()) + QStringLiteral(" items=") + flag(m_services.settings.optItems()));
}

// Runs only while the state is pagesFull. It replaces the stored page with the build as edited
// now, then hands the spells and items to applyBuild.
QCoro::Task<> PickBuild::overwriteFullPage() {
    const QPointer<PickBuild> alive(this);
    const std::shared_ptr<Match> m = match();
    if (m_reads.phase() != phases::champSelect || !m->applyState->is(ApplyState::Kind::pagesFull)) co_return;
    const auto build = editedMatchBuild();
    if (!build || !m_services.client) co_return;
    const auto display = pickBuildDisplay();
    if (!display || editedRunesInvalid()) co_return;
    const client::LCUClient client = *m_services.client;
    const client::Applier applier{client};
    m->applyState.set(ApplyState::of(ApplyState::Kind::applying));
    const QString name = client::Applier::titlePrefix + display->champion + QLatin1Char(' ') + build->position;

    // The handlers only note the failure; the state is set once, after the try block.
    std::optional<ApplyState> failure;
    try {
        const bool on = co_await champSelectStillOn(client);
        if (!alive) co_return;
        if (!on) {
            m->applyState.set(ApplyState::of(ApplyState::Kind::idle));
            co_return;
        }
        co_await applier.updateRunePage(*build, firstCharacters(name, pageNameLength), m->pagesFullId);
        if (!alive) co_return;
    } catch (const Gone&) {
        co_return;
    } catch (const client::Applier::PageChanged&) {
        // The page is no longer the one the player was asked about, so they get a text of its own
        // instead of the general failure.
        if (!alive) co_return;
        failure = ApplyState::failedWith(L10n::text(L10n::Key::overwriteChanged, m_services.settings.lang()));
    } catch (const std::exception& error) {
        if (!alive) co_return;
        logFailure(QStringLiteral("overwrite"), error);
        failure = ApplyState::failedWith(L10n::text(L10n::Key::applyFailed, m_services.settings.lang()));
    }
    if (failure) {
        m->applyState.set(*failure);
        co_return;
    }
    // applyBuild works on the current match, so going on after a replacement would write for a
    // match the player never confirmed.
    if (match() != m) co_return;
    co_await applyBuild(true, false);
    if (!alive) co_return;
    // applyBuild can return at its first checks without touching the state, for example when the
    // phase has moved on; this keeps the applying set above from staying.
    if (m->applyState->is(ApplyState::Kind::applying)) m->applyState.set(ApplyState::of(ApplyState::Kind::idle));
}

// Leaving pagesFull also makes a later overwriteFullPage call do nothing.
void PickBuild::cancelPagesFull() { current().applyState.set(ApplyState::of(ApplyState::Kind::declined)); }

}  // namespace tovlin::model
