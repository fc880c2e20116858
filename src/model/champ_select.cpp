// The current match and its replacement, and the draft search.
#include "model/champ_select.h"

#include <utility>

namespace tovlin::model {

ChampSelect::ChampSelect(Services services, ChampSelectReads& reads, QObject* parent)
    : QObject(parent), m_services(services), m_reads(reads) {
    // Set from the start, because match() and edit() dereference the pointer without a check.
    m_match.set(std::make_shared<Match>(&m_services.hub));
}

// Tasks can share ownership of the match, so dropping this pointer alone might not end it.
ChampSelect::~ChampSelect() { m_match.get()->cancelAll(); }

void ChampSelect::replaceMatch() {
    Match& old = edit();
    // The old match is ended before the new one is set, since the reference does not keep it alive
    // once the pointer is replaced.
    old.resetPlayers();
    old.cancelAll();
    m_match.set(std::make_shared<Match>(&m_services.hub));
    m_draftSearch.set({});
}

void ChampSelect::setDraftSearch(bool ban, const QString& text) {
    const QString key = ban ? QStringLiteral("ban") : QStringLiteral("pick");
    m_draftSearch.mutate([&](std::map<QString, QString>& search) { search[key] = text; });
}

void ChampSelect::stagePreview(const std::function<void(Match&)>& stage) {
    if (m_reads.preview()) stage(edit());
}

}  // namespace tovlin::model
