// Heap settings for the verbs that read a file once and exit.
#pragma once

namespace dengemat {

// Reading a 100,000-row workbook touches some 80 MB of fresh memory. Faulted
// in 4 KiB at a time that is tens of thousands of traps, which on a virtual
// machine cost more than the reading itself. Sets the heap up once, large
// (address space only: untouched pages cost nothing) and backed by 2 MiB
// pages where the kernel allows it (the transparent huge page "madvise"
// mode Debian ships), keeps blocks up to 32 MiB on it so freed ones are
// reused, and never trims it. Meant for a short run: the memory stays with
// the process until it exits. Call before the work starts; does nothing
// where a setting is refused.
void tekSeferlikYiginKur();

} // namespace dengemat
