#include "resolver_guard.h"

#include <QByteArray>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netdb.h>

#include <cstdio>
#include <cstring>
#include <mutex>

namespace tovlin::app {
namespace {

std::mutex& guard() {
    static std::mutex m;
    return m;
}

std::vector<std::string>& refused() {
    static std::vector<std::string> names;
    return names;
}

bool onLoopback(const char* node) {
    if (std::strcmp(node, "localhost") == 0 || std::strcmp(node, "localhost.") == 0) return true;
    in_addr v4{};
    if (inet_pton(AF_INET, node, &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, node, &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

}  // namespace

std::vector<std::string> outsideLookups() {
    const std::lock_guard lock(guard());
    return refused();
}

void forgetOutsideLookups() {
    const std::lock_guard lock(guard());
    refused().clear();
}

void putRootsOnLoopback() {
    // A port nothing listens on: a request that is made fails at once, without a lookup.
    for (const char* name : {"TOVLIN_DDRAGON_ROOT", "TOVLIN_CDRAGON_ROOT", "TOVLIN_ABILITY_VIDEO_ROOT", "TOVLIN_SITE_ROOT"})
        qputenv(name, "http://127.0.0.1:1/");
    qputenv("TOVLIN_OPGG_URL", "http://127.0.0.1:1/mcp");
}

}  // namespace tovlin::app

// Every lookup of the process, Qt's and the media libraries' alike, comes here first (the
// executable exports it ahead of the C library's).
extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                           struct addrinfo** result) {
    using Real = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "getaddrinfo"));
    if (node && !tovlin::app::onLoopback(node)) {
        std::fprintf(stderr, "refused the lookup of an outside name: %s\n", node);
        const std::lock_guard lock(tovlin::app::guard());
        tovlin::app::refused().emplace_back(node);
        return EAI_NONAME;
    }
    return real ? real(node, service, hints, result) : EAI_SYSTEM;
}
