// Short texts of query results, so table tests compare one string per case.
#pragma once

#include "client/champ_select_snapshot.h"
#include "client/swap.h"

#include <QString>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tovlin::test {

inline std::string text(std::int64_t v) { return std::to_string(v); }
inline std::string text(bool v) { return v ? "true" : "false"; }
inline std::string text(const QString& v) { return v.toStdString(); }
inline std::string text(const client::ChampSelectSnapshot::Action& a) { return "action " + (a.id ? std::to_string(*a.id) : "?"); }
inline std::string text(const client::ChampSelectSnapshot::Shown& s) {
    return std::to_string(s.id) + (s.locked ? " locked" : " open");
}
inline std::string text(const client::MyPick& p) {
    return std::to_string(p.championId) + " " + p.position.toStdString() + " " + std::to_string(p.spell1Id) + "/" +
           std::to_string(p.spell2Id) + (p.locked ? " locked" : " open");
}
inline std::string text(const client::Swap& s) {
    return client::Swap::word(s.kind).toStdString() + " " + std::to_string(s.id) + "@" + std::to_string(s.cellId) + " " +
           s.state.toStdString();
}

template <class T>
std::string text(const std::optional<T>& v) {
    return v ? text(*v) : "none";
}

template <class T>
std::string joined(const T& list) {
    std::string out = "[";
    bool first = true;
    for (const auto& v : list) {
        if (!first) out += ", ";
        first = false;
        out += text(v);
    }
    return out + "]";
}

template <class T>
std::string text(const std::vector<T>& v) { return joined(v); }
template <class T>
std::string text(const std::set<T>& v) { return joined(v); }

template <class K, class V>
std::string text(const std::map<K, V>& m) {
    std::string out = "{";
    bool first = true;
    for (const auto& [k, v] : m) {
        if (!first) out += ", ";
        first = false;
        out += text(k) + ": " + text(v);
    }
    return out + "}";
}

}  // namespace tovlin::test
