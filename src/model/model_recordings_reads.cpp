// The recordings' reads of the model, answered by the model over its own state.
#include "model/model_recordings_reads.h"

#include "model/gameflow.h"
#include "model/tovlin_model.h"

namespace tovlin::model {

namespace {

// Lets the recordings read the model without depending on its whole class: each answer is passed
// on from the model or its gameflow at the time of the call, and nothing is kept here but the
// reference to the model.
class RecordingsAnswers final : public RecordingsReads {
public:
    explicit RecordingsAnswers(TovlinModel& model) : m_model(model) {}

    [[nodiscard]] bool shellNotices() const override { return m_model.shellNotices(); }
    [[nodiscard]] bool preview() const override { return m_model.preview(); }
    [[nodiscard]] bool nativeParts() const override { return m_model.nativeParts(); }
    [[nodiscard]] QString phase() const override { return m_model.gameflow().phase(); }
    [[nodiscard]] const ModelFunctions& functions() const override { return m_model.functions; }
    [[nodiscard]] const std::vector<client::RecentGame>& recentGames() const override { return m_model.recentGames(); }

private:
    // Not owned; the model has to outlive this object.
    TovlinModel& m_model;
};

}  // namespace

// Only binds the reference, so no state of the model is read until the first query.
std::unique_ptr<RecordingsReads> recordingsReads(TovlinModel& model) { return std::make_unique<RecordingsAnswers>(model); }

}  // namespace tovlin::model
