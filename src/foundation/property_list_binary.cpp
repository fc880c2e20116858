// Reading binary property lists ("bplist00"): a header, the objects, an offset table and a
// 32-byte trailer. Every offset and length is checked against the bytes; shared and cyclic
// references are bounded by a depth and a work limit.
#include "foundation/property_list.h"

#include <bit>
#include <cstring>

namespace tovlin::plist {
namespace {

constexpr int maxBinaryDepth = 256;
// Depth alone does not bound the work: a shared object is read anew for each reference, so arrays
// that each refer twice to the next one, 30 levels deep, would need about 2^30 visits.
constexpr std::uint64_t maxVisits = 1'000'000;

// Reads the trailer first, then builds the tree from the top object down, following references
// through the offset table. It keeps a pointer to the caller's bytes, which must outlive it; the
// values it returns are copies.
class BinaryReader {
public:
    explicit BinaryReader(const QByteArray& bytes)
        : m_bytes(reinterpret_cast<const unsigned char*>(bytes.constData())), m_size(static_cast<std::uint64_t>(bytes.size())) {}

    std::optional<Value> document() {
        if (m_size < 8 + 32 || std::memcmp(m_bytes, "bplist00", 8) != 0) return failed("not a binary property list");
        const unsigned char* trailer = m_bytes + m_size - 32;
        m_offsetSize = trailer[6];
        m_refSize = trailer[7];
        m_count = be(trailer + 8, 8);
        const std::uint64_t top = be(trailer + 16, 8);
        m_table = be(trailer + 24, 8);
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_refSize < 1 || m_refSize > 8) return failed("bad trailer");
        // The tests run in this order so that the subtraction cannot wrap and the division has a
        // non-zero size. With 100 bytes, a table at 60 and 1-byte offsets, at most (100 - 32 - 60)
        // / 1 = 8 objects fit.
        if (m_count == 0 || top >= m_count || m_table < 8 || m_table >= m_size - 32 ||
            m_count > (m_size - 32 - m_table) / m_offsetSize)
            return failed("bad offset table");
        return object(top, 0);
    }

    [[nodiscard]] const QString& error() const { return m_error; }

private:
    std::optional<Value> failed(const char* why) {
        if (m_error.isEmpty()) m_error = QString::fromLatin1(why);
        return std::nullopt;
    }

    // Big-endian: bytes 01 02 give 258. n must be at most 8, or the high bytes would shift out.
    static std::uint64_t be(const unsigned char* p, unsigned n) {
        std::uint64_t v = 0;
        for (unsigned i = 0; i < n; ++i) v = (v << 8) | p[i];
        return v;
    }

    // The n bytes at offset, or nothing when they run past the objects.
    const unsigned char* at(std::uint64_t offset, std::uint64_t n) const {
        // Compares by subtraction because offset + n could wrap. With the table at 100, offset 90
        // allows 10 bytes but not 11; zero bytes at 100 itself are allowed, so an empty string can
        // be the last object.
        if (offset > m_table || n > m_table - offset) return nullptr;
        return m_bytes + offset;
    }

    std::optional<std::uint64_t> offsetOf(std::uint64_t ref) const {
        // A ref below m_count keeps the read inside the table, whose size document() has checked.
        if (ref >= m_count) return std::nullopt;
        const std::uint64_t o = be(m_bytes + m_table + ref * m_offsetSize, m_offsetSize);
        // An object lies behind the 8-byte header and before the offset table.
        if (o < 8 || o >= m_table) return std::nullopt;
        return o;
    }

    // The length in the marker's low nibble, or in the integer that follows it.
    std::optional<std::uint64_t> length(std::uint64_t& pos, unsigned info) {
        // For the bytes 5F 10 14 the nibble is F, the integer marker 10 announces one byte, and 14
        // gives a length of 20; pos moves on by 2 to the first character. A nibble below F is
        // itself the length and pos stays.
        if (info != 0xF) return info;
        const unsigned char* m = at(pos, 1);
        if (!m || (*m >> 4) != 0x1 || (*m & 0xF) > 3) return std::nullopt;
        const unsigned n = 1u << (*m & 0xF);
        const unsigned char* p = at(pos + 1, n);
        if (!p) return std::nullopt;
        pos += 1 + n;
        return be(p, n);
    }

    std::optional<Value> object(std::uint64_t ref, int depth) {
        if (depth > maxBinaryDepth) return failed("nested too deeply");
        if (++m_visits > maxVisits) return failed("too many references");
        const auto offset = offsetOf(ref);
        if (!offset) return failed("bad object reference");
        const unsigned char marker = m_bytes[*offset];
        const unsigned kind = marker >> 4;
        const unsigned info = marker & 0xF;
        std::uint64_t pos = *offset + 1;
        switch (kind) {
        case 0x0:
            if (info == 0x8) return Value(false);
            if (info == 0x9) return Value(true);
            return failed("unsupported null or fill object");
        case 0x1: {
            if (info > 4) return failed("bad integer");
            const unsigned n = 1u << info;
            const unsigned char* p = at(pos, n);
            if (!p) return failed("integer past the end");
            // 16-byte integers carry the value in their low 8 bytes.
            const std::uint64_t raw = n == 16 ? be(p + 8, 8) : be(p, n);
            if (n == 16 && be(p, 8) != 0) return failed("integer out of range");
            // A 16-byte value must fit the positive range: 2^63 - 1 passes and 2^63 is refused.
            if (n == 16 && raw > static_cast<std::uint64_t>(INT64_MAX)) return failed("integer out of range");
            // An 8-byte integer of all FF becomes -1, while a 1-byte FF is 255, since shorter ones
            // are filled with zeros.
            return Value(static_cast<std::int64_t>(raw));
        }
        case 0x2: {
            if (info == 2) {
                const unsigned char* p = at(pos, 4);
                if (!p) return failed("real past the end");
                return Value(static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(be(p, 4)))));
            }
            if (info == 3) {
                const unsigned char* p = at(pos, 8);
                if (!p) return failed("real past the end");
                return Value(std::bit_cast<double>(be(p, 8)));
            }
            return failed("bad real");
        }
        case 0x3: {
            const unsigned char* p = at(pos, 8);
            if (info != 3 || !p) return failed("bad date");
            const double seconds = std::bit_cast<double>(be(p, 8));
            // Written as a negated range so that NaN is refused too. The limit also keeps the
            // milliseconds near 1e17, well inside qint64.
            if (!(seconds > -1e14 && seconds < 1e14)) return failed("bad date");
            return Value(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>((seconds + 978307200.0) * 1000.0), Qt::UTC));
        }
        case 0x4: {
            const auto n = length(pos, info);
            const unsigned char* p = n ? at(pos, *n) : nullptr;
            // A length of zero still gets a pointer, so empty data is a value and not an error.
            if (!p) return failed("data past the end");
            return Value(QByteArray(reinterpret_cast<const char*>(p), static_cast<qsizetype>(*n)));
        }
        case 0x5: {
            const auto n = length(pos, info);
            const unsigned char* p = n ? at(pos, *n) : nullptr;
            if (!p) return failed("string past the end");
            return Value(QString::fromLatin1(reinterpret_cast<const char*>(p), static_cast<qsizetype>(*n)));
        }
        case 0x6: {
            const auto n = length(pos, info);
            // n counts UTF-16 units, not bytes; the bound comes before the doubling below, which
            // could otherwise wrap.
            if (!n || *n > m_size / 2) return failed("string past the end");
            const unsigned char* p = at(pos, *n * 2);
            if (!p) return failed("string past the end");
            QString s(static_cast<qsizetype>(*n), Qt::Uninitialized);
            for (std::uint64_t i = 0; i < *n; ++i) s[static_cast<qsizetype>(i)] = QChar(static_cast<char16_t>(be(p + 2 * i, 2)));
            return Value(std::move(s));
        }
        case 0xA: {
            const auto n = length(pos, info);
            if (!n || *n > m_count) return failed("array past the end");
            const unsigned char* p = at(pos, *n * m_refSize);
            if (!p) return failed("array past the end");
            Array a;
            a.reserve(static_cast<std::size_t>(*n));
            for (std::uint64_t i = 0; i < *n; ++i) {
                auto e = object(be(p + i * m_refSize, m_refSize), depth + 1);
                // The inner call has already recorded its error.
                if (!e) return std::nullopt;
                a.push_back(std::move(*e));
            }
            return Value(std::move(a));
        }
        case 0xD: {
            const auto n = length(pos, info);
            if (!n || *n > m_count) return failed("dictionary past the end");
            // The key references come first, then the values: with n = 2 and 1-byte references the
            // order is k0 k1 v0 v1, so value i is at n + i.
            const unsigned char* p = at(pos, *n * 2 * m_refSize);
            if (!p) return failed("dictionary past the end");
            Dict d;
            for (std::uint64_t i = 0; i < *n; ++i) {
                auto k = object(be(p + i * m_refSize, m_refSize), depth + 1);
                if (!k) return std::nullopt;
                if (!k->string()) return failed("dictionary key is not a string");
                auto v = object(be(p + (*n + i) * m_refSize, m_refSize), depth + 1);
                if (!v) return std::nullopt;
                // A repeated key keeps the last value.
                d.insert_or_assign(*k->string(), std::move(*v));
            }
            return Value(std::move(d));
        }
        default:
            return failed("unsupported object type");
        }
    }

    const unsigned char* m_bytes;
    std::uint64_t m_size;
    // Both sizes are 1 to 8 once document() has passed its checks.
    unsigned m_offsetSize = 0;
    unsigned m_refSize = 0;
    std::uint64_t m_count = 0;
    // Also the end of the objects, which at() uses as its limit.
    std::uint64_t m_table = 0;
    std::uint64_t m_visits = 0;
    QString m_error;
};

}  // namespace

std::optional<Value> fromBinary(const QByteArray& bytes, QString* error) {
    BinaryReader reader(bytes);
    auto value = reader.document();
    if (!value && error) *error = reader.error();
    return value;
}

}  // namespace tovlin::plist
