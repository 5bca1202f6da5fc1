/*
 * Routes the replaced new and delete forms through one pair of functions that share two atomic
 * counters, the bytes held now and their peak. Sizes are counted as requested, without the header.
 */
#include "bench/allocation_meter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace tessivar::bench {
namespace {

std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

// Each block carries its size in a header so delete can subtract it.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size) {
  void* block = std::malloc(size + kHeader);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  // fetch_add returns the total before the addition: with 100 bytes held, a request for 40 gives
  // 140.
  const std::size_t now = live.fetch_add(size) + size;
  std::size_t seen = peak.load();
  // A failed exchange reloads `seen`, so the loop ends once this level is stored or another thread
  // has recorded one at least as high.
  while (now > seen && !peak.compare_exchange_weak(seen, now)) {
  }
  // Stepping over one full maximum alignment keeps the caller's pointer as aligned as malloc's.
  return static_cast<char*>(block) + kHeader;
}

void Free(void* pointer) {
  if (pointer == nullptr) return;
  void* block = static_cast<char*>(pointer) - kHeader;
  live.fetch_sub(*static_cast<std::size_t*>(block));
  std::free(block);
}

}  // namespace

std::size_t LiveBytes() {
  return live.load();
}
void ResetPeak() {
  peak.store(live.load());
}
std::size_t PeakBytes() {
  return peak.load();
}

}  // namespace tessivar::bench

void* operator new(std::size_t size) {
  return tessivar::bench::Allocate(size);
}
void* operator new[](std::size_t size) {
  return tessivar::bench::Allocate(size);
}
void operator delete(void* pointer) noexcept {
  tessivar::bench::Free(pointer);
}
void operator delete[](void* pointer) noexcept {
  tessivar::bench::Free(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
  tessivar::bench::Free(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
  tessivar::bench::Free(pointer);
}
