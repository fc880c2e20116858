// The gameflow's reads of the model, answered by the model over the match, the client
// connection and the navigation.
#include "model/model_gameflow_reads.h"

#include "client/payload_decoders.h"
#include "model/client_connection.h"
#include "model/navigation.h"
#include "model/tovlin_model.h"

#include <utility>

namespace tovlin::model {

namespace {

// Answers the gameflow's questions by forwarding each call to the model's match, connection,
// navigation or replaceable functions at the moment it is made. It keeps no copies, so an answer
// reflects the model as it is then. Its only state is a reference to the model, which must
// therefore outlive the object that the factory at the end hands out.
class GameflowAnswers final : public GameflowReads {
public:
    explicit GameflowAnswers(TovlinModel& model) : m_model(model) {}

    [[nodiscard]] const Match& match() const override { return m_model.current(); }
    [[nodiscard]] bool clientRunning() const override { return m_model.connection().running(); }
    [[nodiscard]] Date now() const override { return m_model.functions.now(); }
    [[nodiscard]] bool preview() const override { return m_model.preview(); }

    // This read, the freshness check and the refetch below use the same path constant, so the
    // three act on one pushed resource and must be changed together.
    QCoro::Task<client::ReadyCheck> readReadyCheck(client::LCUClient client) override {
        return m_model.connection().readPushedFirst<client::ReadyCheck>(std::move(client),
                                                                        client::LCUEvents::readyCheckPath);
    }
    bool takeFreshReadyCheck() override { return m_model.connection().takeFresh(client::LCUEvents::readyCheckPath); }
    void refetchReadyCheck() override { m_model.connection().refetchPushed(client::LCUEvents::readyCheckPath); }
    void forgetInput() override { m_model.navigation().forgetInput(); }

private:
    TovlinModel& m_model;
};

}  // namespace

std::unique_ptr<GameflowReads> gameflowReads(TovlinModel& model) { return std::make_unique<GameflowAnswers>(model); }

}  // namespace tovlin::model
