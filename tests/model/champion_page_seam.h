// Test-only access to the champion page's private state: arranges a cached load or a choice
// that no operation makes directly, and watches a value change. Never used outside tests.
#pragma once

#include "model/champion_page.h"

namespace tovlin::model::test {

struct ChampionPageSeam {
    using P = ChampionPage;
    static auto& chosen(P& p) { return p.m_chosen; }
    static auto& browse(P& p) { return p.m_browse; }
    static auto& tab(P& p) { return p.m_tab; }
    static auto& role(P& p) { return p.m_role; }
    static auto& opponent(P& p) { return p.m_opponent; }
    static auto& matchupSort(P& p) { return p.m_matchupSort; }
    static auto& guideTable(P& p) { return p.m_guideTable; }
    static auto& records(P& p) { return p.m_records; }
    static auto& partner(P& p) { return p.m_partner; }
    static auto& partners(P& p) { return p.m_partners; }
    static auto& augmentRanks(P& p) { return p.m_augmentRanks; }
    static auto& itemChanges(P& p) { return p.m_itemChanges; }
    static auto& aram(P& p) { return p.m_aram; }
    static auto& skinShown(P& p) { return p.m_skinShown; }
    static auto& skin(P& p) { return p.m_skin; }
    static auto& inventory(P& p) { return p.m_inventory; }
    static auto& search(P& p) { return p.m_search; }
    static auto& loaded(P& p) { return p.m_loaded; }
    static auto& ask(P& p) { return p.m_ask; }
    static auto& failedAsk(P& p) { return p.m_failedAsk; }
    static auto& buildDetail(P& p) { return p.m_buildDetail; }
    static auto& buildKept(P& p) { return p.m_buildKept; }
    static auto& built(P& p) { return p.m_built; }
    static auto& reads(P& p) { return p.m_reads; }
    static auto& guide(P& p) { return p.m_guide; }
};

}  // namespace tovlin::model::test
