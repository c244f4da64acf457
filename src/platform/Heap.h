#pragma once

/// Keeps the C library's heap from fighting a software renderer. With another C library these do nothing.
namespace tw::Heap {

/// Such a renderer takes and frees megabytes every frame. If the heap gave them back to the system each time, mapping
/// them in again would cost several times as much as the triangles themselves.
void KeepFreedMemory();

/// Gives back what is free now. It takes a millisecond or two, so it is for moments of loading.
void Trim();

} // namespace tw::Heap
