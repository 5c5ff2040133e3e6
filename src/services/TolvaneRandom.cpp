/*
 * Draws distinct random integers lazily: a repeated value is thrown away and drawn again. begin()
 * checks the range and takes the first number; copies of an iterator share one draw state.
 */
#include "services/TolvaneRandom.h"

#include <cstdint>
#include <ranges>

#include "platform/core/Log.h"

namespace bf::Pravak::Tolvane {

static_assert(std::ranges::input_range<DistinctDraws>);

DistinctDraws::iterator& DistinctDraws::iterator::operator++() {
  Draw& draw = *draw_;
  // With count 4 the fifth step ends the sequence without drawing.
  if (++draw.produced > draw.count) return *this;
  int value;
  // Can only finish while unseen values remain, which begin() makes sure of.
  do {
    value = draw.rng->Range(draw.min, draw.max);
  } while (!draw.seen.insert(value).second);
  draw.current = value;
  return *this;
}

DistinctDraws::iterator DistinctDraws::begin() const {
  // In 64 bits, so a range as wide as int itself cannot overflow.
  if (static_cast<std::int64_t>(max_) - min_ < count_) {
    log::Error("Lỗi rồi bạn ê! count = {} > max - min ({}-{})", count_, max_, min_);
    return iterator();
  }
  iterator first(std::make_shared<iterator::Draw>(*rng_, count_, min_, max_));
  ++first;
  return first;
}

}  // namespace bf::Pravak::Tolvane
