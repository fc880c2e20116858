// Reading the JSON text of a stored game row (`games.row`).
#pragma once

#include "records/store_records.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovlin::records::store {

// The row the strict JSON decoding gives, or nothing when it fails.
[[nodiscard]] std::optional<Row> readRowText(std::string_view text);

// The quick reading of the compact form the store writes (no blanks, plain ASCII texts, whole
// numbers, known keys once each); nothing for any other text, which `readRowText` hands to the
// strict decoding. Whatever it gives equals what the strict decoding gives.
[[nodiscard]] std::optional<Row> readPlainRowText(std::string_view text);

// The same for the rows of one read: texts that repeat from row to row (lane names, the
// account) share one QString.
class RowTextReader {
public:
    [[nodiscard]] std::optional<Row> read(std::string_view text);
    [[nodiscard]] std::optional<Row> readPlain(std::string_view text);

private:
    std::vector<std::pair<std::string, QString>> m_texts;
};

}  // namespace tovlin::records::store
