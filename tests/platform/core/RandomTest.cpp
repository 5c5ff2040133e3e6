/*
 * Checks the rounding helpers, the random generator and the conversion between Euler angles and
 * quaternions. The generator is tested for its range limits, for equal streams from equal seeds
 * and for picking up a stream again from a seed and a draw count.
 */
#include <gtest/gtest.h>

#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace bf {
namespace {

TEST(Rounding, HalfToEvenAndTruncation) {
  struct Case {
    double value;
    int rounded;
    int truncated;
  };
  // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, while truncation cuts towards
  // zero: -2.85 gives -2.
  for (const Case& c : {Case{2.5, 2, 2}, Case{3.5, 4, 3}, Case{7.5, 8, 7}, Case{4.5, 4, 4}, Case{2.6, 3, 2},
                        Case{-2.5, -2, -2}, Case{-2.85, -3, -2}, Case{12.5, 12, 12}, Case{0.49, 0, 0}}) {
    EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
    EXPECT_EQ(TruncToInt(c.value), c.truncated) << c.value;
  }
  // Too large for an int: the result stops at the largest int, where a plain cast would be
  // undefined.
  EXPECT_EQ(TruncToInt(1e20), 2147483647);
  EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
}

TEST(RandomGenerator, IntegerRangeExcludesUpperBound) {
  RandomGenerator rng(7);
  bool sawLow = false;
  for (int i = 0; i < 2000; ++i) {
    int v = rng.Range(2, 4);
    ASSERT_TRUE(v == 2 || v == 3) << v;
    sawLow |= v == 2;
  }
  EXPECT_TRUE(sawLow);
  // An empty range gives its lower bound.
  EXPECT_EQ(rng.Range(5, 5), 5);
}

TEST(RandomGenerator, RealRangeStaysInClosedIntervalAndReplaysFromSeed) {
  RandomGenerator a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    float v = a.Range(0.9f, 1.1f);
    ASSERT_GE(v, 0.9f);
    ASSERT_LE(v, 1.1f);
    ASSERT_EQ(v, b.Range(0.9f, 1.1f));
  }
}

// A replay keeps the generator as its seed and a count of raw draws.
TEST(RandomGenerator, RestoredFromSeedAndDrawsContinuesTheSameStream) {
  RandomGenerator played(77);
  // Mixed draws, the integer ones with rejections in a range that rejects often.
  for (int i = 0; i < 500; ++i) {
    played.Range(0, 3);
    // 3 << 29 is 1610612736, still within a signed int. Rejected draws use up the stream too, so
    // counting calls instead of raw draws would restore to the wrong place.
    played.Range(0, 3 << 29);
    played.Value();
  }
  // Starts from another seed, so the streams match only if Restore replaces both the seed and the
  // position.
  RandomGenerator restored(1);
  restored.Restore(played.seed(), played.draws());
  EXPECT_EQ(restored.draws(), played.draws());
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(restored.Range(0, 1000003), played.Range(0, 1000003));
    ASSERT_EQ(restored.Value(), played.Value());
  }
  played.Seed(5);
  EXPECT_EQ(played.draws(), 0u);
  EXPECT_EQ(played.seed(), 5u);
}

TEST(EulerAngles, RoundTripThroughQuaternion) {
  for (Vec3 e : {Vec3(0, 0, 90), Vec3(10, 20, 30), Vec3(0, 0, 350), Vec3(45, 0, 0), Vec3(0, 60, 0)}) {
    Vec3 back = EulerFromQuat(QuatFromEuler(e));
    Quat q1 = QuatFromEuler(e), q2 = QuatFromEuler(back);
    // Quaternions are compared, not angles, since different angles can describe one rotation; the
    // absolute value is there because q and -q are the same rotation.
    EXPECT_NEAR(std::fabs(glm::dot(q1, q2)), 1.0f, 1e-5f) << e.x << " " << e.y << " " << e.z;
  }
  EXPECT_NEAR(EulerFromQuat(QuatFromZ(-30)).z, 330.0f, 1e-3f);
}

}  // namespace
}  // namespace bf
