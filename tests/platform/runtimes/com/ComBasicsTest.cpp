/*
 * Exercises the COM basics that the other runtime code builds on: result codes, GUID text,
 * task-memory strings and counted objects. The tests share no state and can run in any order. For
 * the object tests, a small interface and a class that reports its own destruction through a flag
 * make the end of a lifetime visible.
 */
#include "platform/runtimes/com/uComGuid.h"
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/com/uComTypes.h"
#include "platform/runtimes/com/uTaskAllocator.h"

#include <gtest/gtest.h>

namespace {

using namespace com;

TEST(ComResults, CodesAndSystemErrorsHaveTheirFixedValues) {
  // HRESULT is a signed 32-bit type and failures are negative, so the codes are cast to unsigned
  // to compare with the hexadecimal values.
  EXPECT_EQ(static_cast<std::uint32_t>(E_FAIL), 0x80004005u);
  EXPECT_EQ(static_cast<std::uint32_t>(E_NOINTERFACE), 0x80004002u);
  EXPECT_EQ(static_cast<std::uint32_t>(E_POINTER), 0x80004003u);
  EXPECT_EQ(static_cast<std::uint32_t>(E_ABORT), 0x80004004u);
  EXPECT_EQ(static_cast<std::uint32_t>(E_INVALIDARG), 0x80070057u);
  EXPECT_EQ(static_cast<std::uint32_t>(kFileNotFound), 0x80070002u);
  EXPECT_EQ(static_cast<std::uint32_t>(kInvalidState), 0x8007139Fu);
  // Only the low 16 bits of a system error survive; a negative code is a result already.
  EXPECT_EQ(static_cast<std::uint32_t>(HResultFromSystemError(0x12345)), 0x80072345u);
  // Zero gets the 0x8007 prefix like other system errors, so the result is a failure code and not
  // S_OK. Callers must have an actual error in hand before converting.
  EXPECT_EQ(HResultFromSystemError(0), static_cast<HRESULT>(0x80070000u));
  EXPECT_EQ(HResultFromSystemError(E_ABORT), E_ABORT);
  EXPECT_TRUE(Succeeded(S_FALSE));
  EXPECT_TRUE(Failed(E_FAIL));
  static_assert(sizeof(HRESULT) == 4 && sizeof(BOOL) == 4 && sizeof(EventRegistrationToken) == 8);
}

TEST(ComGuid, TextFormRoundTripsAndBadTextIsRefused) {
  const GUID id{0x5F0E6D6A, 0x1C3B, 0x4B8E, {0x9A, 0x61, 0x0C, 0x7D, 0x2E, 0x4F, 0x00, 0x01}};
  EXPECT_EQ(GuidToString(id), QStringLiteral("{5F0E6D6A-1C3B-4B8E-9A61-0C7D2E4F0001}"));
  GUID read;
  ASSERT_TRUE(GuidFromString(QStringLiteral("5f0e6d6a-1c3b-4b8e-9a61-0c7d2e4f0001"), read));
  EXPECT_EQ(read, id);
  EXPECT_EQ(read, IUnknown::kIid);
  for (const char* bad : {"", "{5F0E6D6A-1C3B-4B8E-9A61-0C7D2E4F0001", "5F0E6D6A1C3B4B8E9A610C7D2E4F0001",
                          "{5F0E6D6A-1C3B-4B8E-9A61-0C7D2E4F000G}", "{5F0E6D6A-1C3B-4B8E-9A61-0C7D2E4F00011}"}) {
    // Starts with a known value, so that a parser which stored some fields before it met the bad
    // character would show.
    GUID untouched = id;
    EXPECT_FALSE(GuidFromString(QString::fromLatin1(bad), untouched)) << bad;
    EXPECT_EQ(untouched, id) << bad;
  }
}

TEST(ComTaskAllocator, TextsCrossAsZeroTerminatedUtf16FreedByTheReceiver) {
  const QString text = QStringLiteral("103.0.1264.42 \u00e9\U0001F600");
  LPWSTR block = TaskMemText(text);
  ASSERT_NE(block, nullptr);
  // The size counts UTF-16 units, and the last character takes two of them, so this index is the
  // terminator's.
  EXPECT_EQ(block[text.size()], u'\0');
  EXPECT_EQ(TakeTaskMemText(block), text);
  EXPECT_TRUE(TakeTaskMemText(nullptr).isEmpty());
  LPWSTR empty = TaskMemText(QString());
  // Even a null QString gives a block, holding just the terminator, which has to be freed.
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty[0], u'\0');
  CoTaskMemFree(empty);
  CoTaskMemFree(nullptr);
}

class ICounted : public IUnknown {
 public:
  static constexpr IID kIid{0x5F0E6D6A, 0x1C3B, 0x4B8E, {0x9A, 0x61, 0x0C, 0x7D, 0x2E, 0x4F, 0xFF, 0x01}};
  virtual int Value() = 0;

 protected:
  // Protected and not virtual: nobody can delete through an interface pointer, so the end has to
  // come through Release.
  ~ICounted() = default;
};

class TCounted final : public TComObject<TCounted, ICounted> {
 public:
  explicit TCounted(bool& aDestroyed) : fDestroyed(aDestroyed) {}
  ~TCounted() { fDestroyed = true; }
  int Value() override { return 7; }

 private:
  // Refers to the test's variable, which must outlive the object, as the destructor writes to it.
  bool& fDestroyed;
};

TEST(ComObject, ReferencesKeepTheObjectAndTheLastReleaseEndsIt) {
  bool destroyed = false;
  {
    auto object = MakeComObject<TCounted>(destroyed);
    TComPtr<IUnknown> unknown = object.As<IUnknown>();
    ASSERT_TRUE(unknown);
    TComPtr<ICounted> again = unknown.As<ICounted>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Value(), 7);
    // Three holders: one more reference and one less leave two.
    EXPECT_EQ(object->AddRef(), 4u);
    EXPECT_EQ(object->Release(), 3u);
    EXPECT_EQ(object->References(), 3u);

    // Begins non-null, so the check below proves that a failed query clears the output.
    void* raw = reinterpret_cast<void*>(1);
    EXPECT_EQ(object->QueryInterface(GUID{1, 2, 3, {}}, &raw), E_NOINTERFACE);
    EXPECT_EQ(raw, nullptr);
    EXPECT_EQ(object->QueryInterface(ICounted::kIid, nullptr), E_POINTER);
    object.Reset();
    unknown.Reset();
    // The pointer named again still holds the last reference; it goes at the end of the block.
    EXPECT_FALSE(destroyed);
  }
  EXPECT_TRUE(destroyed);
}

}  // namespace
