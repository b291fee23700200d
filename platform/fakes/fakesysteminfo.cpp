#include "fakesysteminfo.h"
