#include "dalvora/module1.h"

// PONTEXTO lives in the participation core, which both programs share.
