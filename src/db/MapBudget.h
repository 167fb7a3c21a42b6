#pragma once
// The address space the read-only connections may map between them. The program is 32-bit: a mapping per
// connection without a common bound could take the address space the window needs once searches nest.
#include <cstdint>

namespace db {

// What the mapped views of all connections may hold at once.
inline constexpr std::int64_t kMappedBytesBound = 256LL << 20;

// Reserves up to bytes of the bound (none below zero) and returns what was granted, 0 when nothing is left.
std::int64_t ReserveMapping(std::int64_t bytes);
// Gives back what a reservation granted.
void ReleaseMapping(std::int64_t granted);

}  // namespace db
