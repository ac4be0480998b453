#pragma once
// Large memory pages for the program's heap.
//
// At start-up the program reads the whole music library into many small
// blocks of memory (tens of megabytes of titles and rows). Each new page of
// memory that is touched for the first time costs a page fault, and on
// virtual machines a fault costs several times what it does on bare
// hardware: with ordinary 4 KB pages the faults take a third of the start-up.
// The C library can ask for 2 MB pages instead, one fault each, but only
// through a setting read when the process starts (GLIBC_TUNABLES). So the
// program starts itself once more, at the very beginning of main, with that
// setting added to its environment; the process keeps its id, its arguments
// and everything else. Where the setting is there already, or the program
// cannot be started again, it goes on as it is.

namespace platform {

// Call first thing in main, before any thread or window exists. Returns only
// when the heap already uses the setting or the restart was not possible.
void RestartWithLargeHeapPages(char** argv);

}  // namespace platform
