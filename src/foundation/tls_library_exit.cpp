#include "foundation/tls_library_exit.h"

#include <openssl/crypto.h>

namespace tovlin {

void keepTlsLibraryToExit() {
    // Only the first initialisation decides whether the exit handler is registered.
    (void)OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
}

}  // namespace tovlin
