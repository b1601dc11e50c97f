// Process messages through their wrapper: the name record handed to the runtime, the
// name copied and freed once, argument lists as new wrappers of the message's one
// list, copies, and the runtime's answers of nothing.
#include <gtest/gtest.h>

#include <atomic>

#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefValueStandIns.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFListValue.h"
#include "chromium/wrappers/uCEFProcessMessage.h"
#include "chromium/wrappers/uCEFProcessMessageNames.h"

namespace {

class CefProcessMessages : public TCefBindingFixture {};

// Starts at -1 so that a create call that never arrives differs from an empty name (0) and from a
// null record (-2).
std::atomic<long> GNameLength{-1};

// Takes the place of the runtime's create function. It keeps only the length, and its null answer
// lets the test see that New then yields an empty reference.
cef_process_message_t* RecordNameAnswerNothing(const cef_string_t* aName) {
  GNameLength = aName != nullptr ? static_cast<long>(aName->length) : -2;
  return nullptr;
}

std::atomic<int> GFrees{0};
// The export that CountFree replaced. It has to be set before the first string is freed, because
// CountFree calls through it.
decltype(TCefExportTable::cef_string_userfree_utf16_free) GRealFree = nullptr;

void CountFree(cef_string_userfree_utf16_t aString) {
  ++GFrees;
  GRealFree(aString);
}

TEST_F(CefProcessMessages, TheEmptyNameIsARecordOfLengthZeroAndNoMessageIsANullInterface) {
  TSwappedExport create(GCefExports.cef_process_message_create, &RecordNameAnswerNothing);
  // The length is 0 and not -2, so the wrapper passes a record even when there is no text to put
  // in it.
  EXPECT_FALSE(TCefProcessMessageRef::New(""));
  EXPECT_EQ(GNameLength, 0);
  EXPECT_FALSE(TCefProcessMessageRef::New(SEARCHFEEDS_MSG));
  EXPECT_EQ(GNameLength, 17);
  EXPECT_FALSE(TCefProcessMessageRef::UnWrap(nullptr));
}

TEST_F(CefProcessMessages, TheNameIsCopiedAndTheRuntimesStringFreedOnce) {
  TSwappedExport free(GCefExports.cef_string_userfree_utf16_free, &CountFree);
  GRealFree = free.Original();
  GFrees = 0;
  TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::New(SEARCHLINKS_MSG);
  ASSERT_TRUE(message);
  EXPECT_TRUE(message->IsValid());
  EXPECT_FALSE(message->IsReadOnly());
  EXPECT_EQ(message->GetName(), SEARCHLINKS_MSG);
  // Of the calls above only GetName returns a string the runtime allocated, so one free is due:
  // none would be a leak, two a double free.
  EXPECT_EQ(GFrees, 1);
  EXPECT_FALSE(TCefProcessMessageRef::New("")) << "the runtime makes no message without a name";

  auto standIn = MakeCounted<TScriptedMessage>();
  // The GetName above already counted one free, so the count starts again for the nameless
  // message.
  GFrees = 0;
  TRefPtr<ICefProcessMessage> nameless = TCefProcessMessageRef::UnWrap(standIn->Wrap());
  EXPECT_EQ(nameless->GetName(), QString());
  EXPECT_EQ(GFrees, 0) << "no string, nothing freed";
  EXPECT_FALSE(nameless->Copy());
  EXPECT_FALSE(nameless->GetArgumentList());
}

TEST_F(CefProcessMessages, EachArgumentListReadIsAWrapperOfItsOwnOverTheOneList) {
  TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::New(ISLOGINFORM_MSG);
  // The counts below are relative to this one, so lists already outstanding do not disturb them.
  const std::int64_t before = CefLedgerOutstanding("cef_list_value_t");
  TRefPtr<ICefListValue> first = message->GetArgumentList();
  TRefPtr<ICefListValue> second = message->GetArgumentList();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get());
  EXPECT_TRUE(first->IsSame(second));
  // Each wrapper accounts for one outstanding reference, and dropping it gives back that one
  // alone.
  EXPECT_EQ(CefLedgerOutstanding("cef_list_value_t"), before + 2);
  first.reset();
  EXPECT_EQ(CefLedgerOutstanding("cef_list_value_t"), before + 1);
  second.reset();
  EXPECT_EQ(CefLedgerOutstanding("cef_list_value_t"), before);
}

TEST_F(CefProcessMessages, ArgumentsWrittenByIndexReadBackFromACopy) {
  // The order every sender follows: one argument-list read per argument written.
  TRefPtr<ICefProcessMessage> message = TCefProcessMessageRef::New(UNCAUGHTEXCEPTION_MSG);
  ASSERT_TRUE(message->GetArgumentList()->SetString(0, QString::fromUtf8("Grüße")));
  ASSERT_TRUE(message->GetArgumentList()->SetInt(1, -42));
  ASSERT_TRUE(message->GetArgumentList()->SetBool(2, true));

  TRefPtr<ICefProcessMessage> copy = message->Copy();
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.get(), message.get());
  // Different wrappers do not prove a copy, since two of them can stand over one runtime object,
  // as the argument lists do in the test above.
  EXPECT_FALSE(copy->SameAs(message.get())) << "a copy is a new runtime message";
  EXPECT_EQ(copy->GetName(), UNCAUGHTEXCEPTION_MSG);
  TRefPtr<ICefListValue> arguments = copy->GetArgumentList();
  ASSERT_EQ(arguments->GetSize(), 3U);
  EXPECT_EQ(arguments->GetString(0), QString::fromUtf8("Grüße"));
  EXPECT_EQ(arguments->GetInt(1), -42);
  EXPECT_TRUE(arguments->GetBool(2));
  EXPECT_TRUE(arguments->IsEqual(message->GetArgumentList()));
  // Both temporaries live until the comparison is done, so the second cannot reuse the address of
  // the first.
  EXPECT_NE(message->Copy().get(), message->Copy().get()) << "every copy is a new wrapper";
}

}  // namespace
