#pragma once
// Optional names of an enumeration's values, for scene data ("Fly" as well
// as 0) and for code that turns names into values and back. A
// specialisation sets kDefined, Names() (a list of names) and Value(i), the
// value the i-th name stands for.
namespace bf {

template <class E>
struct EnumNames {
  static constexpr bool kDefined = false;
};

}  // namespace bf
