#pragma once

/// Keeps the C library's heap from fighting a software renderer. With another C library these do nothing.
namespace tw::Heap {

/// Such a renderer takes and frees megabytes every frame. If the heap gave them back to the system each time, mapping
/// them in again would cost several times as much as the triangles themselves. All threads share one heap, since each
/// that had its own would keep as much again of what it freed: the game's server, its background work and the
/// renderer's. A thread that allocated before this keeps a heap of its own. Blocks of a quarter of a megabyte or more,
/// such as a fish's skin, are mapped on their own: in the heap, one that lasts would hold its top up, where the heap
/// could give back nothing above it.
void KeepFreedMemory();

/// Gives back what is free now. It takes a millisecond or two, so it is for moments of loading.
void Trim();

} // namespace tw::Heap
