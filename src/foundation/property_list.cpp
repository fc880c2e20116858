/*
 * Converts property-list values to XML and back, and holds the typed getters that read them.
 * Writing visits the variant in a Value and recurses through arrays and dictionaries; reading
 * walks a stream reader once and builds the tree from the elements it meets. A failed read gives
 * nothing and keeps the first error, which reaches the caller's error string. The choice between
 * XML and the binary format rests on the first bytes alone.
 */
#include "foundation/property_list.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <limits>

namespace tovlin::plist {

std::optional<bool> Value::toBool() const {
    if (const bool* b = std::get_if<bool>(&m_data)) return *b;
    return std::nullopt;
}

// 3.0 gives 3, while 3.5, NaN, an infinity and a Boolean give nothing.
std::optional<std::int64_t> Value::toInteger() const {
    if (const auto* i = std::get_if<std::int64_t>(&m_data)) return *i;
    if (const auto* d = std::get_if<double>(&m_data)) {
        // 2^63 itself is out of range; every smaller whole double converts exactly.
        if (std::isfinite(*d) && std::trunc(*d) == *d && *d >= -9223372036854775808.0 &&
            *d < 9223372036854775808.0)
            return static_cast<std::int64_t>(*d);
    }
    return std::nullopt;
}

std::optional<double> Value::toDouble() const {
    if (const auto* d = std::get_if<double>(&m_data)) return *d;
    // Integers beyond 2^53 may round: 9007199254740993 becomes 9007199254740992.
    if (const auto* i = std::get_if<std::int64_t>(&m_data)) return static_cast<double>(*i);
    return std::nullopt;
}

// The variant compares the held type first, so integer 1 and real 1.0 differ; a NaN real is
// unequal even to itself.
bool operator==(const Value& a, const Value& b) { return a.m_data == b.m_data; }

namespace {

// Merges one lambda per type into a single visitor. An exact match wins over a conversion, so a
// bool does not land in the integer lambda.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Depths 0 to 256 are accepted; the limit keeps nested input from exhausting the stack through
// value() and dict().
constexpr int maxDepth = 256;

// Takes whole code points: 0x1F fails and 0x20 passes, and surrogate values, U+FFFE and U+FFFF
// fail.
bool xmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// XML 1.0 cannot carry control characters or broken surrogates, even escaped; such a
// character is written as U+FFFD so the file stays readable. A carriage return is kept.
QString xmlText(const QString& text) {
    bool clean = true;
    for (const char32_t c : text.toUcs4())
        if (!xmlChar(c) || c == 0xD) clean = false;
    if (clean) return text;
    QString out;
    out.reserve(text.size());
    // Going by code points keeps a character such as U+1F600 whole; its two UTF-16 halves would
    // each fail xmlChar.
    for (const char32_t c : text.toUcs4()) {
        if (!xmlChar(c)) out += QChar(QChar::ReplacementCharacter);
        else out += QString::fromUcs4(&c, 1);
    }
    return out;
}

void writeString(QXmlStreamWriter& w, const QString& element, const QString& text) {
    const QString clean = xmlText(text);
    if (!clean.contains(QLatin1Char('\r'))) {
        w.writeTextElement(element, clean);
        return;
    }
    // A raw carriage return would be read back as a line feed.
    w.writeStartElement(element);
    qsizetype from = 0;
    // For the text a, CR, b this writes a, then the reference #13, then moves past the CR; the b
    // goes out after the loop.
    for (qsizetype at; (at = clean.indexOf(QLatin1Char('\r'), from)) >= 0; from = at + 1) {
        w.writeCharacters(clean.mid(from, at - from));
        w.writeEntityReference(QStringLiteral("#13"));
    }
    w.writeCharacters(clean.mid(from));
    w.writeEndElement();
}

// The names for NaN and the infinities are ones real() reads back. Other values get the shortest
// digits that give the same double: 0.1 is written as 0.1, and 3.0 as 3, which stays a real
// because of its element.
QString realText(double d) {
    if (std::isnan(d)) return QStringLiteral("nan");
    if (std::isinf(d)) return d > 0 ? QStringLiteral("+infinity") : QStringLiteral("-infinity");
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

void writeValue(QXmlStreamWriter& w, const Value& value) {
    std::visit(Overloaded{
                   [&](bool b) { w.writeEmptyElement(b ? QStringLiteral("true") : QStringLiteral("false")); },
                   [&](std::int64_t i) { w.writeTextElement(QStringLiteral("integer"), QString::number(i)); },
                   [&](double d) { w.writeTextElement(QStringLiteral("real"), realText(d)); },
                   [&](const QString& s) { writeString(w, QStringLiteral("string"), s); },
                   [&](const QByteArray& b) {
                       w.writeTextElement(QStringLiteral("data"), QString::fromLatin1(b.toBase64()));
                   },
                   [&](const QDateTime& t) {
                       // Converted to UTC because the Z is literal text in the format, which holds
                       // whole seconds: 12:00:00.750 is written as 12:00:00.
                       w.writeTextElement(QStringLiteral("date"),
                                          t.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")));
                   },
                   [&](const Array& a) {
                       w.writeStartElement(QStringLiteral("array"));
                       for (const Value& e : a) writeValue(w, e);
                       w.writeEndElement();
                   },
                   [&](const Dict& d) {
                       w.writeStartElement(QStringLiteral("dict"));
                       // The map iterates in key order, so the order of insertion does not show in
                       // the output.
                       for (const auto& [k, e] : d) {
                           writeString(w, QStringLiteral("key"), k);
                           writeValue(w, e);
                       }
                       w.writeEndElement();
                   },
               },
               value.variant());
}

class Parser {
public:
    explicit Parser(const QByteArray& bytes) : m_reader(bytes) {}

    std::optional<Value> document() {
        std::optional<Value> root;
        bool inPlist = false;
        while (!m_reader.atEnd()) {
            const auto token = m_reader.readNext();
            if (token == QXmlStreamReader::StartElement) {
                // Reading goes on after the root value, so a second value or malformed XML behind
                // it fails the whole document.
                if (root) return failed(QStringLiteral("more than one value"));
                // One outer plist element is stepped into but not required: a bare value is
                // accepted as the root.
                if (!inPlist && m_reader.name() == QLatin1String("plist")) {
                    inPlist = true;
                    continue;
                }
                root = value(0);
                if (!root) return std::nullopt;
            }
        }
        if (m_reader.hasError()) return failed(m_reader.errorString());
        if (!root) return failed(QStringLiteral("no value"));
        return root;
    }

    [[nodiscard]] const QString& error() const { return m_error; }

private:
    // Keeps the first error, so callers higher up can fail again without hiding the cause. A
    // reader error takes the place of why, which is how some callers can give no reason.
    std::optional<Value> failed(const QString& why) {
        if (m_error.isEmpty()) {
            m_error = m_reader.hasError() ? m_reader.errorString() : why;
            if (m_reader.lineNumber() > 0)
                m_error += QStringLiteral(" (line %1)").arg(m_reader.lineNumber());
        }
        return std::nullopt;
    }

    std::optional<QString> text() {
        // A child element inside the text is a reader error, so a string holding another element
        // is refused.
        QString t = m_reader.readElementText();
        if (m_reader.hasError()) return std::nullopt;
        return t;
    }

    // The reader stands on the value's start element; on success it stands on its end.
    std::optional<Value> value(int depth) {
        if (depth > maxDepth) return failed(QStringLiteral("nested too deeply"));
        const QStringView name = m_reader.name();
        if (name == QLatin1String("dict")) return dict(depth);
        if (name == QLatin1String("array")) {
            Array a;
            // readNextStartElement returns false both at the array's end and on an error, so the
            // error is tested after the loop.
            while (m_reader.readNextStartElement()) {
                auto e = value(depth + 1);
                if (!e) return std::nullopt;
                a.push_back(std::move(*e));
            }
            if (m_reader.hasError()) return failed({});
            return Value(std::move(a));
        }
        // The name is copied because the view from the reader does not outlive the next read, and
        // text() reads on.
        const QString element = name.toString();
        const auto t = text();
        if (!t) return failed({});
        if (element == QLatin1String("string")) return Value(*t);
        if (element == QLatin1String("true") || element == QLatin1String("false")) {
            if (!t->trimmed().isEmpty()) return failed(QStringLiteral("text inside <%1>").arg(element));
            return Value(element == QLatin1String("true"));
        }
        if (element == QLatin1String("integer")) {
            bool ok = false;
            // Base 10 only: 0x10 is refused, as is a number outside 64 bits.
            const qlonglong i = t->trimmed().toLongLong(&ok, 10);
            if (!ok) return failed(QStringLiteral("bad integer"));
            return Value(static_cast<std::int64_t>(i));
        }
        if (element == QLatin1String("real")) return real(t->trimmed());
        if (element == QLatin1String("data")) {
            QByteArray base64 = t->toLatin1();
            // Base64 may be wrapped and indented in the file, and the strict decoding below would
            // abort on that white space.
            base64.replace(' ', "").replace('\t', "").replace('\n', "").replace('\r', "");
            auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded) return failed(QStringLiteral("bad data"));
            return Value(std::move(*decoded));
        }
        if (element == QLatin1String("date")) {
            QDateTime d = QDateTime::fromString(t->trimmed(), Qt::ISODate);
            if (!d.isValid()) return failed(QStringLiteral("bad date"));
            return Value(d.toUTC());
        }
        return failed(QStringLiteral("unknown element <%1>").arg(element));
    }

    std::optional<Value> dict(int depth) {
        Dict d;
        while (m_reader.readNextStartElement()) {
            if (m_reader.name() != QLatin1String("key")) return failed(QStringLiteral("dictionary value without a key"));
            auto key = text();
            if (!key) return failed({});
            // Coming to the dictionary's end here means the last key had no value.
            if (!m_reader.readNextStartElement()) return failed(QStringLiteral("key without a value"));
            auto e = value(depth + 1);
            if (!e) return std::nullopt;
            // A repeated key keeps its last value.
            d.insert_or_assign(std::move(*key), std::move(*e));
        }
        if (m_reader.hasError()) return failed({});
        return Value(std::move(d));
    }

    std::optional<Value> real(const QString& t) {
        const QString lower = t.toLower();
        if (lower == QLatin1String("nan")) return Value(std::numeric_limits<double>::quiet_NaN());
        if (lower == QLatin1String("+infinity") || lower == QLatin1String("infinity") || lower == QLatin1String("inf"))
            return Value(std::numeric_limits<double>::infinity());
        if (lower == QLatin1String("-infinity") || lower == QLatin1String("-inf"))
            return Value(-std::numeric_limits<double>::infinity());
        bool ok = false;
        const double d = t.toDouble(&ok);
        if (!ok) return failed(QStringLiteral("bad real"));
        return Value(d);
    }

    QXmlStreamReader m_reader;
    QString m_error;
};

}  // namespace

QByteArray toXml(const Value& value) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    // A negative indent means tabs, here one per level.
    w.setAutoFormattingIndent(-1);
    w.writeStartDocument();
    w.writeDTD(QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
    w.writeStartElement(QStringLiteral("plist"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    writeValue(w, value);
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

std::optional<Value> fromXml(const QByteArray& bytes, QString* error) {
    Parser parser(bytes);
    auto value = parser.document();
    // The error string is written on failure alone; after a success it keeps what it held.
    if (!value && error) *error = parser.error();
    return value;
}

std::optional<Value> parse(const QByteArray& bytes, QString* error) {
    // The test stops before the version digits, so a bplist of another version gets the binary
    // reader's error and not an XML one.
    if (bytes.startsWith("bplist")) return fromBinary(bytes, error);
    return fromXml(bytes, error);
}

}  // namespace tovlin::plist
