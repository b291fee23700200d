#include "fakecrashhandler.h"
