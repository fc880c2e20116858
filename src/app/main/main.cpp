// `tovlin`: every mode without a window; the windowed ones run in `tovlin-window`.
#include "app/program_main.h"

int main(int argc, char** argv) { return tovlin::app::programMain(argc, argv, nullptr); }
