#include "highlighting/CompiledScheme.h"
