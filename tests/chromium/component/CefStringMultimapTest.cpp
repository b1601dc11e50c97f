// The program's own runtime string multimap.
#include <gtest/gtest.h>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/component/uCEFStringMultimap.h"
#include "chromium/wrappers/uCEFLibFunctions.h"

namespace {

class CefStringMultimap : public TCefComponentFixture {};

// Adds nothing to its base, so it has no runtime map, and the calls on it exercise the answers
// given without a handle.
class TMapWithoutHandle final : public TCefCustomStringMultimap {};

TEST_F(CefStringMultimap, OneEntryReadsBackByIndexAndKeyAndClearEmptiesTheMap) {
  const TRefPtr<TCefStringMultimapOwn> map = MakeCounted<TCefStringMultimapOwn>();
  ASSERT_NE(map->GetHandle(), nullptr);
  EXPECT_EQ(map->GetSize(), 0u);
  ASSERT_TRUE(map->Append(QStringLiteral("Accept"), QStringLiteral("text/html")));
  EXPECT_EQ(map->GetSize(), 1u);
  EXPECT_EQ(map->FindCount(QStringLiteral("Accept")), 1u);
  EXPECT_EQ(map->GetKey(0), "Accept");
  EXPECT_EQ(map->GetValue(0), "text/html");
  EXPECT_EQ(map->GetValueOfKey(QStringLiteral("Accept"), 0), "text/html");
  map->Clear();
  EXPECT_EQ(map->GetSize(), 0u);
}

TEST_F(CefStringMultimap, AKeyKeepsEveryValueInOrderAndMissingEntriesReadEmpty) {
  const TRefPtr<TCefStringMultimapOwn> map = MakeCounted<TCefStringMultimapOwn>();
  ASSERT_TRUE(map->Append(QStringLiteral("Cookie"), QStringLiteral("a=1")));
  // Placed between the two cookies so that the indexes differ: value 1 of Cookie is entry 2 of the
  // map, while entry 1 is this one.
  ASSERT_TRUE(map->Append(QStringLiteral("Vary"), QStringLiteral("Accept")));
  // The two bytes are UTF-8 for one accented letter, so text beyond ASCII must survive the way
  // into the runtime and back.
  ASSERT_TRUE(map->Append(QStringLiteral("Cookie"), QString::fromUtf8("b=\xc3\xa9")));
  EXPECT_EQ(map->GetSize(), 3u);
  EXPECT_EQ(map->FindCount(QStringLiteral("Cookie")), 2u);
  EXPECT_EQ(map->GetValueOfKey(QStringLiteral("Cookie"), 1), QString::fromUtf8("b=\xc3\xa9"));
  EXPECT_EQ(map->FindCount(QStringLiteral("Host")), 0u);
  EXPECT_EQ(map->GetValueOfKey(QStringLiteral("Cookie"), 2), QString());
  EXPECT_EQ(map->GetValueOfKey(QStringLiteral("Host"), 0), QString());
  // With three entries the valid indexes are 0 to 2, so 3 is the first one outside.
  EXPECT_EQ(map->GetKey(3), QString());
  EXPECT_EQ(map->GetValue(3), QString());

  SetCefLibLoaded(false);
  // The check is an EXPECT, so even when it fails the test goes on and the next line restores the
  // loaded state for the rest of the test and the fixture.
  EXPECT_EQ(MakeCounted<TCefStringMultimapOwn>()->GetHandle(), nullptr) << "no runtime, no map";
  SetCefLibLoaded(true);
  const TRefPtr<TMapWithoutHandle> none = MakeCounted<TMapWithoutHandle>();
  EXPECT_FALSE(none->Append(QStringLiteral("Accept"), QStringLiteral("text/html")));
  none->Clear();
  EXPECT_EQ(none->GetSize(), 0u);
  EXPECT_EQ(none->FindCount(QStringLiteral("Accept")), 0u);
  EXPECT_EQ(none->GetValueOfKey(QStringLiteral("Accept"), 0), QString());
  EXPECT_EQ(none->GetKey(0), QString());
  EXPECT_EQ(none->GetValue(0), QString());
}

}  // namespace
