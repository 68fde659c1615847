#pragma once

namespace quendrel {

/// Starts this program over, at once and with the same arguments, with the C library told to back the heap with huge
/// pages, unless it already is. The objects that a frame visits lie all over the heap, and between two frames the
/// software renderer runs through so much memory that few of their pages are still in the TLB: pages of 2 MiB need
/// far fewer entries. Returns only if the program needs no restart or cannot be restarted, and then goes on as it is.
void RestartWithHugePages(char** argv);

}  // namespace quendrel
