// The player lookup's reads of the model, answered by the model over its own state.
#include "model/model_lookup_reads.h"

#include "model/champ_select.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/stored_games.h"
#include "model/tovlin_model.h"

namespace tovlin::model {

namespace {

// Supplies the player lookup with the client's region, the player's own Riot ID and the current
// account, each read from the model when asked. The model is held by reference and must outlive
// this object.
class LookupAnswers final : public PlayerLookupReads {
public:
    explicit LookupAnswers(TovlinModel& model) : m_model(model) {}

    [[nodiscard]] std::optional<QString> clientRegion() const override { return m_model.connection().region(); }
    // Without a profile the result is none and lookupQuery is not called; the test has to come
    // first, because an empty optional must not be dereferenced.
    [[nodiscard]] std::optional<Lookup::Suggestion> ownRiotId() const override {
        const std::optional<client::Profile>& own = m_model.gameflow().profile();
        return own ? m_model.champSelect().lookupQuery(*own) : std::nullopt;
    }
    [[nodiscard]] std::optional<QString> currentAccount() const override {
        return m_model.storedGames().currentAccount();
    }

private:
    TovlinModel& m_model;
};

}  // namespace

std::unique_ptr<PlayerLookupReads> playerLookupReads(TovlinModel& model) { return std::make_unique<LookupAnswers>(model); }

}  // namespace tovlin::model
