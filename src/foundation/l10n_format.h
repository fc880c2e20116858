// Filling UI texts that hold placeholders, without a locale.
//
// Specifiers: "%@" a text, "%d" (also %i, %u, %ld, %lld) an integer in plain digits, with an
// optional width and zero padding ("%02d"), "%.1f" a real with a point, "%%" a percent sign,
// and the positional forms "%1$@", "%2$d". Arguments are data: a text argument is inserted as
// it stands, so a name holding "%d" is never read as a specifier. A specifier whose argument
// is missing gives nothing; anything else after a "%" is kept as it stands.
#pragma once

#include <QString>
#include <QStringView>

#include <concepts>
#include <initializer_list>
#include <span>
#include <variant>

namespace tovlin::L10n {

class Arg {
public:
    Arg(QString text) : m_value(std::move(text)) {}
    Arg(QStringView text) : m_value(text.toString()) {}
    Arg(QLatin1String text) : m_value(QString(text)) {}
    template <std::integral I>
        requires(!std::same_as<I, bool> && !std::same_as<I, char>)
    Arg(I value) : m_value(static_cast<qint64>(value)) {}
    Arg(double value) : m_value(value) {}

    [[nodiscard]] const std::variant<QString, qint64, double>& value() const { return m_value; }

private:
    std::variant<QString, qint64, double> m_value;
};

[[nodiscard]] QString format(QStringView pattern, std::span<const Arg> args);
[[nodiscard]] QString format(QStringView pattern, std::initializer_list<Arg> args);

// The arguments a text takes, by position and kind: "1@ 2d" ('@' text, 'd' integer, 'f' real).
[[nodiscard]] QString placeholderSignature(QStringView pattern);

}  // namespace tovlin::L10n
