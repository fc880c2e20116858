// The screens tests look up no outside name: every name lookup of the process goes through
// this guard, which lets loopback names through and refuses and records every other one.
#pragma once

#include <string>
#include <vector>

namespace tovlin::app {

// The names refused since the last `forgetOutsideLookups`, in order.
[[nodiscard]] std::vector<std::string> outsideLookups();
void forgetOutsideLookups();

// Points every outside root the program knows at loopback (before any use of them).
void putRootsOnLoopback();

}  // namespace tovlin::app
