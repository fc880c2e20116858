#include "view/snapshot_encoding.h"

namespace tovlin::view {

std::string encodeViewState(const ViewState& state) { return json::encodeText(state); }

std::string encodeSnapshotLine(const ViewState& state) {
    json::Json envelope = json::Json::object();
    envelope["snapshot"] = json::encode(state);
    envelope["t"] = "snapshot";
    return json::dump(envelope);
}

}  // namespace tovlin::view
