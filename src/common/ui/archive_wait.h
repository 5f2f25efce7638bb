#pragma once
// While a command waits for an archive that another desk holds, the pointer shows that the
// program is busy: the wait runs on the windows' thread, which handles nothing meanwhile.

// Has every wait for an archive's lock on the windows' thread show the busy pointer, from its
// start to its end (before any message about it). Once, at start-up.
void InstallArchiveWaitPointer();
