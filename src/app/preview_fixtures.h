// The preview's fixture files (recorded-style client, Live Client Data and OP.GG answers) and
// the three small JSON helpers every preview answer is made with.
#pragma once

#include "foundation/json_record.h"

#include <QString>

#include <optional>

namespace tovlin::app::preview {

// The folder of the fixture files, worked out once per process: TOVLIN_PREVIEW_DIR when set;
// else the folder "preview" beside the program when it exists (an installed build); else the
// source tree's data/preview of this build. Nothing writes into it.
[[nodiscard]] const QString& fixturesFolder();
// The same rule without the once-per-process memory, for a given program folder.
[[nodiscard]] QString findFixturesFolder(const QString& programFolder);

// The UTF-8 text of the named file in `folder`; empty when it is missing, unreadable, not a
// regular file, or the name would leave the folder.
[[nodiscard]] QString fixtureText(const QString& name, const QString& folder = fixturesFolder());

// The object the text holds; an empty object for text that is no JSON or no object.
[[nodiscard]] json::Json jsonObject(const QString& text);

// Compact JSON (keys sorted, invalid UTF-8 repaired); "null" without a value.
[[nodiscard]] QString jsonText(const std::optional<json::Json>& value);

// The value under `key` when `object` is an object holding it; else nothing.
[[nodiscard]] std::optional<json::Json> member(const json::Json& object, const char* key);

}  // namespace tovlin::app::preview
