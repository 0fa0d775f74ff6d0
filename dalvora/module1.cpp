#include "dalvora/module1.h"

// PONTEXTO is defined beside the module it needs.
