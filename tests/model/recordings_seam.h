// Test-only access to the recordings' private state: arranges a measured size, a player, a
// list or a folder request that no operation makes directly. Never used outside tests.
#pragma once

#include "model/recordings.h"

#include <utility>

namespace tovlin::model::test {

struct RecordingsSeam {
    using R = Recordings;
    static auto& recordingsBytes(R& r) { return r.m_bytes; }
    static auto& fullNotices(R& r) { return r.m_fullNotices; }
    static auto& folderNotices(R& r) { return r.m_folderNotices; }
    static auto& folderAsk(R& r) { return r.m_folderAsk; }
    static auto& recordPermitted(R& r) { return r.m_permitted; }
    static auto& recordDisplay(R& r) { return r.m_display; }
    static auto& recordMediaMissing(R& r) { return r.m_mediaMissing; }
    static auto& saved(R& r) { return r.m_saved; }
    static auto& mediaIds(R& r) { return r.m_mediaIds; }
    static auto& recordingsChanged(R& r) { return r.m_changes; }
    static auto& playing(R& r) { return r.m_playing; }
    static auto& acting(R& r) { return r.m_acting; }
    static auto& actFailed(R& r) { return r.m_actFailed; }

    // The list and the player changed in place together, as one change.
    struct State {
        std::vector<recording::Saved>& recordings;
        std::map<QString, QString>& mediaIds;
        int& recordingsChanged;
        std::optional<recording::Playing>& playing;
        std::set<QString>& acting;
        std::map<QString, QString>& actFailed;
    };
    template <class F>
    static void mutate(R& r, F&& change) {
        r.m_saved.mutate([&](auto& recordings) {
            r.m_mediaIds.mutate([&](auto& ids) {
                r.m_changes.mutate([&](int& changed) {
                    r.m_playing.mutate([&](auto& playing) {
                        r.m_acting.mutate([&](auto& acting) {
                            r.m_actFailed.mutate([&](auto& failed) {
                                State state{recordings, ids, changed, playing, acting, failed};
                                std::forward<F>(change)(state);
                            });
                        });
                    });
                });
            });
        });
    }
};

}  // namespace tovlin::model::test
