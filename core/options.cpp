#include "core/options.h"

Options GameOptions;
Session ThisSession;
