#include "fakedevicechangenotifier.h"
