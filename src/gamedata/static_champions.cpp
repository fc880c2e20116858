/*
 * Keeps a fixed table of champion traits compiled into the program and answers one question about
 * a team from it. The literal rows pass through a small builder into a vector, and the first call
 * of table() moves them into a map keyed by champion id, which later calls share. ratings() looks
 * up a team's ids in that map and judges the team by the third rating alone. Despite its name it
 * returns a yes or no, not the numbers. The remaining traits are only stored here, for readers of
 * table().
 */
#include "gamedata/static_champions.h"

namespace tovlin::gamedata::StaticChampions {

namespace {

// Holds the id beside its entry just until table() splits the two into key and value of the map.
// Entry itself has no id, so code handed an Entry alone cannot tell which champion it describes.
struct Row {
    int id;
    Entry entry;
};

// Class tags, ranged, magic damage, ratings (the third is crowd control).
std::vector<Row> rows() {
    // Takes the traits by position. The two booleans are neighbours of the same type, so a swapped
    // pair still compiles: the order is ranged first, then magic. Row 4, with true and false, is
    // therefore a ranged champion without magic damage.
    const auto e = [](std::initializer_list<const char*> roles, bool ranged, bool magic, std::vector<int> ratings) {
        Entry entry;
        // Tags keep the order in which a row lists them. Nothing sorts them, so the alphabetical
        // order described for Entry rests on each row being written that way, and two entries with
        // the same tags in a different order compare unequal. QLatin1String reads one character
        // per byte, so a tag has to stay within Latin-1.
        for (const char* r : roles) entry.roles.push_back(QLatin1String(r));
        entry.ranged = ranged;
        entry.magic = magic;
        entry.ratings = std::move(ratings);
        return entry;
    };
    // Row 1 reads as the tags BURST, MAGE and SUPPORT, ranged, magic damage and a crowd-control
    // rating of 3; row 30 has a 1 in that place. The ids have gaps (45 is followed by 48), so an
    // id is no index into this list. The code does not depend on the rising order, as the map
    // sorts by id itself. A champion without a row is absent from table() and does not count in
    // ratings(), so a new champion needs a row with an id not yet used.
    return {
        {1, e({"BURST", "MAGE", "SUPPORT"}, true, true, {3, 1, 3, 1, 2})},
        {2, e({"FIGHTER", "TANK", "VANGUARD"}, false, false, {3, 2, 2, 2, 0})},
        {3, e({"MAGE", "TANK"}, false, true, {2, 3, 3, 2, 0})},
        {4, e({"MAGE", "MARKSMAN"}, true, false, {2, 1, 2, 2, 0})},
        {5, e({"FIGHTER", "TANK", "VANGUARD"}, false, false, {3, 2, 2, 2, 0})},
        {6, e({"FIGHTER", "TANK"}, true, false, {3, 2, 2, 2, 0})},
        {7, e({"ASSASSIN", "MAGE"}, true, true, {3, 2, 2, 2, 0})},
        {8, e({"FIGHTER", "MAGE"}, true, true, {3, 2, 1, 2, 0})},
        {9, e({"MAGE", "SUPPORT"}, true, true, {3, 1, 3, 2, 1})},
        {10, e({"MAGE", "MARKSMAN"}, false, true, {3, 2, 1, 2, 0})},
        {11, e({"ASSASSIN", "FIGHTER"}, false, false, {3, 2, 1, 2, 0})},
        {12, e({"SUPPORT", "TANK", "VANGUARD"}, false, true, {1, 3, 3, 1, 2})},
        {13, e({"MAGE"}, true, true, {3, 1, 2, 2, 0})},
        {14, e({"FIGHTER", "TANK", "VANGUARD"}, false, false, {2, 3, 3, 2, 0})},
        {15, e({"MARKSMAN"}, true, false, {3, 1, 1, 2, 0})},
        {16, e({"MAGE", "SUPPORT"}, true, true, {3, 2, 2, 2, 1})},
        {17, e({"MAGE", "MARKSMAN"}, true, true, {3, 1, 2, 2, 0})},
        {18, e({"ASSASSIN", "MARKSMAN"}, true, false, {3, 1, 2, 2, 0})},
        {19, e({"FIGHTER", "TANK", "VANGUARD"}, false, false, {3, 2, 2, 2, 0})},
        {20, e({"MAGE", "TANK", "VANGUARD"}, false, true, {3, 2, 2, 2, 0})},
        {21, e({"MAGE", "MARKSMAN"}, true, false, {3, 1, 1, 2, 0})},
        {22, e({"MARKSMAN", "SUPPORT"}, true, false, {2, 1, 3, 1, 2})},
        {23, e({"ASSASSIN", "FIGHTER"}, false, false, {3, 2, 1, 2, 0})},
        {24, e({"FIGHTER"}, false, false, {3, 2, 2, 2, 0})},
        {25, e({"CATCHER", "MAGE", "SUPPORT"}, true, true, {3, 2, 3, 2, 1})},
        {26, e({"MAGE", "SUPPORT"}, true, true, {3, 2, 2, 2, 1})},
        {27, e({"MAGE", "TANK"}, false, true, {3, 3, 2, 2, 0})},
        {28, e({"ASSASSIN", "MAGE"}, false, true, {3, 1, 1, 2, 0})},
        {29, e({"ASSASSIN", "MARKSMAN"}, true, false, {3, 1, 1, 2, 0})},
        {30, e({"MAGE"}, true, true, {3, 1, 1, 2, 0})},
        {31, e({"MAGE", "TANK"}, false, true, {3, 3, 2, 2, 0})},
        {32, e({"SUPPORT", "TANK", "VANGUARD"}, false, true, {3, 2, 3, 2, 1})},
        {33, e({"TANK", "VANGUARD"}, false, true, {2, 3, 3, 2, 0})},
        {34, e({"MAGE"}, true, true, {3, 2, 3, 2, 0})},
        {35, e({"ASSASSIN"}, false, false, {3, 2, 2, 2, 0})},
        {36, e({"FIGHTER", "TANK"}, false, true, {2, 3, 1, 2, 0})},
        {37, e({"MAGE", "SUPPORT"}, true, true, {3, 1, 2, 2, 1})},
        {38, e({"ASSASSIN", "MAGE"}, false, true, {3, 2, 1, 2, 0})},
        {39, e({"ASSASSIN", "DIVER", "FIGHTER"}, false, false, {3, 2, 2, 2, 0})},
        {40, e({"MAGE", "SUPPORT"}, true, true, {3, 2, 3, 2, 1})},
        {41, e({"FIGHTER"}, false, false, {3, 2, 1, 2, 0})},
        {42, e({"MAGE", "MARKSMAN"}, true, false, {3, 1, 1, 2, 0})},
        {43, e({"MAGE", "SUPPORT"}, true, true, {3, 3, 2, 2, 1})},
        {44, e({"SUPPORT", "TANK"}, false, true, {2, 3, 2, 2, 1})},
        {45, e({"MAGE"}, true, true, {3, 1, 3, 2, 0})},
        {48, e({"FIGHTER", "TANK"}, false, false, {3, 2, 1, 2, 0})},
        {50, e({"MAGE", "SUPPORT"}, true, true, {3, 2, 2, 2, 1})},
        {51, e({"MARKSMAN"}, true, false, {3, 1, 2, 2, 0})},
        {53, e({"SUPPORT", "TANK", "VANGUARD"}, false, true, {2, 3, 3, 2, 1})},
        {54, e({"MAGE", "TANK", "VANGUARD"}, false, true, {3, 3, 3, 2, 0})},
        {55, e({"ASSASSIN", "MAGE"}, false, true, {3, 1, 1, 2, 0})},
        {56, e({"ASSASSIN", "FIGHTER"}, false, false, {3, 2, 2, 2, 0})},
        {57, e({"SUPPORT", "TANK", "VANGUARD"}, false, true, {2, 3, 3, 2, 1})},
        {58, e({"FIGHTER", "TANK", "VANGUARD"}, false, false, {3, 2, 2, 2, 0})},
        {59, e({"FIGHTER", "TANK", "VANGUARD"}, false, false, {2, 3, 2, 2, 0})},
        {60, e({"ASSASSIN", "CATCHER", "MAGE"}, true, true, {3, 2, 2, 2, 0})},
        {61, e({"MAGE", "SUPPORT"}, true, true, {3, 1, 2, 2, 1})},
        {62, e({"FIGHTER", "TANK", "VANGUARD"}, false, false, {3, 2, 2, 2, 0})},
        {63, e({"MAGE", "SUPPORT"}, true, true, {3, 1, 2, 2, 1})},
        {64, e({"ASSASSIN", "DIVER", "FIGHTER"}, false, false, {3, 2, 2, 2, 0})},
        {67, e({"ASSASSIN", "MARKSMAN"}, true, false, {3, 1, 2, 2, 0})},
        {68, e({"FIGHTER", "MAGE"}, false, true, {3, 2, 2, 2, 0})},
        {69, e({"MAGE"}, true, true, {3, 1, 3, 2, 0})},
        {72, e({"FIGHTER", "TANK", "VANGUARD"}, false, false, {3, 3, 3, 2, 0})},
        {74, e({"MAGE", "SUPPORT"}, true, true, {3, 2, 2, 2, 1})},
        {75, e({"FIGHTER", "TANK"}, false, false, {3, 2, 2, 2, 0})},
        {76, e({"ASSASSIN", "MAGE"}, true, true, {3, 2, 1, 2, 0})},
        {77, e({"FIGHTER", "TANK"}, false, false, {3, 3, 2, 2, 0})},
        {78, e({"FIGHTER", "TANK"}, false, false, {2, 3, 3, 2, 0})},
        {79, e({"CATCHER", "FIGHTER", "MAGE"}, false, true, {2, 3, 3, 2, 0})},
        {80, e({"ASSASSIN", "DIVER", "FIGHTER"}, false, false, {3, 2, 2, 2, 0})},
        {81, e({"MAGE", "MARKSMAN"}, true, false, {3, 1, 1, 2, 0})},
        {82, e({"FIGHTER", "MAGE"}, false, true, {3, 2, 1, 2, 0})},
        {83, e({"FIGHTER", "TANK"}, false, false, {2, 2, 2, 2, 0})},
        {84, e({"ASSASSIN"}, false, true, {3, 1, 1, 2, 0})},
        {85, e({"MAGE"}, true, true, {3, 2, 3, 2, 0})},
        {86, e({"FIGHTER", "TANK"}, false, false, {3, 3, 1, 2, 0})},
        {89, e({"SUPPORT", "TANK", "VANGUARD"}, false, false, {2, 3, 3, 2, 1})},
        {90, e({"MAGE"}, true, true, {3, 1, 3, 2, 0})},
        {91, e({"ASSASSIN"}, false, false, {3, 1, 1, 2, 0})},
        {92, e({"ASSASSIN", "FIGHTER"}, false, false, {3, 2, 2, 2, 0})},
        {96, e({"MAGE", "MARKSMAN"}, true, false, {3, 1, 1, 2, 0})},
        {98, e({"TANK"}, false, false, {1, 3, 2, 2, 0})},
        {99, e({"ARTILLERY", "BURST", "MAGE", "SUPPORT"}, true, true, {3, 1, 2, 1, 2})},
        {101, e({"MAGE", "SUPPORT"}, true, true, {3, 1, 2, 2, 1})},
        {102, e({"FIGHTER", "MAGE"}, false, false, {3, 2, 1, 2, 0})},
        {103, e({"ASSASSIN", "MAGE"}, true, true, {3, 2, 2, 2, 0})},
        {104, e({"MARKSMAN"}, true, false, {3, 2, 1, 2, 0})},
        {105, e({"ASSASSIN", "FIGHTER"}, false, true, {3, 2, 2, 2, 0})},
        {106, e({"FIGHTER", "TANK"}, false, false, {3, 3, 2, 2, 0})},
        {107, e({"ASSASSIN", "DIVER", "FIGHTER"}, false, false, {3, 2, 2, 2, 0})},
        {110, e({"MAGE", "MARKSMAN"}, true, false, {3, 1, 2, 2, 0})},
        {111, e({"SUPPORT", "TANK", "VANGUARD"}, false, true, {2, 2, 3, 2, 1})},
        {112, e({"MAGE"}, true, true, {3, 2, 2, 2, 0})},
        {113, e({"TANK", "VANGUARD"}, false, true, {2, 3, 3, 2, 0})},
        {114, e({"ASSASSIN", "FIGHTER"}, false, false, {3, 2, 2, 2, 0})},
        {115, e({"MAGE"}, true, true, {3, 2, 2, 2, 0})},
        {117, e({"MAGE", "SUPPORT"}, true, true, {3, 2, 2, 2, 1})},
        {119, e({"MARKSMAN"}, true, false, {3, 1, 1, 2, 0})},
        {120, e({"FIGHTER", "TANK", "VANGUARD"}, false, false, {3, 2, 2, 2, 0})},
        {121, e({"ASSASSIN"}, false, false, {3, 2, 1, 2, 0})},
        {122, e({"FIGHTER", "TANK"}, false, false, {3, 2, 2, 2, 0})},
        {126, e({"FIGHTER", "MARKSMAN"}, false, false, {3, 2, 1, 2, 0})},
        {127, e({"MAGE"}, true, true, {3, 2, 3, 2, 0})},
        {131, e({"ASSASSIN", "DIVER", "FIGHTER"}, false, true, {3, 2, 2, 2, 0})},
        {133, e({"ASSASSIN", "MARKSMAN"}, true, false, {3, 2, 2, 2, 0})},
        {134, e({"MAGE"}, true, true, {3, 1, 2, 2, 0})},
        {136, e({"MAGE"}, true, true, {3, 1, 2, 2, 0})},
        {141, e({"ASSASSIN", "FIGHTER"}, false, false, {3, 2, 1, 2, 0})},
        {142, e({"MAGE"}, true, true, {3, 3, 2, 2, 0})},
        {143, e({"CATCHER", "MAGE", "SUPPORT"}, true, true, {3, 1, 3, 2, 1})},
        {145, e({"MAGE", "MARKSMAN"}, true, false, {3, 2, 1, 2, 0})},
        {147, e({"MAGE", "SUPPORT"}, true, false, {1, 1, 3, 2, 1})},
        {150, e({"FIGHTER", "TANK"}, false, false, {2, 2, 1, 2, 0})},
        {154, e({"FIGHTER", "TANK", "VANGUARD"}, false, true, {3, 3, 3, 2, 0})},
        {157, e({"ASSASSIN", "FIGHTER"}, false, false, {3, 2, 2, 2, 0})},
        {161, e({"MAGE", "SUPPORT"}, true, true, {3, 1, 2, 2, 1})},
        {163, e({"MAGE", "SUPPORT"}, true, true, {3, 3, 2, 2, 1})},
        {164, e({"ASSASSIN", "DIVER", "FIGHTER"}, false, false, {3, 2, 2, 2, 0})},
        {166, e({"ASSASSIN", "MARKSMAN"}, true, false, {1, 1, 1, 2, 0})},
        {200, e({"FIGHTER"}, false, true, {3, 1, 2, 2, 0})},
        {201, e({"SUPPORT", "TANK"}, false, true, {2, 3, 3, 2, 1})},
        {202, e({"CATCHER", "MAGE", "MARKSMAN"}, true, false, {3, 1, 2, 2, 0})},
        {203, e({"MARKSMAN"}, true, false, {3, 1, 2, 2, 0})},
        {221, e({"MARKSMAN"}, true, false, {2, 1, 2, 3, 0})},
        {222, e({"MARKSMAN"}, true, false, {3, 1, 2, 2, 0})},
        {223, e({"SUPPORT", "TANK"}, false, true, {2, 3, 2, 2, 1})},
        {233, e({"ASSASSIN", "DIVER", "FIGHTER"}, false, false, {3, 2, 3, 2, 0})},
        {234, e({"ASSASSIN", "FIGHTER"}, false, false, {2, 2, 2, 2, 0})},
        {235, e({"MARKSMAN", "SUPPORT"}, true, false, {3, 1, 2, 2, 1})},
        {236, e({"ASSASSIN", "MARKSMAN"}, true, false, {3, 2, 1, 2, 0})},
        {238, e({"ASSASSIN"}, false, false, {3, 1, 1, 2, 0})},
        {240, e({"FIGHTER"}, false, false, {3, 1, 1, 2, 0})},
        {245, e({"ASSASSIN", "MAGE"}, false, true, {3, 1, 2, 2, 0})},
        {246, e({"ASSASSIN"}, false, true, {2, 1, 2, 2, 0})},
        {254, e({"ASSASSIN", "DIVER", "FIGHTER"}, false, false, {3, 2, 3, 2, 0})},
        {266, e({"FIGHTER"}, false, false, {3, 2, 2, 2, 0})},
        {267, e({"MAGE", "SUPPORT"}, true, true, {3, 1, 3, 2, 1})},
        {268, e({"MAGE", "MARKSMAN"}, true, true, {3, 1, 2, 2, 0})},
        {350, e({"MAGE", "SUPPORT"}, true, true, {3, 1, 1, 2, 1})},
        {360, e({"ASSASSIN", "MARKSMAN"}, true, false, {3, 2, 1, 2, 0})},
        {412, e({"SUPPORT", "TANK", "VANGUARD"}, true, true, {2, 2, 3, 2, 1})},
        {420, e({"FIGHTER", "TANK"}, false, false, {3, 2, 1, 2, 0})},
        {421, e({"FIGHTER", "TANK", "VANGUARD"}, false, false, {3, 2, 2, 2, 0})},
        {427, e({"CATCHER", "MAGE", "SUPPORT"}, true, true, {3, 2, 3, 2, 1})},
        {429, e({"MARKSMAN"}, true, false, {3, 1, 1, 2, 0})},
        {432, e({"CATCHER", "MAGE", "SUPPORT"}, true, true, {2, 2, 3, 2, 1})},
        {497, e({"CATCHER", "SUPPORT"}, true, true, {3, 2, 3, 2, 1})},
        {498, e({"MARKSMAN"}, true, false, {3, 2, 3, 2, 0})},
        {516, e({"TANK", "VANGUARD"}, false, false, {2, 3, 3, 2, 0})},
        {517, e({"ASSASSIN", "MAGE"}, false, true, {3, 2, 1, 2, 0})},
        {518, e({"CATCHER", "MAGE", "SUPPORT"}, true, true, {3, 1, 3, 2, 1})},
        {523, e({"MARKSMAN"}, true, false, {2, 1, 2, 2, 0})},
        {526, e({"SUPPORT", "TANK", "VANGUARD"}, false, false, {1, 1, 3, 2, 1})},
        {555, e({"ASSASSIN", "CATCHER", "SUPPORT"}, false, false, {2, 1, 3, 3, 1})},
        {711, e({"MAGE"}, true, false, {1, 1, 2, 2, 0})},
        {777, e({"ASSASSIN", "FIGHTER"}, false, false, {3, 2, 2, 2, 0})},
        {799, e({"ASSASSIN", "DIVER", "FIGHTER"}, false, false, {3, 1, 1, 2, 0})},
        {800, e({"MAGE", "SUPPORT"}, true, true, {3, 2, 2, 2, 1})},
        {804, e({"MARKSMAN"}, true, false, {3, 1, 1, 2, 0})},
        {875, e({"FIGHTER", "TANK"}, false, false, {3, 2, 2, 2, 0})},
        {876, e({"FIGHTER", "MAGE"}, true, true, {3, 1, 2, 2, 0})},
        {887, e({"FIGHTER"}, false, false, {3, 2, 1, 2, 0})},
        {888, e({"MAGE", "SUPPORT"}, true, true, {3, 2, 3, 2, 1})},
        {893, e({"ASSASSIN", "MAGE"}, true, true, {3, 2, 2, 2, 0})},
        {895, e({"ASSASSIN", "FIGHTER"}, false, false, {3, 2, 1, 2, 0})},
        {897, e({"FIGHTER", "TANK"}, false, false, {3, 3, 3, 2, 0})},
        {901, e({"MAGE", "MARKSMAN"}, true, false, {3, 1, 1, 2, 0})},
        {902, e({"MAGE", "SUPPORT"}, true, true, {3, 2, 2, 2, 1})},
        {910, e({"MAGE", "SUPPORT"}, true, true, {3, 1, 3, 2, 1})},
        {950, e({"ASSASSIN", "FIGHTER"}, false, false, {3, 1, 1, 3, 1})},
    };
}

}  // namespace

const std::map<int, Entry>& table() {
    // A function-local static is initialised by the first call, and the language makes other
    // threads that arrive meanwhile wait until it is done. Afterwards the map is const, so
    // concurrent reads need no lock, and references or iterators into it stay valid until static
    // objects are destroyed at program exit.
    static const std::map<int, Entry> built = [] {
        std::map<int, Entry> t;
        // The vector returned by rows() lives until the loop ends and belongs to nobody else, so
        // its entries can be moved out instead of copied. emplace leaves an existing key alone: if
        // two rows shared an id, the first would stay and the second would be dropped silently.
        for (auto& row : rows()) t.emplace(row.id, std::move(row.entry));
        return t;
    }();
    return built;
}

// Ratings in the table run from 1 to 3, so the limit of count plus one leaves room for a single 2
// among ones, and one 3 already fails. Ids 8, 10, 11 and 4 have 1, 1, 1 and 2: the sum 5 is within
// 4 + 1, so the answer is true. With id 1, rated 3, in place of 4 the sum is 6 and the answer is
// false. An id listed twice counts twice. False can also mean too few rated champions, so it does
// not prove strong crowd control.
bool ratings(const std::vector<int>& ids) {
    std::vector<int> values;
    for (int id : ids) {
        const auto it = table().find(id);
        // An id without a row, such as 0, is passed over rather than treated as an error. It adds
        // neither to the sum nor to the count from which the limit is derived.
        if (it == table().end()) continue;
        const auto& r = it->second.ratings;
        // A list with fewer than three ratings yields 0 instead of a read past its end, which puts
        // the champion among the unrated ones removed below.
        values.push_back(r.size() >= 3 ? r[2] : 0);
    }
    // Zeros have to go before anything is counted, because a 0 would raise the limit without
    // adding to the sum. Ratings of 0, 1, 2 and 2 would pass as four champions with a sum of 5,
    // although just three of them are rated.
    std::erase_if(values, [](int v) { return v <= 0; });
    // The minimum applies to the ratings that are left, not to the ids passed in: five ids of
    // which two are unknown leave three values and give false, as does an empty list.
    if (values.size() < 4) return false;
    int sum = 0;
    for (int v : values) sum += v;
    return sum <= static_cast<int>(values.size()) + 1;
}

}  // namespace tovlin::gamedata::StaticChampions
