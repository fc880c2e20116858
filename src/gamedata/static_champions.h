// The program's own table of champion traits, read by the team hints.
#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace tovlin::gamedata::StaticChampions {

struct Entry {
    QStringList roles;         // upper-case class tags, alphabetical
    bool ranged = false;
    bool magic = false;        // magic damage
    std::vector<int> ratings;  // five ratings 1 to 3 (0 unrated); [2] is crowd control
    friend bool operator==(const Entry&, const Entry&) = default;
};

// Champion id to entry; built once on first use.
[[nodiscard]] const std::map<int, Entry>& table();

// The low crowd-control test of a team: at least four rated champions and a sum of crowd-
// control ratings of at most their count plus one.
[[nodiscard]] bool ratings(const std::vector<int>& ids);

}  // namespace tovlin::gamedata::StaticChampions
