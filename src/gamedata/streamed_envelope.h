// Reads a Data Dragon envelope ({"data": {key: value, ...}, ...}) from its text one entry at a
// time: each entry's value is built as a small tree, decoded into its record and dropped, so
// no tree or tape of the whole file is ever held (item.json's tape is about fifteen times the
// text). A text this read does not vouch for (not JSON, another shape, an entry that does not
// decode, nesting past the kit's limit) is decoded whole by the kit, which gives the same
// record or the exact failure.
#pragma once

#include "gamedata/ddragon_json.h"

#include "foundation/json_kept_parser.h"
#include "foundation/json_record.h"

#include <QByteArray>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace tovlin::gamedata::ddragon {

namespace streamed_detail {

// nlohmann's event interface over the envelope: members of the root other than "data" are
// passed over, each member of "data" is handed to a tree builder and decoded once it closes.
// Any event it does not expect stops the parse (the caller then decodes the text whole).
template <class T>
class EnvelopeReader {
public:
    using Json = json::Json;

    explicit EnvelopeReader(std::map<std::string, T>& out) : m_out(out) {}

    bool null() { return m_entry ? m_entry->null() : scalar(Json()); }
    bool boolean(bool v) { return m_entry ? m_entry->boolean(v) : scalar(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return m_entry ? m_entry->number_integer(v) : scalar(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return m_entry ? m_entry->number_unsigned(v) : scalar(Json(v)); }
    bool number_float(Json::number_float_t v, const Json::string_t& text) {
        return m_entry ? m_entry->number_float(v, text) : scalar(Json(v));
    }
    bool string(Json::string_t& v) { return m_entry ? m_entry->string(v) : scalar(Json(v)); }
    bool binary(Json::binary_t&) { return false; }
    bool key(Json::string_t& k) {
        if (m_entry) return m_entry->key(k);
        if (m_skip > 0) return true;
        if (m_depth == 1) {
            m_dataNext = k == "data";
            if (m_dataNext && m_dataSeen) return false;  // a repeated envelope: the tree decides
            m_dataSeen = m_dataSeen || m_dataNext;
        } else {
            m_entryKey = k;
        }
        return true;
    }
    bool start_object(std::size_t n) { return opened(n, true); }
    bool start_array(std::size_t n) { return opened(n, false); }
    bool end_object() { return closed(true); }
    bool end_array() { return closed(false); }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception&) {
        return false;
    }

    // Whether the whole text was the envelope with its "data" read.
    [[nodiscard]] bool complete() const { return m_dataSeen && m_depth == 0 && m_rootClosed; }

private:
    bool opened(std::size_t n, bool object) {
        if (++m_depth > json::maxNestingDepth) return false;
        if (m_entry) return object ? m_entry->start_object(n) : m_entry->start_array(n);
        if (m_skip > 0) return ++m_skip, true;
        if (m_depth == 1) return object;  // the root must be an object
        if (m_depth == 2) {
            if (!m_dataNext) return m_skip = 1, true;
            m_inData = object;
            return object;
        }
        // An entry of "data" opens: its value goes to a tree builder of its own.
        m_value = Json();
        m_entry.emplace(m_value, false);
        return object ? m_entry->start_object(n) : m_entry->start_array(n);
    }

    bool closed(bool object) {
        --m_depth;
        if (m_entry) {
            if (!(object ? m_entry->end_object() : m_entry->end_array())) return false;
            if (m_depth > 2) return true;
            m_entry.reset();
            return take(std::move(m_value));
        }
        if (m_skip > 0) return --m_skip, true;
        if (m_depth == 1) m_inData = false;
        if (m_depth == 0) m_rootClosed = true;
        return true;
    }

    bool scalar(Json value) {
        if (m_skip > 0) return true;
        if (m_depth == 0) return false;        // the root must be an object
        if (m_depth == 1) return !m_dataNext;  // "data" must be an object
        return take(std::move(value));         // an entry that is no object
    }

    bool take(Json value) {
        if (!m_inData) return false;
        try {
            m_out.insert_or_assign(m_entryKey, json::decode<T>(value));
        } catch (const json::DecodeError&) {
            return false;
        }
        return true;
    }

    std::map<std::string, T>& m_out;
    std::optional<nlohmann::detail::json_sax_dom_parser<Json>> m_entry;
    Json m_value;
    std::string m_entryKey;
    int m_depth = 0;
    int m_skip = 0;
    bool m_dataNext = false;
    bool m_dataSeen = false;
    bool m_inData = false;
    bool m_rootClosed = false;
};

template <class T>
struct IsDataFile : std::false_type {};
template <class T>
struct IsDataFile<DataFile<T>> : std::true_type {};
template <class T>
struct IsDataFile<std::optional<DataFile<T>>> : std::true_type {};

}  // namespace streamed_detail

// The envelope's entries read one at a time into `out`; false when the text is not an
// envelope whose every entry decodes (`out` then holds what was read so far).
template <class T>
[[nodiscard]] bool readEnvelope(std::string_view text, std::map<std::string, T>& out) {
    streamed_detail::EnvelopeReader<T> reader(out);
    return json::Json::sax_parse(text.begin(), text.end(), &reader) && reader.complete();
}

// A static data file decoded as json::decodeBytes<T> would, an envelope (or an optional one)
// read one entry at a time.
template <class T>
[[nodiscard]] T decodeStaticFile(const QByteArray& bytes) {
    // A file is read once: the buffers this thread's parser keeps at the file's size (about
    // fourteen times it) go back after it, not when the thread ends.
    struct Release {
        ~Release() { json::detail::releaseKeptParser(); }
    } release;
    if constexpr (streamed_detail::IsDataFile<T>::value) {
        typename json::Unoptional<T>::type file;
        if (readEnvelope(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), file.data))
            return file;
    }
    return json::decodeBytes<T>(bytes);
}

}  // namespace tovlin::gamedata::ddragon
