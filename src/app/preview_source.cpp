/*
 * Answers the League client and Live Client Data requests of a preview run from memory. The
 * transport leads to answer(), which lets a write wait at the gate, and then to answerNow(), which
 * tries the armed ready check before the fixed table. Copies of a Source share table, check and
 * gate, so an accept or a hold made through one copy shows in the others.
 */
#include "app/preview_source.h"

#include "client/client_paths.h"
#include "client/payload_decoders.h"
#include "foundation/task.h"

namespace tovlin::app::preview {

namespace {

std::string refusalText(const QString& method, const QString& path) {
    return (QStringLiteral("Preview: ") + method + QLatin1Char(' ') + path +
            QStringLiteral(" refused, nothing is written"))
        .toStdString();
}

}  // namespace

// The base class is initialised before the members, so the message is built while both texts are
// still whole; only then are they moved.
Refused::Refused(QString method, QString path)
    : std::runtime_error(refusalText(method, path)), m_method(std::move(method)), m_path(std::move(path)) {}

QByteArray ReadyCheckFake::body() const {
    return QByteArrayLiteral("{\"state\":\"InProgress\",\"playerResponse\":\"") +
           (accepted() ? QByteArrayLiteral("Accepted") : QByteArrayLiteral("None")) +
           QByteArrayLiteral("\",\"timer\":3.0,\"declinerIds\":[]}");
}

QCoro::Task<> WriteGate::pass() {
    // Counted before the first wait, so waiting() covers the pause as well as the hold.
    m_waiting.fetch_add(1);
    // The hold is looked at only after the pause, then every 20 ms: with a pause of 1500 ms, a
    // hold released at 700 ms costs no extra time.
    if (m_pause.count() > 0) (void)co_await sleepFor(m_pause, CancelToken());
    while (held()) (void)co_await sleepFor(std::chrono::milliseconds(20), CancelToken());
    m_waiting.fetch_sub(1);
}

http::Reply reply(const std::optional<QString>& body, int status) {
    http::Reply out;
    out.status = body ? status : 404;
    if (body) out.body = body->toUtf8();
    return out;
}

namespace {

AnswerBodies bodiesOf(const Answers& answers) {
    AnswerBodies bodies;
    std::map<const QChar*, QByteArray> converted;  // by the text's shared data
    for (const auto& [path, text] : answers) {
        // Copies of one QString point to the same data, so a text stored under several paths is
        // converted once and its bytes are shared. The pointers stay valid as keys because
        // `answers` is not changed meanwhile. Equal texts that do not share data are converted
        // separately.
        QByteArray& bytes = converted[text.isEmpty() ? nullptr : text.constData()];
        if (bytes.isNull()) {
            bytes = text.toUtf8();
            bytes.squeeze();  // the conversion leaves room for three bytes a character
        }
        bodies.emplace(path, bytes);
    }
    return bodies;
}

}  // namespace

Source::Source(const Answers& answers, std::shared_ptr<ReadyCheckFake> check, Clock& clock, Clock::TimePoint opened,
               std::shared_ptr<WriteGate> gate)
    : m_bodies(std::make_shared<const AnswerBodies>(bodiesOf(answers))),
      m_check(std::move(check)),
      m_gate(std::move(gate)),
      m_clock(&clock),
      m_opened(opened) {}

QString Source::pathOf(const QUrl& url) {
    if (url.isEmpty()) return QStringLiteral("/");
    return url.path(QUrl::FullyEncoded);
}

// The moment the delay is reached already counts as armed; without a check this stays false.
bool Source::armed() const { return m_check && m_clock->now() - m_opened >= ReadyCheckFake::delay; }

http::Reply Source::answerNow(const http::Request& request) const {
    const QString path = pathOf(request.url);
    const QString method = QString::fromUtf8(request.method);
    if (armed()) {
        // An accept that the gate refuses skips this branch and, being no GET, ends at the throw
        // below.
        if (method == QLatin1String("POST") && path == client::paths::readyCheckAccept() &&
            !(m_gate && m_gate->refusesAccept())) {
            m_check->accept();
            http::Reply accepted;
            accepted.status = 204;
            return accepted;
        }
        // Overrides the table's phase from the arming on, also after the accept; only the
        // ready-check body tells whether it was accepted.
        if (method == QLatin1String("GET") && path == client::LCUEvents::phasePath)
            return reply(QStringLiteral("\"ReadyCheck\""), 200);
        if (method == QLatin1String("GET") && path == client::LCUEvents::readyCheckPath) {
            http::Reply check;
            check.status = 200;
            check.body = m_check->body();
            return check;
        }
    }
    if (method != QLatin1String("GET")) throw Refused(method, path);
    const auto it = m_bodies->find(path);
    http::Reply out;
    out.status = it == m_bodies->end() ? 404 : 200;
    if (it != m_bodies->end()) out.body = it->second;
    return out;
}

QCoro::Task<http::Reply> Source::answer(http::Request request) const {
    // Answered at once; the copy keeps the table alive while the caller awaits.
    const Source self = *this;
    // A write waits even if it will be refused. Whether the check is armed is decided after the
    // wait, so an accept sent shortly before the delay ends can still be taken.
    if (self.m_gate && request.method != QByteArrayLiteral("GET")) co_await self.m_gate->pass();
    co_return self.answerNow(request);
}

http::Transport Source::transport() const {
    return [self = *this](http::Request request) { return self.answer(std::move(request)); };
}

}  // namespace tovlin::app::preview
