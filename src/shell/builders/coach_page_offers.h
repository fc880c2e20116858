// What the coach page offers, read from the model state its blocks are made of: the buttons,
// rows and inputs that the coach commands act on. Each assumes the page is shown outside the
// game phases (the overview block is then always there).
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell::coach_page {

// The overview shows the download's progress (a download runs for the coach position).
[[nodiscard]] bool showsFetching(const model::TovlinModel& m);
// The overview shows how the last download ended with a button that starts one again.
[[nodiscard]] bool showsFetchButton(const model::TovlinModel& m);
// The overview lists a pattern row with this key (the first with it counts) that can be opened.
[[nodiscard]] bool patternOpens(const model::TovlinModel& m, const QString& key);
// The overview shows a write, retry or rewrite label for its words.
[[nodiscard]] bool showsWriteLabel(const model::TovlinModel& m);
// A writing run may start now.
[[nodiscard]] bool writes(const model::TovlinModel& m);
// The words show the stop button of a working run.
[[nodiscard]] bool showsWordsStop(const model::TovlinModel& m);

// The questions block.
struct Ask {
    bool open = false;         // a question can be asked now
    bool input = false;        // the input line is shown (its placeholder)
    std::vector<QString> chips;  // the example questions shown
    bool stop = false;         // a shown question is being answered (its stop button)
};
// None when the page has no questions block (no overview and an empty window).
[[nodiscard]] std::optional<Ask> ask(const model::TovlinModel& m);

}  // namespace tovlin::shell::coach_page
