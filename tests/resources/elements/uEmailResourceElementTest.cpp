// The new-messages notice packs account and folder into 16 bits each: ids that fit
// travel there and back, ids that do not are refused and logged, never cut.
#include <gtest/gtest.h>

#include "resources/elements/uEmailResourceElement.h"
#include "support/LogCapture.h"

namespace {

TEST(EmailNewMsgsWParam, IdsThatFitTravelThereAndBack) {
  const struct {
    qint32 Account, Folder;
    win::WPARAM Expected;
  } Cases[] = {
      {3, 17, (win::WPARAM{3} << 16) | 17},
      {0, 0, 0},
      {1, 0, win::WPARAM{1} << 16},
      {0xFFFF, 0xFFFF, 0xFFFFFFFFu},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(testing::Message() << Case.Account << "/" << Case.Folder);
    win::WPARAM Packed = 0;
    ASSERT_TRUE(EmailNewMsgsWParam(Case.Account, Case.Folder, Packed));
    EXPECT_EQ(Packed, Case.Expected);
    qint32 Account = -1, Folder = -1;
    SplitEmailNewMsgsWParam(Packed, Account, Folder);
    EXPECT_EQ(Account, Case.Account);
    EXPECT_EQ(Folder, Case.Folder);
  }
}

TEST(EmailNewMsgsWParam, IdsBeyondSixteenBitsAreRefusedAndLogged) {
  // Cut to 16 bits, 0x10001 would be folder 1 and 0x12345 account 0x2345.
  const struct {
    qint32 Account, Folder;
  } Cases[] = {{3, 0x10001}, {0x12345, 17}, {3, 65536}, {-1, 17}, {3, -1}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(testing::Message() << Case.Account << "/" << Case.Folder);
    const TLogCapture Log;
    win::WPARAM Packed = 0x5A5A;
    EXPECT_FALSE(EmailNewMsgsWParam(Case.Account, Case.Folder, Packed));
    EXPECT_EQ(Packed, win::WPARAM{0x5A5A});
    EXPECT_EQ(Log.WarningsOf("quill.resources", QString::number(Case.Folder)).size(), 1);
  }
}

}  // namespace
