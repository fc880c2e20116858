// Answering a position, pick-order or champion swap on a click, after checking that the
// client still offers exactly that trade.
#include "model/champ_select.h"

#include "client/applier.h"
#include "client/champ_select_requests.h"
#include "foundation/log.h"
#include "model/failure_texts.h"
#include "model/phase_groups.h"

#include <QPointer>

#include <algorithm>

namespace tovlin::model {

// Runs one trade per match at a time: swapping holds the clicked swap from here until a refusal, a
// failure or an answer clears it, and a second click returns early meanwhile. After each wait the
// object and the match are checked again before the match is written.
QCoro::Task<> ChampSelect::actOnSwap(client::Swap swap, client::Swap::Verb verb) {
    const QPointer<ChampSelect> alive(this);
    if (m_reads.phase() != phases::champSelect || !m_services.client) co_return;
    // The shared pointer keeps the match alive across the waits, so the reference stays valid even
    // when m_match is replaced.
    const std::shared_ptr<Match> held = m_match.get();
    Match& m = *held;
    if (m.swapping.get()) co_return;
    const client::LCUClient client = *m_services.client;
    m.swapping.set(swap);
    m.swapFailed.set(false);
    const QString what = client::Swap::word(swap.kind) + QLatin1Char(' ') + client::Swap::word(verb);

    client::ChampSelectSnapshot fresh;
    try {
        fresh = co_await client::ChampSelectRequests::session(client);
    } catch (const std::exception& error) {
        if (!alive || m_match.get() != held) co_return;
        m.swapFailed.set(true);
        logFailure(what, error);
        m.swapping.set(std::nullopt);
        co_return;
    }
    // A new champion select meanwhile: the trade belonged to the old one.
    if (!alive || m_match.get() != held) co_return;

    // A request needs a trade still open to ask for, while the other verbs answer one that a
    // teammate has sent.
    const QString expected = verb == client::Swap::Verb::request ? QStringLiteral("AVAILABLE") : QStringLiteral("RECEIVED");
    const std::vector<client::Swap> offers = fresh.swaps();
    const auto offer = std::find_if(offers.begin(), offers.end(), [&](const client::Swap& s) {
        return s.kind == swap.kind && s.id == swap.id && s.state == expected;
    });
    if (offer == offers.end()) {
        log(what + QStringLiteral(" refused: the client no longer offers it"));
        m.swapping.set(std::nullopt);
        co_return;
    }

    // Kept as text rather than returned from the handler, so success and failure share the log
    // line and the clean-up below.
    std::optional<QString> failure;
    try {
        const client::Applier applier{client};
        co_await applier.answerSwap(offer->kind, offer->id, verb);
    } catch (const std::exception& error) {
        failure = failureText(error);
    }
    if (!alive) co_return;
    log(what + (failure ? QStringLiteral(" failed: ") + *failure : QStringLiteral(" on a click")));
    // The outcome is logged even for a replaced match, but only the current match gets its state
    // written.
    if (m_match.get() != held) co_return;
    if (failure) m.swapFailed.set(true);
    m.swapping.set(std::nullopt);
}

}  // namespace tovlin::model
