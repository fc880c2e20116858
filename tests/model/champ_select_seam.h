// Test-only access to champion select's private state: the current match to arrange, as no
// operation sets its fields one by one, and whether the ongoing row's write runs. Never used
// outside tests.
#pragma once

#include "model/champ_select.h"
#include "model/tovlin_model.h"

#include <memory>

namespace tovlin::model::test {

struct ChampSelectSeam {
    using C = ChampSelect;
    static Match& match(C& c) { return c.edit(); }
    static const std::shared_ptr<Match>& held(C& c) { return c.held(); }
    static auto& observed(C& c) { return c.m_match; }
    static bool ongoingWriting(const C& c) { return c.m_ongoingWriting; }
};

// The model's current match, to arrange, and its holder.
inline Match& editMatch(TovlinModel& model) { return ChampSelectSeam::match(model.champSelect()); }
inline std::shared_ptr<Match> heldMatch(TovlinModel& model) { return ChampSelectSeam::held(model.champSelect()); }

}  // namespace tovlin::model::test
