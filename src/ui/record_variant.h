// Turns the snapshot records into the values the views read, directly from the structs:
// a record becomes a map of its fields, a list of records a keyed list (kept per place in the
// tree), a list of plain values a list, an empty optional null, an enumeration its word.
#pragma once

#include "ui/list_pool.h"
#include "view/only_true.h"

#include "foundation/json_record.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <array>
#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace tovlin::ui {

namespace variant_detail {

template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T>
struct IsStringMap<std::map<std::string, T>> : std::true_type {};

// Whether a value of T can hold a list (and so needs its place in the tree).
template <class T>
struct MayHoldList : std::bool_constant<json::Record<T>> {};
template <class T>
struct MayHoldList<std::vector<T>> : std::true_type {};
template <class T>
struct MayHoldList<std::optional<T>> : MayHoldList<T> {};
template <class T>
struct MayHoldList<std::map<std::string, T>> : MayHoldList<T> {};

template <json::Record T>
QStringList fieldNames() {
    static const QStringList names = [] {
        QStringList out;
        T sample{};
        T::visitFields(sample, [&](const char* name, auto&) { out.push_back(QString::fromLatin1(name)); });
        return out;
    }();
    return names;
}

// The fields that name a row, in the order they are tried.
inline const std::array<std::string_view, 6>& keyFields() {
    static const std::array<std::string_view, 6> fields{"key", "id", "cell", "game", "champion", "champ"};
    return fields;
}

template <class M>
std::optional<QString> keyText(const M& member) {
    if constexpr (std::same_as<M, std::string>) {
        return QString::fromStdString(member);
    } else if constexpr (std::same_as<M, QString>) {
        return member;
    } else if constexpr (std::integral<M> && !std::same_as<M, bool>) {
        return QString::number(member);
    } else if constexpr (IsStdOptional<M>::value) {
        if (!member) return std::nullopt;
        return keyText(*member);
    } else if constexpr (json::Record<M>) {
        // A nested record names the row by its own key (a champion by its id).
        std::optional<QString> found;
        M::visitFields(member, [&](const char* name, const auto& inner) {
            using I = std::remove_cvref_t<decltype(inner)>;
            if (!found && std::string_view(name) == "id" && !json::Record<I>) found = keyText(inner);
        });
        return found;
    } else {
        return std::nullopt;
    }
}

// The row's key: its first naming field with a value, else its position.
template <json::Record T>
QString rowKey(const T& row, std::size_t index) {
    for (std::string_view wanted : keyFields()) {
        std::optional<QString> found;
        T::visitFields(row, [&](const char* name, const auto& member) {
            if (!found && std::string_view(name) == wanted) found = keyText(member);
        });
        if (found) return *found;
    }
    return QStringLiteral("#") + QString::number(index);
}

}  // namespace variant_detail

class RecordConverter {
public:
    explicit RecordConverter(ListPool& pool) : m_pool(pool) {}

    template <class T>
    QVariant convert(const T& value, const QString& place) {
        using namespace variant_detail;
        if constexpr (std::same_as<T, bool>) {
            return value;
        } else if constexpr (std::integral<T>) {
            if constexpr (sizeof(T) > sizeof(int)) return QVariant::fromValue(static_cast<qlonglong>(value));
            else return static_cast<int>(value);
        } else if constexpr (std::floating_point<T>) {
            return static_cast<double>(value);
        } else if constexpr (std::same_as<T, std::string>) {
            return QString::fromStdString(value);
        } else if constexpr (std::same_as<T, QString>) {
            return value;
        } else if constexpr (std::same_as<T, view::OnlyTrue>) {
            return value.value;
        } else if constexpr (json::WordEnum<T>) {
            const auto word = json::enumWord(value);
            return QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
        } else if constexpr (IsStdOptional<T>::value) {
            if (!value) return QVariant::fromValue(nullptr);
            return convert(*value, place);
        } else if constexpr (IsVector<T>::value) {
            return convertList(value, place);
        } else if constexpr (IsStringMap<T>::value) {
            QVariantMap out;
            for (const auto& [k, v] : value) {
                const QString key = QString::fromStdString(k);
                out.insert(key, convert(v, place + QLatin1Char('.') + key));
            }
            return out;
        } else if constexpr (json::Record<T>) {
            QVariantMap out;
            T::visitFields(value, [&](const char* name, const auto& member) {
                const QString field = QString::fromLatin1(name);
                out.insert(field, convert(member, placeOf<decltype(member)>(place, field)));
            });
            return out;
        } else {
            // Anything else with a wire form (a raw JSON value, a hand-written coding).
            const std::string text = json::dump(json::encodeValue(value));
            return QJsonDocument::fromJson(QByteArray::fromStdString("[" + text + "]")).array().at(0).toVariant();
        }
    }

private:
    // The place of a field; only values that can hold a list need one.
    template <class M>
    static QString placeOf(const QString& place, const QString& field) {
        if constexpr (variant_detail::MayHoldList<std::remove_cvref_t<M>>::value) return place + QLatin1Char('.') + field;
        else return {};
    }

    template <class E>
    QVariant convertList(const std::vector<E>& items, const QString& place) {
        using namespace variant_detail;
        if constexpr (json::Record<E>) {
            KeyedListModel* list = m_pool.list(place, fieldNames<E>());
            std::vector<KeyedListModel::Row> rows;
            rows.reserve(items.size());
            QHash<QString, int> seen;
            for (std::size_t i = 0; i < items.size(); ++i) {
                KeyedListModel::Row row;
                row.key = rowKey(items[i], i);
                // The list would tell a repeated key apart the same way; the nested places must too.
                if (const int n = seen[row.key]++; n > 0) row.key += QStringLiteral("#") + QString::number(n);
                const QString at = place + QLatin1Char('/') + row.key;
                E::visitFields(items[i], [&](const char* name, const auto& member) {
                    row.values.push_back(convert(member, placeOf<decltype(member)>(at, QString::fromLatin1(name))));
                });
                rows.push_back(std::move(row));
            }
            list->setRows(std::move(rows));
            return QVariant::fromValue(static_cast<QObject*>(list));
        } else {
            QVariantList out;
            out.reserve(static_cast<qsizetype>(items.size()));
            for (std::size_t i = 0; i < items.size(); ++i) {
                if constexpr (MayHoldList<E>::value)
                    out.push_back(convert(items[i], place + QLatin1Char('/') + QString::number(i)));
                else
                    out.push_back(convert(items[i], QString()));
            }
            return out;
        }
    }

    ListPool& m_pool;
};

}  // namespace tovlin::ui
