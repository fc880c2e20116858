// The check every profile-page command passes first.
#pragma once

#include "model/tovlin_model.h"
#include "shell/page_commands.h"

namespace tovlin::shell::dispatch {

// The page is profile, the match is not unsupported and the profile is loaded.
template <class C>
[[nodiscard]] Refusal profileGate(const C& c, const model::TovlinModel& m) {
    if (m.page.get() != view::Page::profile || m.current().unsupported.get() == true || !m.profile.get()) {
        return notOffered(c);
    }
    return std::nullopt;
}

}  // namespace tovlin::shell::dispatch
