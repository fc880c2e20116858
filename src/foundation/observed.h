// Observation: values that notify only on a real change, and one coalesced "changed" signal
// per event-loop turn for whoever follows a whole model (the snapshot sender, the interface).
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tovlin {

class ChangeHub : public QObject {
    Q_OBJECT
public:
    explicit ChangeHub(QObject* parent = nullptr) : QObject(parent) {}

    // Marks the model changed; `changed` follows once at the next event-loop turn, however
    // many marks come before it.
    void markChanged();
    [[nodiscard]] bool isPending() const { return m_pending; }

Q_SIGNALS:
    void changed();

private:
    bool m_pending = false;
};

// Texts compare by canonical Unicode equivalence ("é" precomposed equals "e" + U+0301).
[[nodiscard]] bool sameText(const QString& a, const QString& b);

template <class T>
struct SameValue {
    static bool same(const T& a, const T& b) { return a == b; }
};
template <>
struct SameValue<QString> {
    static bool same(const QString& a, const QString& b) { return sameText(a, b); }
};
template <>
struct SameValue<std::string> {
    static bool same(const std::string& a, const std::string& b) {
        return a == b || sameText(QString::fromStdString(a), QString::fromStdString(b));
    }
};
template <class T>
struct SameValue<std::optional<T>> {
    static bool same(const std::optional<T>& a, const std::optional<T>& b) {
        if (a.has_value() != b.has_value()) return false;
        return !a || SameValue<T>::same(*a, *b);
    }
};
template <class T>
struct SameValue<std::vector<T>> {
    static bool same(const std::vector<T>& a, const std::vector<T>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!SameValue<T>::same(a[i], b[i])) return false;
        return true;
    }
};

// The listeners of one observed value. Listeners added or removed during a notification take
// effect from the next one; a removed listener is not called again, even in the current one.
class Listeners {
public:
    using Id = std::uint64_t;

    Id add(std::function<void()> listener);
    void remove(Id id);
    void notify() const;

private:
    struct Entry {
        Id id;
        std::function<void()> call;
        bool active = true;
    };
    Id m_nextId = 1;
    std::vector<std::shared_ptr<Entry>> m_entries;
};

// Keeps one listener connected while it lives; destroying it or calling disconnect() removes
// the listener, and does nothing once the observed value is gone. Move-only.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<Listeners> listeners, Listeners::Id id) : m_listeners(std::move(listeners)), m_id(id) {}
    Connection(Connection&& other) noexcept
        : m_listeners(std::move(other.m_listeners)), m_id(std::exchange(other.m_id, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            m_listeners = std::move(other.m_listeners);
            m_id = std::exchange(other.m_id, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    void disconnect();
    [[nodiscard]] bool connected() const { return m_id != 0 && !m_listeners.expired(); }

private:
    std::weak_ptr<Listeners> m_listeners;
    Listeners::Id m_id = 0;
};

template <class T>
class Observed {
public:
    explicit Observed(ChangeHub* hub = nullptr, T initial = T{}) : m_hub(hub), m_value(std::move(initial)) {}
    Observed(const Observed&) = delete;
    Observed& operator=(const Observed&) = delete;

    [[nodiscard]] const T& get() const { return m_value; }
    [[nodiscard]] const T& operator*() const { return m_value; }
    [[nodiscard]] const T* operator->() const { return &m_value; }

    // Stores the value; notifies and returns true only when it differs from the stored one.
    bool set(T value) {
        if (SameValue<T>::same(m_value, value)) return false;
        m_value = std::move(value);
        notify();
        return true;
    }

    // Changes the value in place; always notifies.
    template <class F>
    void mutate(F&& change) {
        std::forward<F>(change)(m_value);
        notify();
    }

    // Calls `listener` after every notifying change while the connection lives.
    [[nodiscard]] Connection onChange(std::function<void()> listener) {
        const Listeners::Id id = m_listeners->add(std::move(listener));
        return Connection(m_listeners, id);
    }

private:
    void notify() {
        if (m_hub) m_hub->markChanged();
        m_listeners->notify();
    }

    ChangeHub* m_hub;
    T m_value;
    std::shared_ptr<Listeners> m_listeners = std::make_shared<Listeners>();
};

}  // namespace tovlin
