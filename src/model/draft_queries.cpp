/*
 * Scans the nested action groups of a champion select for bans, stopping at the first match. An
 * empty session, or one with only empty groups, answers false to both questions.
 */
#include "model/draft_queries.h"

#include <algorithm>

namespace tovlin::model {

bool banInProgress(const std::vector<std::vector<client::ChampSelectSnapshot::Action>>& actions) {
    return std::any_of(actions.begin(), actions.end(), [](const auto& group) {
        return std::any_of(group.begin(), group.end(), [](const auto& a) { return a.isBan() && a.inProgress(); });
    });
}

// Stays true after the last ban is done, when banInProgress is already false.
bool hasBanActions(const std::vector<std::vector<client::ChampSelectSnapshot::Action>>& actions) {
    return std::any_of(actions.begin(), actions.end(), [](const auto& group) {
        return std::any_of(group.begin(), group.end(), [](const auto& a) { return a.isBan(); });
    });
}

}  // namespace tovlin::model
