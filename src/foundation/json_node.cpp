#include "foundation/json_node.h"

#include "foundation/json_kept_parser.h"
#include "foundation/json_record.h"

#include <simdjson.h>

namespace tovlin::json {

std::size_t Node::size() const {
    constexpr std::uint64_t saturated = 0xFFFFFF;
    const std::uint64_t count = (m_tape[m_at] >> 32) & saturated;
    if (count < saturated) return static_cast<std::size_t>(count);
    std::size_t n = 0;
    if (isArray())
        forEachElement([&](const Node&) { ++n; });
    else
        forEachMember([&](std::string_view, const Node&) { ++n; });
    return n;
}

Json Node::toJson() const {
    switch (tag()) {
    case 'n': return nullptr;
    case 't': return true;
    case 'f': return false;
    case '"': return std::string(string());
    // The tree parse keeps an integer without a minus sign as unsigned.
    case 'l': {
        const std::int64_t v = signedValue();
        return v < 0 ? Json(v) : Json(static_cast<std::uint64_t>(v));
    }
    case 'u': return unsignedValue();
    case 'd': return doubleValue();
    case '[': {
        Json a = Json::array();
        a.get_ref<Json::array_t&>().reserve(size());
        forEachElement([&](const Node& e) { a.push_back(e.toJson()); });
        return a;
    }
    case '{': {
        Json o = Json::object();
        // A repeated key keeps its last value, as in the tree parse.
        forEachMember([&](std::string_view k, const Node& v) { o[std::string(k)] = v.toJson(); });
        return o;
    }
    default: return nullptr;
    }
}

namespace detail {

namespace {

constexpr std::size_t tapeDepth = static_cast<std::size_t>(maxNestingDepth) + 1;
// The capacity a kept parser keeps between reads; after a longer text its buffers (about 14
// bytes for each byte of the text) go back at once, not when the thread ends.
constexpr std::size_t keptCapacityLimit = 64 * 1024;

struct TapeParser {
    simdjson::dom::parser parser;
    bool busy = false;
    TapeParser() {
        // Without the buffers now, the first parse allocates them with this depth (the parser
        // counts the document itself as a level).
        if (parser.allocate(simdjson::dom::MINIMAL_DOCUMENT_CAPACITY, tapeDepth) != simdjson::SUCCESS) {
        }
    }
};

bool readWith(simdjson::dom::parser& parser, std::string_view text, void (*use)(void*, const Node&), void* context) {
    // A parser that could not take the kit's depth limit would let deeper texts through.
    if (parser.max_depth() > tapeDepth) return false;
    auto root = parser.parse(text.data(), text.size(), true);
    if (root.error()) return false;
    const simdjson::dom::document& doc = parser.doc;
    // The root word comes first; the value it holds is the next.
    use(context, Node(doc.tape.get(), doc.string_buf.get(), 1));
    return true;
}

TapeParser& keptParser() {
    thread_local TapeParser kept;
    return kept;
}

}  // namespace

std::size_t keptCapacity() { return keptParser().parser.doc.capacity(); }

namespace {

void shrink(TapeParser& kept) {
    // A failed allocation leaves no buffers, which the next read allocates.
    if (kept.parser.doc.allocate(simdjson::dom::MINIMAL_DOCUMENT_CAPACITY) != simdjson::SUCCESS) {
    }
    if (kept.parser.allocate(simdjson::dom::MINIMAL_DOCUMENT_CAPACITY, tapeDepth) != simdjson::SUCCESS) {
    }
}

}  // namespace

void releaseKeptParser() {
    TapeParser& kept = keptParser();
    if (!kept.busy) shrink(kept);
}

bool readTape(std::string_view text, void (*use)(void*, const Node&), void* context) {
    // One parser per thread keeps its buffers from one short text to the next; a read started
    // while it is in use (a decode inside a decode) takes a parser of its own.
    TapeParser& kept = keptParser();
    if (kept.busy) {
        TapeParser own;
        return readWith(own.parser, text, use, context);
    }
    kept.busy = true;
    struct Release {
        TapeParser& kept;
        ~Release() {
            kept.busy = false;
            if (kept.parser.doc.capacity() > keptCapacityLimit || kept.parser.capacity() > keptCapacityLimit)
                shrink(kept);
        }
    } release{kept};
    return readWith(kept.parser, text, use, context);
}

}  // namespace detail

}  // namespace tovlin::json
