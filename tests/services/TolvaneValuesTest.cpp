/*
 * Checks the conversions between enum values and their names, ToEnum and GetEnumName, using a
 * small enum whose names are registered through an EnumNames specialisation.
 */
#include "services/TolvaneValues.h"

#include <gtest/gtest.h>

#include <vector>

namespace bf {
namespace {
// The gap at 2 makes a name's position differ from its value: Vehicle is at index 2 but has value
// 3.
enum class Prize { Coin = 0, Map = 1, Vehicle = 3 };
}  // namespace

// Must come before the first use of the conversions with Prize, and Names and Value must list the
// entries in the same order.
template <>
struct EnumNames<Prize> {
  static constexpr bool kDefined = true;
  static const std::vector<const char*>& Names() {
    static const std::vector<const char*> names{"Coin", "Map", "Vehicle"};
    return names;
  }
  static int Value(std::size_t index) { return std::vector<int>{0, 1, 3}[index]; }
};

namespace Pravak::Tolvane {
namespace {

TEST(TolvaneValues, ToEnumFindsANameInAnyLetterCase) {
  struct Case {
    const char* text;
    std::optional<Prize> value;
  };
  // The whole name has to match, so "Vehicles" fails, and "3" is refused although it is Vehicle's
  // value.
  for (const Case& c : {Case{"Vehicle", Prize::Vehicle}, Case{"vehicle", Prize::Vehicle}, Case{"VEHICLE", Prize::Vehicle},
                        Case{"mAp", Prize::Map}, Case{"coin", Prize::Coin}, Case{"Vehicles", std::nullopt},
                        Case{"", std::nullopt}, Case{"3", std::nullopt}}) {
    EXPECT_EQ(ToEnum<Prize>(c.text), c.value) << c.text;
  }
}

TEST(TolvaneValues, GetEnumNameGivesTheNameOrTheNumber) {
  EXPECT_EQ(GetEnumName(Prize::Vehicle), "Vehicle");
  EXPECT_EQ(GetEnumName(Prize::Coin), "Coin");
  EXPECT_EQ(GetEnumName(static_cast<Prize>(2)), "2");
}

}  // namespace
}  // namespace Pravak::Tolvane
}  // namespace bf
