// The client's event stream and the pushed values of the followed paths.
#include "model/tovlin_model.h"

namespace tovlin::model {

// Answers every read straight from the client and leaves pushed values out of it. No path counts
// as followed, takeFresh says yes to each path, and readPushedFirst waits for one get of the path
// and hands on its value. The event loop ends as soon as it runs.
void TovlinModel::startEvents() {}
void TovlinModel::storePushed(const QString&, std::optional<PushedResult>) {}
bool TovlinModel::followsPushed(const QString&) const { return false; }
bool TovlinModel::takeFresh(const QString&) { return true; }
template <class T>
QCoro::Task<T> TovlinModel::readPushedFirst(client::LCUClient client, QString path) {
    T value = co_await client.get<T>(path);
    co_return value;
}
// The template's body is in this source file alone, so a result type that other files read needs
// its instantiation here, or the program does not link.
template QCoro::Task<QString> TovlinModel::readPushedFirst<QString>(client::LCUClient, QString);
template QCoro::Task<client::ReadyCheck> TovlinModel::readPushedFirst<client::ReadyCheck>(client::LCUClient, QString);
template QCoro::Task<std::optional<client::Lobby>> TovlinModel::readPushedFirst<std::optional<client::Lobby>>(
    client::LCUClient, QString);
template QCoro::Task<std::optional<client::GameflowSession>>
TovlinModel::readPushedFirst<std::optional<client::GameflowSession>>(client::LCUClient, QString);
template QCoro::Task<client::ChampSelectSnapshot> TovlinModel::readPushedFirst<client::ChampSelectSnapshot>(
    client::LCUClient, QString);
void TovlinModel::refetchPushed(const QString&) {}
QCoro::Task<> TovlinModel::eventLoop(TaskContext) { co_return; }

}  // namespace tovlin::model
