// The player lookup: the player looked up by Riot ID and region on OP.GG and the scout card
// made of it, the text typed into the search, and the suggestions it offers (the player's own
// Riot ID, the players looked up before and the players met in stored games). Its state is
// private: the shell reads it through the queries and changes it through the operations. Its
// observed values mark the model's hub.
#pragma once

#include "foundation/observed.h"
#include "model/lookup.h"
#include "model/model_services.h"
#include "model/player_lookup_reads.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace tovlin::model {

namespace test {
struct PlayerLookupSeam;
}

class PlayerLookup final : public QObject {
    Q_OBJECT

public:
    PlayerLookup(Services services, PlayerLookupReads& reads, QObject* parent = nullptr);

    // ---- Queries ----
    // The player looked up, while the result shows.
    [[nodiscard]] const std::optional<Lookup>& result() const { return m_result.get(); }
    [[nodiscard]] bool lookingUp() const { return m_lookingUp.get(); }
    [[nodiscard]] const QString& typed() const { return m_typed.get(); }
    // The players found before, newest first.
    [[nodiscard]] const std::vector<Lookup::Suggestion>& recent() const { return m_recent.get(); }
    // The players met in the stored games, as `loadKept` read them.
    [[nodiscard]] const std::vector<Lookup::Suggestion>& kept() const { return m_kept.get(); }
    // The client's region, else "EUNE".
    [[nodiscard]] QString region() const;
    // The player's own Riot ID, then the recent, then the kept players matching `typed`.
    [[nodiscard]] std::vector<Lookup::Suggestion> suggestions(const QString& typed) const;

    // ---- Operations ----
    // Looks the typed Riot ID up in `region` (else the client's); nothing while one runs or
    // for a Riot ID or region that does not read. A result shown or cleared meanwhile, or
    // data erased meanwhile, wins over this one.
    QCoro::Task<> lookUp(QString text, std::optional<QString> region = std::nullopt);
    // The result no longer shows.
    void clear();
    void setTyped(const QString& text);
    // Reads the players met in the stored games of the current account.
    QCoro::Task<> loadKept();
    // Everything stored was erased: the recent and kept players and the typed text go, and a
    // lookup still running stores nothing.
    void forgetErased();

private:
    friend struct test::PlayerLookupSeam;

    void show(std::optional<Lookup> value);

    Services m_services;
    PlayerLookupReads& m_reads;

    Observed<std::optional<Lookup>> m_result{&m_services.hub};
    int m_writes = 0;  // results shown or cleared
    int m_erasures = 0;  // erasures seen
    Observed<bool> m_lookingUp{&m_services.hub};
    Observed<std::vector<Lookup::Suggestion>> m_recent{&m_services.hub};
    Observed<std::vector<Lookup::Suggestion>> m_kept{&m_services.hub};
    Observed<QString> m_typed{&m_services.hub};
};

}  // namespace tovlin::model
