// The model rig of the history pictures: the app tests' own build of it is folded into their
// batches, so the screenshot program compiles it once more here.
#include "model/model_rig.cpp"
