// The bookmark entries: defaults, the address filling an empty name, copies between
// kinds, sorting and the two searches of a loaded tree.
#include <gtest/gtest.h>

#include "bookmarks/uBookmark.h"
#include "bookmarks/uBookmarkList.h"

namespace {

// Checks bookmark entries purely in memory, with no database or thread behind them. The helper
// builds a web bookmark named after its ID, such as "n3", with the fields that sorting and
// searching look at, and the tests hang such entries into child lists or a plain list. Ownership
// passes with release() whenever an entry is added, so the plain lists are emptied with
// ClearAndFree at the end.
std::unique_ptr<TBookmark> Entry(int aID, int aParentID, int aPosition, TDateTime aDate = 0) {
  auto Bookmark = std::make_unique<TBookmark>();
  Bookmark->SetID(aID);
  Bookmark->SetParentID(aParentID);
  Bookmark->SetPosition(aPosition);
  Bookmark->SetLastModified(aDate);
  Bookmark->SetName(QStringLiteral("n%1").arg(aID));
  return Bookmark;
}

TEST(BookmarkModel, NewBookmarkAndAddressFillsOnlyAnEmptyName) {
  TBookmark Bookmark;
  EXPECT_EQ(Bookmark.BookmarkType(), BOOKMARK_TYPE_BOOKMARK);
  EXPECT_TRUE(Bookmark.Name().isEmpty());
  EXPECT_TRUE(Bookmark.URI().isEmpty());
  EXPECT_FALSE(Bookmark.HasContent());
  Bookmark.SetURI(QStringLiteral("x"));
  EXPECT_EQ(Bookmark.Name(), QStringLiteral("x"));
  // The name is already "x" from the first address, so this second one changes the address only.
  Bookmark.SetURI(QStringLiteral("y"));
  EXPECT_EQ(Bookmark.Name(), QStringLiteral("x"));
  EXPECT_EQ(Bookmark.URI(), QStringLiteral("y"));
  EXPECT_TRUE(Bookmark.HasContent());

  TBookmark NameOnly;
  NameOnly.SetName(QStringLiteral("only a name"));
  EXPECT_FALSE(NameOnly.HasContent());
  // The common class counts a name alone as content, whereas the web bookmark above with the same
  // name has none because its address is empty.
  TCommonBookmark Common;
  Common.SetName(QStringLiteral("only a name"));
  EXPECT_TRUE(Common.HasContent());
}

TEST(BookmarkModel, RootOfEachKind) {
  TBookmark Root;
  Root.SetRoot();
  EXPECT_EQ(Root.BookmarkType(), BOOKMARK_TYPE_ROOT);
  EXPECT_EQ(Root.Name(), QStringLiteral("root"));
  EXPECT_EQ(Root.URI(), QStringLiteral("root"));
  EXPECT_EQ(Root.ParentID(), -1);
  EXPECT_EQ(Root.Position(), -1);
  EXPECT_GT(Root.LastModified(), 0);
}

TEST(BookmarkModel, CopyKeepsTheWebFieldsOfTheTargetForACommonSource) {
  TBookmark Target;
  Target.SetURI(QStringLiteral("https://a.test/"));
  Target.SetIconHash(7);
  Target.SetFavIcon(QByteArray("icon"));
  Target.Children().Add(Entry(9, 1, 0).release());

  TCommonBookmark Common;
  Common.SetID(5);
  Common.SetName(QStringLiteral("common"));
  Common.Children().Add(Entry(10, 5, 0).release());
  // The source has no web fields to give, so the copy takes the common ones and leaves address,
  // icon hash and icon as they were.
  Target.CopyBookmark(&Common);
  EXPECT_EQ(Target.ID(), 5);
  EXPECT_EQ(Target.Name(), QStringLiteral("common"));
  EXPECT_EQ(Target.URI(), QStringLiteral("https://a.test/"));
  EXPECT_EQ(Target.IconHash(), 7u);
  EXPECT_EQ(Target.FavIcon(), QByteArray("icon"));
  EXPECT_EQ(Target.Children().Count(), 1);  // children never travel
  EXPECT_EQ(Target.Children()[0]->ID(), 9);

  Target.CopyBookmark(nullptr);
  EXPECT_EQ(Target.ID(), 5);

  TBookmark Web;
  Web.SetURI(QStringLiteral("https://b.test/"));
  // A source of the same kind overwrites the web fields even where its own are unset: the hash
  // falls from 7 to 0 and the icon is emptied.
  Target.CopyBookmark(&Web);
  EXPECT_EQ(Target.URI(), QStringLiteral("https://b.test/"));
  EXPECT_EQ(Target.IconHash(), 0u);
  EXPECT_FALSE(Target.HasFavIcon());
}

TEST(BookmarkModel, SortGroupsEachParentsRunByPosition) {
  TBookmarkList List;
  // Each pair is parent and position, and the IDs run from 1 to 7 in this order. Sorted, parent 1
  // gives IDs 4, 6, 2, parent 2 gives 5 and 7, and parent 3 gives 3, 1. The pair {2, 5} occurs
  // twice, so the check allows equal positions and either order of 5 and 7.
  const int Rows[][2] = {{3, 1}, {1, 2}, {3, 0}, {1, 0}, {2, 5}, {1, 1}, {2, 5}};
  int ID = 0;
  for (const auto& Row : Rows) List.Add(Entry(++ID, Row[0], Row[1]).release());
  List.SortBookmarks();
  for (int I = 1; I < List.Count(); ++I) {
    const bool Ordered = List[I - 1]->ParentID() < List[I]->ParentID() ||
                         (List[I - 1]->ParentID() == List[I]->ParentID() && List[I - 1]->Position() <= List[I]->Position());
    EXPECT_TRUE(Ordered) << I;
  }
  TBookmarkList Copies;
  // Adds new objects rather than the same pointers, which is why both lists are freed below.
  EXPECT_TRUE(Copies.AddBookmarkItems(&List));
  EXPECT_EQ(Copies.Count(), 7);
  EXPECT_EQ(dynamic_cast<TBookmark*>(Copies[0]), nullptr);  // plain common copies
  EXPECT_FALSE(Copies.AddBookmarkItems(nullptr));
  Copies.ClearAndFree();
  List.ClearAndFree();
}

TEST(BookmarkModel, ReplaceAndSearchInALoadedTree) {
  TBookmark Root;
  Root.SetRoot();
  Root.SetID(1);
  // Entry 3 sits two levels below the root, so finding it takes a search that goes down into the
  // folder.
  auto Folder = Entry(2, 1, 0, 100);
  Folder->SetBookmarkType(BOOKMARK_TYPE_FOLDER);
  Folder->Children().Add(Entry(3, 2, 0, 100).release());
  Root.Children().Add(Folder.release());

  struct TCase {
    const char* Name;
    int ID;
    TDateTime Date;
    bool Result;
    bool Found;
    const char* NameAfter;
  };
  // The cases share one tree and depend on their order, since the second overwrites the name that
  // the first expects to be intact. Result is true only when the entry was found and already
  // current; false can mean either copied or not found, and Found tells the two apart.
  const TCase Cases[] = {
      {"same time is current", 3, 100, true, true, "n3"},
      {"later source is copied", 3, 200, false, true, "newer"},
      {"unknown id", 42, 300, false, false, nullptr},
  };
  for (const TCase& Case : Cases) {
    TBookmark Source;
    Source.SetID(Case.ID);
    // Matches the parent that entry 3 already has, so the copy does not change its place in the
    // tree.
    Source.SetParentID(2);
    Source.SetLastModified(Case.Date);
    Source.SetName(QStringLiteral("newer"));
    bool Found = false;
    bool HasChildren = true;
    EXPECT_EQ(Root.ReplaceChildBookmark(&Source, Found, HasChildren), Case.Result) << Case.Name;
    EXPECT_EQ(Found, Case.Found) << Case.Name;
    if (Case.NameAfter != nullptr) {
      TCommonBookmark* Hit = nullptr;
      ASSERT_TRUE(Root.SearchChildBookmark(Case.ID, Hit)) << Case.Name;
      EXPECT_EQ(Hit->Name(), QString::fromLatin1(Case.NameAfter)) << Case.Name;
    }
  }
  TCommonBookmark* Hit = nullptr;
  EXPECT_FALSE(Root.SearchChildBookmark(1, Hit));  // the object itself is not searched
}

}  // namespace
