// The TLS library's state is kept to the process's end.
#pragma once

namespace tovlin {

// Tells the TLS library (which Qt's network backend loads) not to free its state in an exit
// handler. Qt's network thread is detached: its wait returns before the thread's own
// thread-local clean-up has run, so at exit that clean-up could meet the library's state
// already freed and crash the ending process. Call first, before any TLS use.
void keepTlsLibraryToExit();

}  // namespace tovlin
