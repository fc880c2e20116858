// Property lists: the value tree of the settings files, read from and written as XML.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace tovlin::plist {

class Value;
using Array = std::vector<Value>;
using Dict = std::map<QString, Value>;

// One property-list value: Boolean, integer, real, string, data, date, array or dictionary.
// Integers and reals are kept apart, as are Booleans and numbers.
class Value {
public:
    using Data = std::variant<bool, std::int64_t, double, QString, QByteArray, QDateTime, Array, Dict>;

    Value() : m_data(false) {}
    Value(bool v) : m_data(v) {}
    Value(int v) : m_data(std::int64_t{v}) {}
    Value(std::int64_t v) : m_data(v) {}
    Value(double v) : m_data(v) {}
    Value(QString v) : m_data(std::move(v)) {}
    Value(const char*) = delete;  // say QStringLiteral or QByteArray
    Value(QByteArray v) : m_data(std::move(v)) {}
    Value(QDateTime v) : m_data(std::move(v)) {}
    Value(Array v) : m_data(std::move(v)) {}
    Value(Dict v) : m_data(std::move(v)) {}

    [[nodiscard]] bool isBool() const { return std::holds_alternative<bool>(m_data); }
    [[nodiscard]] bool isInteger() const { return std::holds_alternative<std::int64_t>(m_data); }
    [[nodiscard]] bool isReal() const { return std::holds_alternative<double>(m_data); }
    [[nodiscard]] bool isNumber() const { return isInteger() || isReal(); }
    [[nodiscard]] bool isString() const { return std::holds_alternative<QString>(m_data); }
    [[nodiscard]] bool isData() const { return std::holds_alternative<QByteArray>(m_data); }
    [[nodiscard]] bool isDate() const { return std::holds_alternative<QDateTime>(m_data); }
    [[nodiscard]] bool isArray() const { return std::holds_alternative<Array>(m_data); }
    [[nodiscard]] bool isDict() const { return std::holds_alternative<Dict>(m_data); }

    // Each gives nothing when the value has another type.
    [[nodiscard]] std::optional<bool> toBool() const;
    [[nodiscard]] std::optional<std::int64_t> toInteger() const;  // also a whole real in range
    [[nodiscard]] std::optional<double> toDouble() const;         // an integer or a real
    [[nodiscard]] const QString* string() const { return std::get_if<QString>(&m_data); }
    [[nodiscard]] const QByteArray* data() const { return std::get_if<QByteArray>(&m_data); }
    [[nodiscard]] const QDateTime* date() const { return std::get_if<QDateTime>(&m_data); }
    [[nodiscard]] const Array* array() const { return std::get_if<Array>(&m_data); }
    [[nodiscard]] const Dict* dict() const { return std::get_if<Dict>(&m_data); }

    [[nodiscard]] const Data& variant() const { return m_data; }

    friend bool operator==(const Value& a, const Value& b);

private:
    Data m_data;
};

// The bytes of an XML property list (version 1.0) holding the value.
[[nodiscard]] QByteArray toXml(const Value& value);

// Parses an XML property list; nothing for bytes that are not one (malformed XML, an unknown
// element, a bad number, date or base64 text, a dictionary key without a value).
[[nodiscard]] std::optional<Value> fromXml(const QByteArray& bytes, QString* error = nullptr);

// Parses a binary property list ("bplist00"); nothing for bytes that are not a whole, sound
// one. UIDs, sets and null objects are not read.
[[nodiscard]] std::optional<Value> fromBinary(const QByteArray& bytes, QString* error = nullptr);

// Parses a property list in either format.
[[nodiscard]] std::optional<Value> parse(const QByteArray& bytes, QString* error = nullptr);

}  // namespace tovlin::plist
