#pragma once

namespace platform {

// Called once, early in the program.
// A large report (a ledger of a thousand pages) allocates and frees some hundreds of megabytes
// of small items at a time. The C library hands the freed top of its heap back to the system at
// once, and the next report pays again for every page of fresh memory; up to 256 MB of it are
// kept for the next allocation instead. Does nothing where the C library offers no such setting.
void keepFreedMemory();

}  // namespace platform
