// Reading the JSON text of a stored game row (`games.row`).
#pragma once

#include "records/store_records.h"

#include <optional>
#include <string_view>

namespace tovlin::store {

// The row the strict JSON decoding gives, or nothing when it fails.
[[nodiscard]] std::optional<Row> readRowText(std::string_view text);

// The quick reading of the compact form the store writes (no blanks, plain ASCII texts, whole
// numbers, known keys once each); nothing for any other text, which `readRowText` hands to the
// strict decoding. Whatever it gives equals what the strict decoding gives.
[[nodiscard]] std::optional<Row> readPlainRowText(std::string_view text);

}  // namespace tovlin::store
