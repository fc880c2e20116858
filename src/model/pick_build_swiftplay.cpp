// Swiftplay lobby slots: whether their builds may be written, the write of rune pages and
// slots, and the slots' read-outs.
#include "model/pick_build.h"

#include "client/applier.h"
#include "client/lobby_requests.h"
#include "foundation/log.h"
#include "model/failure_texts.h"
#include "model/lobby_plan.h"
#include "model/phase_groups.h"
#include "settings/app_settings.h"

#include <QPointer>

namespace tovlin::model {

namespace {

// Builds and failures are both looked up by this key, so a skin or rune change in a slot leaves it
// matching, while a new champion or position does not.
QString slotKey(const client::Lobby::Slot& slot) { return pickKey(slot.championId, slot.positionPreference); }

// Keeps the order of the slots, so comparing two lists also catches slots that swapped places or a
// different number of them.
std::vector<QString> keysOf(const std::vector<client::Lobby::Slot>& slots) {
    std::vector<QString> keys;
    keys.reserve(slots.size());
    for (const auto& slot : slots) keys.push_back(slotKey(slot));
    return keys;
}

QString flag(bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace

// Every slot with a champion must have settled, as loaded or as failed, and at least one must have
// loaded. One loaded and one failed gives true, one loaded and one pending gives false, and two
// failed give false.
bool PickBuild::swiftplayApplyReady() const {
    const Match& m = current();
    bool anyBuild = false;
    for (const auto& slot : m.slots.get()) {
        const QString key = slotKey(slot);
        const bool loaded = m.slotBuilds->contains(key);
        if (slot.championId >= 1 && !loaded && !m.slotFailed->contains(key)) return false;
        anyBuild = anyBuild || loaded;
    }
    return anyBuild;
}

std::optional<BuildDisplay> PickBuild::slotBuildDisplay(const client::Lobby::Slot& slot) const {
    const auto found = current().slotBuilds->find(slotKey(slot));
    if (found == current().slotBuilds->end()) return std::nullopt;
    return BuildDisplay::compose(found->second, slot.championId, gameData(), m_services.settings.flashKey(), m_services.settings.lang(), {});
}

// Loaded builds are not looked at here, so this is for slots where slotBuildDisplay gives nothing.
L10n::Key PickBuild::slotStatusKey(const client::Lobby::Slot& slot) const {
    if (slot.championId == 0) return L10n::Key::slotNoChampion;
    if (current().slotFailed->contains(slotKey(slot))) return L10n::Key::noData;
    return L10n::Key::fetching;
}

// For runs that stop before the slots are written. With no page written the planned state stands;
// from one page on, the player has to hear that only the pages got through, even if the plan was
// idle.
ApplyState PickBuild::swiftplayApplyMessage(const ApplyState& planned, int pagesWritten) const {
    if (pagesWritten == 0) return planned;
    return ApplyState::failedWith(L10n::text(L10n::Key::swiftplayPagesOnly, m_services.settings.lang()));
}

QCoro::Task<> PickBuild::applySwiftplay() {
    const QPointer<PickBuild> alive(this);
    // Holding the match keeps its builds and flags valid across the awaits, even if another match
    // becomes current.
    const std::shared_ptr<Match> m = match();
    if (m->applyRunning || m_reads.phase() != phases::lobby || !m_reads.hasSlots() || !swiftplayApplyReady()) co_return;
    if ((!m_services.settings.swiftRunes() && !m_services.settings.swiftSpells()) || !m_services.client) co_return;
    // A copy, so the run keeps its client whatever happens to the services' optional while it is
    // suspended.
    const client::LCUClient client = *m_services.client;
    const client::Applier applier{client};
    // The keys as shown when the run starts; the client's own slots must still equal them before
    // anything is written.
    const std::vector<QString> shownKeys = keysOf(m->slots.get());
    // Set with no await since the check above, so a second call cannot slip in between.
    m->applyRunning = true;
    m->slotApply.set(ApplyState::of(ApplyState::Kind::applying));
    // The flag is cleared on the match that started the run, but the outcome shows only while that
    // match is still current.
    const auto finish = [this, m](const ApplyState& outcome) {
        m->applyRunning = false;
        if (match() == m) m->slotApply.set(outcome);
    };
    // Returns a copy, so a build in use across an await does not depend on the map staying
    // unchanged.
    const auto buildOf = [m](const client::Lobby::Slot& slot) -> std::optional<league::Build> {
        const auto found = m->slotBuilds->find(slotKey(slot));
        if (found == m->slotBuilds->end()) return std::nullopt;
        return found->second;
    };
    const ApplyState idle = ApplyState::of(ApplyState::Kind::idle);
    const Lang lang = m_services.settings.lang();

    int attempted = 0;
    int written = 0;
    try {
        const auto first = co_await client::LobbyRequests::playerSlots(client);
        // The model can be destroyed during any await, so this check comes before each later use
        // of its members, including through finish.
        if (!alive) co_return;
        const bool on = co_await swiftplayStillOn(client, QStringLiteral("nothing written"));
        if (!alive) co_return;
        if (!on) {
            finish(idle);
            co_return;
        }
        if (keysOf(first) != shownKeys) {
            log(QStringLiteral("swiftplay apply: a slot changed in the client, nothing written"));
            finish(ApplyState::failedWith(L10n::text(L10n::Key::swiftplayChanged, lang)));
            co_return;
        }
        // The switches and flash key are read once, so the pages and the slots of one run follow
        // the same settings.
        const bool runes = m_services.settings.swiftRunes();
        const bool spells = m_services.settings.swiftSpells();
        const client::FlashKey flashKey = m_services.settings.flashKey();
        if (runes) {
            for (const auto& slot : first) {
                const auto build = buildOf(slot);
                if (!build) continue;
                // The first page is covered by the check made before the loop; each later one asks
                // again, because the previous write took time.
                if (attempted > 0) {
                    const bool still = co_await swiftplayStillOn(client, QStringLiteral("the next page not written"));
                    if (!alive) co_return;
                    if (!still) {
                        finish(swiftplayApplyMessage(idle, written));
                        co_return;
                    }
                }
                ++attempted;
                bool taken = false;
                // Caught per page, so one failed write does not keep the remaining slots from
                // getting theirs.
                try {
                    taken = co_await applier.applyQuickPlayRunes(slot.championId, build->perkIds, build->primaryStyleId,
                                                                 build->subStyleId);
                } catch (const std::exception&) {
                    taken = false;  // counts as a page not taken
                }
                if (!alive) co_return;
                if (taken) ++written;
            }
        }
        // Asked with runes off too; then no page was written and the outcome is plain idle.
        const bool still = co_await swiftplayStillOn(client, QStringLiteral("the slots not written"));
        if (!alive) co_return;
        if (!still) {
            finish(swiftplayApplyMessage(idle, written));
            co_return;
        }
        const auto second = co_await client::LobbyRequests::playerSlots(client);
        if (!alive) co_return;
        // Builds are picked by key, so a changed slot would get runes or spells other than those
        // its page was written for.
        if (keysOf(second) != keysOf(first)) {
            log(QStringLiteral("swiftplay apply: a slot changed in the client during the pages, the slots not written"));
            finish(swiftplayApplyMessage(ApplyState::failedWith(L10n::text(L10n::Key::swiftplayChanged, lang)), written));
            co_return;
        }
        // From the second read, so that what the player changed meanwhile (a skin) is kept.
        std::vector<client::Lobby::Slot> out;
        out.reserve(second.size());
        int withBuild = 0;
        for (const auto& slot : second) {
            // A slot without a build is passed on with an empty one, so the list sent has as many
            // slots as were read, in the same order.
            const auto build = buildOf(slot);
            if (build) ++withBuild;
            out.push_back(slot.withSpellsAndPerks(build, runes, spells, flashKey));
        }
        co_await applier.setPlayerSlots(std::move(out));
        if (!alive) co_return;
        // The slots are written by now, so this reports only the missing pages: 2 attempted and 1
        // written puts 1 in the text. With runes off both counts are 0 and the run counts as
        // applied.
        if (written < attempted)
            finish(ApplyState::failedWith(L10n::text(L10n::Key::swiftplayPagePartial, lang, {attempted - written})));
        else finish(ApplyState::of(ApplyState::Kind::applied));
        log(QStringLiteral("swiftplay applied runes=") + flag(runes) + QStringLiteral(" spells=") + flag(spells) +
            QStringLiteral(" builds=") + QString::number(withBuild) + QStringLiteral(" pages=") + QString::number(written));
    } catch (const Gone&) {
        co_return;
    } catch (const std::exception& error) {
        if (!alive) co_return;
        logFailure(QStringLiteral("swiftplay apply"), statusOrFailureText(error));
        finish(ApplyState::failedWith(L10n::text(L10n::Key::applyFailed, lang)));
    }
}

}  // namespace tovlin::model
