// Typed SQL values and the database layer's error.
#pragma once

#include <QByteArray>
#include <QString>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <variant>
#include <vector>

namespace tovlin::db {

// One SQL value: int, real, text (UTF-8), blob or null. Equal when of the same case with equal
// payloads; reals compare as numbers.
class Value {
public:
    using Int = std::int64_t;
    using Real = double;
    using Text = std::string;
    using Blob = QByteArray;
    struct Null {
        friend bool operator==(Null, Null) { return true; }
    };
    // In the order of the variant's alternatives.
    enum class Kind { Int, Real, Text, Blob, Null };

    Value() : m_value(Null{}) {}
    Value(Null) : m_value(Null{}) {}
    Value(std::nullptr_t) : m_value(Null{}) {}
    template <std::integral I>
        requires(!std::same_as<I, bool> && (std::signed_integral<I> || sizeof(I) < sizeof(Int)))
    Value(I v) : m_value(static_cast<Int>(v)) {}
    // No silent wrap of large unsigned numbers, no bool taken for a number.
    template <std::unsigned_integral U>
        requires(!std::same_as<U, bool> && sizeof(U) >= sizeof(Int))
    Value(U) = delete;
    Value(bool) = delete;
    Value(Real v) : m_value(v) {}
    Value(Text v) : m_value(std::move(v)) {}
    Value(const char* v) : m_value(Text(v)) {}
    Value(const QString& v) : m_value(v.toStdString()) {}
    Value(Blob v) : m_value(std::move(v)) {}

    [[nodiscard]] Kind kind() const { return static_cast<Kind>(m_value.index()); }
    [[nodiscard]] bool isNull() const { return kind() == Kind::Null; }

    // The payload when the value is of that case, else null.
    [[nodiscard]] const Int* asInt() const { return std::get_if<Int>(&m_value); }
    [[nodiscard]] const Real* asReal() const { return std::get_if<Real>(&m_value); }
    [[nodiscard]] const Text* asText() const { return std::get_if<Text>(&m_value); }
    [[nodiscard]] const Blob* asBlob() const { return std::get_if<Blob>(&m_value); }

    [[nodiscard]] const std::variant<Int, Real, Text, Blob, Null>& variant() const { return m_value; }

    friend bool operator==(const Value& a, const Value& b) { return a.m_value == b.m_value; }

private:
    std::variant<Int, Real, Text, Blob, Null> m_value;
};

using Row = std::vector<Value>;
using Rows = std::vector<Row>;

// The layer's error: SQLite's message of the connection, or the layer's own text.
class Failure : public std::exception {
public:
    explicit Failure(QString description);
    [[nodiscard]] const QString& description() const { return m_description; }
    [[nodiscard]] const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_description;
    std::string m_utf8;
};

// A name for SQL text in double quotes, embedded double quotes doubled.
[[nodiscard]] QString quoteIdentifier(const QString& name);

}  // namespace tovlin::db
