// The book of awaited resources: one entry per id with its first tick, completion
// kept once, the completed-since questions that the status machine asks, the
// sub-documents still to draw, the @import queue and the inspector rows.
#include <gtest/gtest.h>

#include "html/document/uPendingResources.h"

namespace {

TEST(PendingResources, AddingAnIdTwiceKeepsOneEntryWithTheFirstTick) {
  TPendingResources book;
  book.AddImage(7, 10);
  book.AddImage(7, 20);
  book.AddStyle(7, 30);
  EXPECT_EQ(book.ImageCount(), 1);
  EXPECT_EQ(book.StyleCount(), 1);
  EXPECT_TRUE(book.HasPendingImages());
  // The entry's tick is 10: anything completed "since 11" would not count it,
  // but it is not completed yet, so it is only pending.
  book.SetCompletedImage(7, 10, false);
  EXPECT_TRUE(book.HasCompletedImages(10));
  EXPECT_FALSE(book.HasCompletedImages(11));
}

TEST(PendingResources, ASecondCompletionKeepsTheFirstTickAndError) {
  TPendingResources book;
  book.AddText(3, 1);
  book.SetCompletedText(3, 5, true);
  book.SetCompletedText(3, 9, false);
  EXPECT_EQ(book.CompletedTextCount(), 1);
  EXPECT_FALSE(book.HasPendingTexts());
  // Still the error of the first completion: never counted as arrived.
  EXPECT_FALSE(book.HasCompletedTexts(0));
  // A completion of an id without an entry changes nothing.
  book.SetCompletedText(4, 9, false);
  EXPECT_EQ(book.TextCount(), 1);
}

TEST(PendingResources, CompletedSinceSkipsErrorsAndOlderTicks) {
  struct Row {
    const char* Name;
    quint32 CompletedTick;
    bool Error;
    quint32 Since;
    bool Expected;
  };
  const Row rows[] = {
      {"same tick counts", 8, false, 8, true},
      {"later tick counts", 9, false, 8, true},
      {"older tick is skipped", 7, false, 8, false},
      {"error is skipped", 9, true, 8, false},
      {"ticks compare unsigned", 0xFFFFFFF0u, false, 5, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    TPendingResources book;
    book.AddStyle(1, 0);
    book.AddSubDoc(1, 0);
    book.AddImage(1, 0);
    book.SetCompletedStyle(1, row.CompletedTick, row.Error);
    book.SetCompletedSubDoc(1, row.CompletedTick, row.Error);
    book.SetCompletedImage(1, row.CompletedTick, row.Error);
    EXPECT_EQ(book.HasCompletedStyles(row.Since), row.Expected);
    EXPECT_EQ(book.HasCompletedSubDocs(row.Since), row.Expected);
    EXPECT_EQ(book.HasCompletedImages(row.Since), row.Expected);
  }
}

TEST(PendingResources, AFailedSubDocumentIsNotWaitingToBeDrawn) {
  TPendingResources book;
  book.AddSubDoc(11, 0);
  book.AddSubDoc(12, 0);
  EXPECT_TRUE(book.HasDrawPendingSubDocs());
  book.SetCompletedSubDoc(11, 1, true);
  book.SetDrawnSubDoc(12);
  EXPECT_FALSE(book.HasDrawPendingSubDocs());
  EXPECT_EQ(book.DrawnSubDocCount(), 1);
  // Drawn is kept whether the entry completed or not; the reset clears it.
  EXPECT_TRUE(book.HasPendingSubDocs());
  book.ResetDrawnSubDoc();
  EXPECT_EQ(book.DrawnSubDocCount(), 0);
  book.RemoveSubDoc(12);
  EXPECT_FALSE(book.ExistsSubDoc(12));
  EXPECT_FALSE(book.HasDrawPendingSubDocs());
}

TEST(PendingResources, CompleteAllKeepsTicksAndErrors) {
  TPendingResources book;
  book.AddImage(1, 4);
  book.AddImage(2, 4);
  book.SetCompletedImage(2, 6, true);
  book.SetAllCompletedImage();
  EXPECT_FALSE(book.HasPendingImages());
  EXPECT_EQ(book.CompletedImageCount(), 2);
  EXPECT_TRUE(book.HasCompletedImages(4));   // entry 1, tick 4, no error
  EXPECT_FALSE(book.HasCompletedImages(5));  // entry 2 failed
}

TEST(PendingResources, URIStylesAreCopiedInOrderAndStayUntilCleared) {
  TPendingResources book;
  TURIStyleList copies;
  EXPECT_TRUE(book.CopyURIStyles(copies));
  EXPECT_TRUE(copies.empty());

  auto* node = reinterpret_cast<TParentRuleSearchNode*>(0x10);  // never dereferenced
  book.AddURIStyle(QStringLiteral("a.css"), node);
  book.AddURIStyle(QStringLiteral("b.css"), nullptr);
  book.AddURIStyle(QStringLiteral("a.css"), node);
  EXPECT_TRUE(book.HasPendingURIStyles());
  ASSERT_TRUE(book.CopyURIStyles(copies));
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_EQ(copies[0]->URI(), QStringLiteral("a.css"));
  EXPECT_EQ(copies[0]->SearchNode(), node);
  EXPECT_EQ(copies[1]->URI(), QStringLiteral("b.css"));
  EXPECT_EQ(book.URIStylesCount(), 3);
  book.ClearURIStyles();
  EXPECT_FALSE(book.HasPendingURIStyles());
  EXPECT_EQ(copies.size(), 3u);
}

TEST(PendingResources, InspectorRowsOfAFreshAndAFilledBook) {
  TPendingResources book;
  QStringList names, values;
  book.GetAllPropertiesAsText(names, values);
  const QStringList expectedNames = {
      "PendingResources.ImageCount",      "PendingResources.TextCount",       "PendingResources.StyleCount",
      "PendingResources.SubDocCount",     "PendingResources.URIStylesCount",  "PendingResources.CompletedImages",
      "PendingResources.CompletedTexts",  "PendingResources.CompletedStyles", "PendingResources.CompletedSubDocs",
      "PendingResources.DrawnSubDocs"};
  EXPECT_EQ(names, expectedNames);
  EXPECT_EQ(values, QStringList(10, QStringLiteral("0")));

  book.AddImage(1, 0);
  book.AddImage(2, 0);
  book.SetCompletedImage(2, 0, false);
  book.AddSubDoc(5, 0);
  book.SetDrawnSubDoc(5);
  names.clear();
  values.clear();
  book.GetAllPropertiesAsText(names, values);
  EXPECT_EQ(values, (QStringList{"2", "0", "0", "1", "0", "1", "0", "0", "0", "1"}));
  EXPECT_EQ(book.Action, PENDING_ACTION_NONE);
  EXPECT_TRUE(book.Completed_Images_Bkg);
  EXPECT_FALSE(book.Completed_Rsrcs_Obj);
}

}  // namespace
