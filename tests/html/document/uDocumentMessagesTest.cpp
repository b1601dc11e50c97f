// The two message families of a document: the engine thread's table and the
// panel's, each with its count, in ascending order, no number twice.
#include <gtest/gtest.h>

#include <vector>

#include "html/document/uDocumentMessages.h"
#include "html/document/uEngineMessages.h"

namespace {

template <class T>
bool StrictlyAscending(const std::vector<T>& aNumbers) {
  for (size_t i = 1; i < aNumbers.size(); ++i)
    if (aNumbers[i - 1] >= aNumbers[i]) return false;
  return true;
}

TEST(DocumentMessages, TheEngineThreadTakesFortySixMessages) {
  std::vector<win::UINT> numbers;
  for (const TEngineMessageRow& row : kEngineMessages) numbers.push_back(row.Msg);
  EXPECT_EQ(numbers.size(), 46u);
  EXPECT_TRUE(StrictlyAscending(numbers));
  EXPECT_EQ(numbers.front(), 0x8001u);
  EXPECT_EQ(numbers.back(), 0x805Eu);
  EXPECT_EQ(EW_STYLE_FINISHED_MSG, 0x8025u);
  EXPECT_EQ(RESOURCE_FINISHED_DOC_MSG, 0x8024u);
  EXPECT_EQ(EVENT_THREAD_READY_MSG, 0x805Eu);
}

TEST(DocumentMessages, ThePanelHearsTwentyTwoMessages) {
  std::vector<win::UINT> numbers;
#define QUILL_COLLECT(name, number) numbers.push_back(number);
  QUILL_DOCUMENT_MESSAGES(QUILL_COLLECT)
#undef QUILL_COLLECT
  EXPECT_EQ(numbers.size(), 22u);
  EXPECT_TRUE(StrictlyAscending(numbers));
  // Two numbers are shared with the engine thread's family on purpose.
  EXPECT_EQ(DOC_META_REFRESH_MSG, EW_RELOAD_SUBDOC_MSG);
  EXPECT_EQ(DOC_LINK_ACTION_MSG, EW_LINK_ACTION_MSG);
}

}  // namespace
