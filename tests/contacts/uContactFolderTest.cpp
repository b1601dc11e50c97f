// The address-book tree: status bits, the contacts a list that hides deleted ones shows,
// the largest identifier in a tree, new folders and contacts, and deep copies.
#include <gtest/gtest.h>

#include "contacts/VCardTestHelpers.h"
#include "contacts/uContactFolder.h"
#include "foundation/uDateTime.h"

namespace {
TEST(ContactFolder, StatusBits) {
  struct TCase {
    const char* What;
    void (*Change)(TContactFolder&);
    quint32 Status;
  };
  const std::vector<TCase> cases = {
      {"created old", [](TContactFolder&) {}, 1},
      {"old cleared is new", [](TContactFolder& f) { f.SetIsOld(false); }, 2},
      {"new cleared is old again",
       [](TContactFolder& f) {
         f.SetIsOld(false);
         f.SetIsNew(false);
       },
       1},
      {"new set clears old", [](TContactFolder& f) { f.SetIsNew(true); }, 2},
      {"modified on its own", [](TContactFolder& f) { f.SetIsModified(true); }, 5},
      {"deleted on its own",
       [](TContactFolder& f) {
         f.SetIsNew(true);
         f.SetIsDeleted(true);
       },
       10},
      {"old and new leave modified and deleted alone",
       [](TContactFolder& f) {
         f.SetIsModified(true);
         f.SetIsDeleted(true);
         f.SetIsOld(false);
         f.SetIsNew(false);
       },
       13},
      {"bits cleared one by one",
       [](TContactFolder& f) {
         f.SetStatus(15);
         f.SetIsModified(false);
         f.SetIsDeleted(false);
       },
       3},
  };
  for (const TCase& c : cases) {
    TContactFolder folder;
    c.Change(folder);
    EXPECT_EQ(folder.Status(), c.Status) << c.What;
  }
  TContactFolder folder;
  EXPECT_EQ(folder.ID(), -1);
  EXPECT_EQ(folder.ParentFolderID(), -1);
  EXPECT_EQ(folder.Date(), 0);
}

TContactFolder& FolderOfFour(TContactFolder& aFolder) {
  EnsureGlobalLookupLists();
  for (const char* name : {"A", "B", "C", "D"}) EXPECT_TRUE(aFolder.AddContact(name, aFolder.ContactCount() + 1, {}));
  aFolder.Contacts()[0]->SetIsDeleted(true);
  aFolder.Contacts()[2]->SetIsDeleted(true);
  return aFolder;
}

TEST(ContactFolder, ActiveContacts) {
  TContactFolder folder;
  FolderOfFour(folder);
  EXPECT_EQ(folder.ContactCount(), 4);
  EXPECT_EQ(folder.ActiveContactCount(), 2);
  const std::vector<std::pair<int, int>> cases = {{0, 1}, {1, 3}, {2, -1}, {-1, -1}, {4, -1}};
  for (const auto& [active, index] : cases) EXPECT_EQ(folder.SearchActiveContact(active), index) << active;
}

TEST(ContactFolder, NewFoldersAndContacts) {
  EnsureGlobalLookupLists();
  TContactFolder root;
  root.SetID(5);
  const double before = NowUTC();
  ASSERT_TRUE(root.AddFolder("Friends", 1073741824));
  const TContactFolder& friends = *root.SubFolders()[0];
  EXPECT_EQ(friends.ID(), 1073741824);
  EXPECT_EQ(friends.ParentFolderID(), 5);
  EXPECT_EQ(friends.Name(), "Friends");
  EXPECT_EQ(friends.Status(), CONTACT_STATUS_NEW);
  EXPECT_GE(friends.Date(), before);
  EXPECT_LE(friends.Date(), NowUTC());

  ASSERT_TRUE(root.AddContact("Jo Doe", 77, "jo@example.test"));
  ASSERT_TRUE(root.AddContact("No Mail", 78, {}));
  const TVCard& jo = *root.Contacts()[0];
  EXPECT_EQ(jo.ID(), 77);
  EXPECT_EQ(jo.ParentFolderID(), 5);
  EXPECT_TRUE(jo.IsNew());
  EXPECT_EQ(jo.AsString(), CrLf({"BEGIN:VCARD", "VERSION:4.0", "FN:Jo Doe", "EMAIL:jo@example.test", "END:VCARD"}));
  EXPECT_EQ(root.Contacts()[1]->AsString(), CrLf({"BEGIN:VCARD", "VERSION:4.0", "FN:No Mail", "END:VCARD"}));
}

TEST(ContactFolder, SearchMaxIDCountsDeletedItems) {
  EnsureGlobalLookupLists();
  TContactFolder root;
  root.SetID(1);
  ASSERT_TRUE(root.AddContact("a", 4, {}));
  ASSERT_TRUE(root.AddFolder("sub", 3));
  TContactFolder& sub = *root.SubFolders()[0];
  ASSERT_TRUE(sub.AddContact("deep", 90, {}));
  sub.Contacts()[0]->SetIsDeleted(true);
  ASSERT_TRUE(sub.AddFolder("gone", 120));
  sub.SubFolders()[0]->SetIsDeleted(true);
  qint32 maxID = 0;
  root.SearchMaxID(maxID);
  EXPECT_EQ(maxID, 120);
  maxID = 500;
  root.SearchMaxID(maxID);
  EXPECT_EQ(maxID, 500);
}

TEST(ContactFolder, CopyToFolderIsDeepAndIndependent) {
  TContactFolder root;
  root.SetID(1);
  root.SetName("Contacts");
  root.SetDate(45000.5);
  FolderOfFour(root);
  ASSERT_TRUE(root.AddFolder("Work", 10));
  ASSERT_TRUE(root.AddFolder("Old", 11));
  root.SubFolders()[1]->SetIsDeleted(true);
  ASSERT_TRUE(root.SubFolders()[0]->AddContact("Colleague", 20, "c@example.test"));
  root.SubFolders()[0]->Contacts()[0]->SetIsModified(true);

  TContactFolder copy;
  ASSERT_TRUE(root.CopyToFolder(&copy));
  EXPECT_EQ(copy.ID(), 1);
  EXPECT_EQ(copy.Name(), "Contacts");
  EXPECT_EQ(copy.Date(), 45000.5);
  EXPECT_EQ(copy.Status(), root.Status());
  ASSERT_EQ(copy.ContactCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(copy.Contacts()[i]->PreferredFullName(), root.Contacts()[i]->PreferredFullName());
    EXPECT_EQ(copy.Contacts()[i]->Status(), root.Contacts()[i]->Status());
    EXPECT_NE(copy.Contacts()[i].get(), root.Contacts()[i].get());
  }
  ASSERT_EQ(copy.SubFolderCount(), 2);
  EXPECT_EQ(copy.SubFolders()[0]->Name(), "Work");
  EXPECT_TRUE(copy.SubFolders()[1]->IsDeleted());
  const TVCard& colleague = *copy.SubFolders()[0]->Contacts()[0];
  EXPECT_EQ(colleague.Status(), CONTACT_STATUS_NEW | CONTACT_STATUS_MODIFIED);
  EXPECT_EQ(colleague.AsString(), root.SubFolders()[0]->Contacts()[0]->AsString());

  copy.SubFolders()[0]->SetName("Changed");
  copy.Contacts()[1]->PropertyItem(2)->ReplaceValue("Changed");
  EXPECT_EQ(root.SubFolders()[0]->Name(), "Work");
  EXPECT_EQ(root.Contacts()[1]->PreferredFullName(), "B");

  EXPECT_FALSE(root.CopyToFolder(nullptr));
  EXPECT_FALSE(root.CopyToFolder(&root));
}
}  // namespace
