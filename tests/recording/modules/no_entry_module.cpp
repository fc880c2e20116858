// A shared library that loads but is no media module: it has neither entry point.
extern "C" __attribute__((visibility("default"))) int tovlin_unrelated_function() { return 7; }
