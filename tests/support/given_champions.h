// Static game data naming a chosen set of champions, given to a model as if it had loaded it.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::model::test {

struct GivenChampion {
    std::int64_t id = 0;
    const char* alias = "";
    const char* name = nullptr;  // the alias when null
    QStringList tags = {};
};

struct GivenData {
    std::optional<QString> version = QStringLiteral("16.16.1");  // null: the version stays
    // Online and just tried, so no load of the static data starts while the test runs.
    bool fresh = false;
    // Only the given champions (the model's others dropped), with the by-name index filled.
    bool only = false;
};

// The model's game data with `champions` added (alias, name and English name from Latin-1).
void giveChampions(TovlinModel& model, const std::vector<GivenChampion>& champions, const GivenData& how = {});

}  // namespace tovlin::model::test
