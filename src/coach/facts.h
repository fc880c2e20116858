// The fact sheet of one game: its text and what an answer about it may quote.
#pragma once

#include <QString>

#include <vector>

namespace tovlin::coach {

struct Facts {
    QString text;
    std::vector<double> numbers;  // the values the text's numbers may stand for
    std::vector<double> events;   // game times in seconds: deaths, kills, objectives
    std::vector<int> minutes;     // minute marks the sheet speaks of
    double duration = 0;          // seconds
    std::vector<int> championIds;
    bool operator==(const Facts&) const = default;
};

}  // namespace tovlin::coach
