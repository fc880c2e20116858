// Data files the static-data service answered without the file (a status other than 200), by
// their cache name. Kept with the static data they belong to, so a missing file is asked once
// until the static data change; safe across threads.
#pragma once

#include <QString>

#include <mutex>
#include <set>

namespace tovlin::gamedata {

class MissedFiles {
public:
    [[nodiscard]] bool contains(const QString& name) const {
        const std::lock_guard held(m_lock);
        return m_names.contains(name);
    }
    void insert(const QString& name) {
        const std::lock_guard held(m_lock);
        m_names.insert(name);
    }

private:
    mutable std::mutex m_lock;
    std::set<QString> m_names;
};

}  // namespace tovlin::gamedata
