// The client connection's reads of the model, answered by the model over its phase and its
// part of each tick.
#include "model/model_client_connection_reads.h"

#include "model/gameflow.h"
#include "model/tovlin_model.h"

#include <utility>

namespace tovlin::model {

namespace {

class ClientConnectionAnswers final : public ClientConnectionReads {
public:
    explicit ClientConnectionAnswers(TovlinModel& model) : m_model(model) {}

    [[nodiscard]] QString phase() const override { return m_model.gameflow().phase(); }

    QCoro::Task<> phaseRead(QString next, client::LCUClient client) override {
        return m_model.tickPhase(std::move(next), std::move(client));
    }
    void updatePresence() override { m_model.gameflow().updatePresence(); }
    void clientGone() override { m_model.clientStopped(); }

private:
    TovlinModel& m_model;
};

}  // namespace

std::unique_ptr<ClientConnectionReads> clientConnectionReads(TovlinModel& model) {
    return std::make_unique<ClientConnectionAnswers>(model);
}

}  // namespace tovlin::model
