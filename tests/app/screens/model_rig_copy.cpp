// The model rig for the screenshot program: the app tests fold model_rig.cpp into their own
// batches (which marks the file as not compiled alone in this folder), so this program
// compiles it once more here.
#include "model/model_rig.cpp"
