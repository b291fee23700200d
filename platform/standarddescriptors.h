#pragma once

// Makes sure descriptors 0, 1 and 2 are open, opening /dev/null (read for 0, write for 1
// and 2) in place of any that is closed. A program started with a standard stream closed
// (`2>&-`) would otherwise hand that number to the first thing it opens, and everything
// written to standard error would land there. Call it first in main, before anything else
// opens a descriptor. False when a closed one could not be filled.
bool ensureStandardDescriptors();
