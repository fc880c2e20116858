// The stored forms of the setting types: flags as Booleans, numbers as integers or reals,
// texts and enumerations as strings (their raw strings, matched exactly), lists as arrays and
// maps as dictionaries. Reading gives nothing for a value of another type; a collection with
// one wrong element reads as nothing.
#pragma once

#include "foundation/json_record.h"
#include "foundation/property_list.h"

#include <QString>

#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace tovlin::settings {

// Left undefined on purpose of the language rule that an incomplete type cannot be used: a setting
// type without a specialization below stops the build instead of being stored in some accidental
// form.
template <class T, class = void>
struct StoredForm;

template <>
struct StoredForm<bool> {
    static plist::Value write(bool v) { return v; }
    static std::optional<bool> read(const plist::Value& v) { return v.toBool(); }
};

template <>
struct StoredForm<int> {
    static plist::Value write(int v) { return v; }
    static std::optional<int> read(const plist::Value& v) {
        const auto i = v.toInteger();
        // The range is checked before the cast, so a stored 2147483648, one past the largest
        // 32-bit int, reads as nothing instead of turning into a negative number.
        if (!i || *i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(*i);
    }
};

template <>
struct StoredForm<double> {
    static plist::Value write(double v) { return v; }
    static std::optional<double> read(const plist::Value& v) { return v.toDouble(); }
};

template <>
struct StoredForm<QString> {
    static plist::Value write(const QString& v) { return v; }
    static std::optional<QString> read(const plist::Value& v) {
        if (const QString* s = v.string()) return *s;
        return std::nullopt;
    }
};

// Chosen for any type that satisfies json::WordEnum. The word itself is what is stored, so
// changing an enumerator's word makes values saved under the old one unreadable.
template <json::WordEnum E>
struct StoredForm<E> {
    static plist::Value write(E v) { return QString::fromUtf8(json::enumWord(v)); }
    static std::optional<E> read(const plist::Value& v) {
        const QString* s = v.string();
        if (!s) return std::nullopt;
        return json::enumFromWord<E>(s->toStdString());
    }
};

// Elements go through their own StoredForm, so lists of enumerations or of other collections need
// no extra code. Order and duplicates are kept.
template <class T>
struct StoredForm<std::vector<T>> {
    static plist::Value write(const std::vector<T>& list) {
        plist::Array a;
        a.reserve(list.size());
        for (const T& e : list) a.push_back(StoredForm<T>::write(e));
        return a;
    }
    static std::optional<std::vector<T>> read(const plist::Value& v) {
        const plist::Array* a = v.array();
        if (!a) return std::nullopt;
        std::vector<T> out;
        out.reserve(a->size());
        for (const plist::Value& e : *a) {
            auto x = StoredForm<T>::read(e);
            // Giving up here avoids a silently shortened list: for integers, [1, "x", 3] reads as
            // nothing, not as [1, 3]. An empty array never gets here and reads as an empty list,
            // which is distinct from nothing.
            if (!x) return std::nullopt;
            out.push_back(std::move(*x));
        }
        return out;
    }
};

// Only the values are converted; the keys are stored as they are.
template <class T>
struct StoredForm<std::map<QString, T>> {
    static plist::Value write(const std::map<QString, T>& map) {
        plist::Dict d;
        for (const auto& [k, e] : map) d.emplace(k, StoredForm<T>::write(e));
        return d;
    }
    static std::optional<std::map<QString, T>> read(const plist::Value& v) {
        const plist::Dict* d = v.dict();
        if (!d) return std::nullopt;
        std::map<QString, T> out;
        for (const auto& [k, e] : *d) {
            auto x = StoredForm<T>::read(e);
            // Failure passes up through nested forms: for a map of integer lists, {"a": [1, 2],
            // "b": ["x"]} loses "a" as well, because the list under "b" reads as nothing.
            if (!x) return std::nullopt;
            out.emplace(k, std::move(*x));
        }
        return out;
    }
};

}  // namespace tovlin::settings
