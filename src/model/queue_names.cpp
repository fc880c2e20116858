/*
 * Turns a queue id into the text key of its name, with several ids sharing one key where their
 * modes are named alike.
 */
#include "model/queue_names.h"

namespace tovlin::model {

std::optional<L10n::Key> queueNameKey(std::optional<std::int64_t> queueId) {
    if (!queueId) return std::nullopt;
    switch (*queueId) {
    case 420: return L10n::Key::queueSolo;
    case 440: return L10n::Key::queueFlex;
    case 400: return L10n::Key::queueDraft;
    case 430: return L10n::Key::queueBlind;
    case 490: return L10n::Key::queueQuick;
    case 480: return L10n::Key::queueSwift;
    case aramQueue: return L10n::Key::queueAram;
    case 830: case 840: case 850: case 870: case 880: case 890: return L10n::Key::queueCoop;
    case 900: case 1010: case 1900: return L10n::Key::queueUrf;
    // Zero is an id with a name of its own, unlike a missing id, which gives no key.
    case 0: return L10n::Key::queueCustom;
    default: return L10n::Key::queueOther;
    }
}

}  // namespace tovlin::model
