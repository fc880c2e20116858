// The platform's defaults of the model's replaceable functions.
#include "model/model_functions.h"

#include "client/lcu_socket.h"

namespace tovlin::model {

ModelFunctions ModelFunctions::platformDefaults(std::function<std::vector<QString>()>) {
    ModelFunctions f;
    f.now = [] { return Date::now(); };
    f.eventSocket = [](const client::LCUClient& c) -> std::unique_ptr<client::EventSocket> {
        return client::LCUSocket::open(c.port, c.password);
    };
    f.doubleClickInterval = [] { return 0.5; };
    f.appleSpeaks = [](Lang) { return false; };
    return f;
}

}  // namespace tovlin::model
