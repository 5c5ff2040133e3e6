#pragma once
// Distinct random whole numbers, drawn lazily: Random(4, 0, 10) yields four
// different numbers of 0 .. 9 in random order, one per step of the loop.
// Every enumeration is a new, independent draw from the world's generator.
#include <cstddef>
#include <iterator>
#include <memory>
#include <unordered_set>

#include "platform/core/Random.h"

namespace bf::Pravak::Tolvane {

class DistinctDraws {
 public:
  class iterator {
   public:
    using value_type = int;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::input_iterator_tag;

    iterator() = default;
    int operator*() const { return draw_->current; }
    iterator& operator++();
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return !draw_ || draw_->produced > draw_->count; }

   private:
    friend class DistinctDraws;
    struct Draw {
      Draw(RandomGenerator& generator, int n, int lo, int hi) : rng(&generator), count(n), min(lo), max(hi) {}
      RandomGenerator* rng;
      int count, min, max;
      int produced = 0;  // numbers handed out so far, the current one included
      int current = 0;
      std::unordered_set<int> seen;
    };
    explicit iterator(std::shared_ptr<Draw> draw) : draw_(std::move(draw)) {}
    std::shared_ptr<Draw> draw_;
  };

  DistinctDraws(RandomGenerator& rng, int count, int min, int max) : rng_(&rng), count_(count), min_(min), max_(max) {}

  // Starts a new draw. When the range holds fewer than count numbers it logs
  // the error line and yields nothing.
  iterator begin() const;
  std::default_sentinel_t end() const { return {}; }

 private:
  RandomGenerator* rng_;
  int count_, min_, max_;
};

// count distinct numbers from min (inclusive) to max (exclusive).
inline DistinctDraws Random(RandomGenerator& rng, int count, int min, int max) {
  return DistinctDraws(rng, count, min, max);
}

}  // namespace bf::Pravak::Tolvane
