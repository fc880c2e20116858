// Encodes one record the way the snapshot writes it.
#pragma once

#include "foundation/json_record.h"

#include <string>

namespace tovlin::test {

template <class T>
[[nodiscard]] std::string wire(const T& value) {
    return json::encodeText(value);
}

}  // namespace tovlin::test
