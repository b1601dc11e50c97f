/*
 * Checks that the stored hash follows the text, whether set by the constructor or by
 * SetStringValue, and that its two 32-bit halves rebuild the 64-bit value.
 */
#include <gtest/gtest.h>

#include "foundation/uMyHashedString.h"
#include "foundation/uTextHelpers.h"

TEST(MyHashedString, HashFollowsTheTextAndSplitsIntoHalves) {
  TMyHashedString Hashed(QStringLiteral("The quick brown fox jumps over the lazy dog"));
  EXPECT_EQ(Hashed.Hash(), 0x00010000A4B4E38Dull);
  EXPECT_EQ(Hashed.Hash_high(), 0x00010000u);
  EXPECT_EQ(Hashed.Hash_low(), 0xA4B4E38Du);
  EXPECT_EQ((static_cast<quint64>(Hashed.Hash_high()) << 32) | Hashed.Hash_low(), Hashed.Hash());

  Hashed.SetStringValue(QStringLiteral("class-name"));
  EXPECT_EQ(Hashed.StringValue(), QStringLiteral("class-name"));
  EXPECT_EQ(Hashed.Hash(), HashString(QStringLiteral("class-name")));

  // A null text has to replace the earlier hash with 0.
  Hashed.SetStringValue(QString());
  EXPECT_EQ(Hashed.Hash(), 0u);
}
