#include "dalvora/module1.h"

// ParteEntera and PONTEXTO are defined beside the modules they need.
