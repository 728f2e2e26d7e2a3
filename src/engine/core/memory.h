#pragma once

/// Left to itself, glibc keeps the memory of pictures and scenes that have gone. Elsewhere these do nothing.
namespace Memory {

/// Gives every large block pages of its own, which go back to the system with it.
void keepLargeBlocksApart();
void returnFreePages();

} // namespace Memory
