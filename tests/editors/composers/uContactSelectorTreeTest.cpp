// The recipient picker over a fixture contact tree: what the tree shows and what
// Add takes from a folder, a contact and an address.
#include <gtest/gtest.h>

#include <memory>

#include "contacts/uContactFolder.h"
#include "contacts/uVCard.h"
#include "editors/composers/uContactSelectorTree.h"

namespace {

// Each line of aBody needs its own line break, since the END line follows directly. The deleted
// flag is no part of the card text and is set after loading.
std::unique_ptr<TVCard> Card(const QString& aBody, bool aDeleted = false) {
  auto Result = std::make_unique<TVCard>();
  EXPECT_TRUE(Result->LoadFromString(QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\n") + aBody +
                                     QStringLiteral("END:VCARD\r\n")));
  Result->SetIsDeleted(aDeleted);
  return Result;
}

// Root: Ann (PREF=2, none, PREF=2), a deleted contact; Work: Bob (one address),
// Carl (none); a deleted folder with Dora.
struct TFixtureTree {
  TFixtureTree() {
    Root.SetName(QStringLiteral("Contacts"));
    Root.SetID(1);
    Root.Contacts().push_back(Card(QStringLiteral("FN:Ann\r\nEMAIL;PREF=2:ann2@x.test\r\nEMAIL:ann@x.test\r\n"
                                                  "EMAIL;PREF=2:ann2b@x.test\r\n")));
    Root.Contacts().push_back(Card(QStringLiteral("FN:Gone\r\nEMAIL:gone@x.test\r\n"), true));
    auto Work = std::make_unique<TContactFolder>();
    Work->SetName(QStringLiteral("Work"));
    Work->SetID(2);
    Work->Contacts().push_back(Card(QStringLiteral("FN:Bob\r\nEMAIL:bob@x.test\r\n")));
    Work->Contacts().push_back(Card(QStringLiteral("FN:Carl\r\n")));
    auto Old = std::make_unique<TContactFolder>();
    Old->SetName(QStringLiteral("Old"));
    // Only the folder is marked deleted, not Dora's card, so her absence from the tree shows that
    // a deleted folder hides its contents.
    Old->SetIsDeleted(true);
    Old->Contacts().push_back(Card(QStringLiteral("FN:Dora\r\nEMAIL:dora@x.test\r\n")));
    Root.SubFolders().push_back(std::move(Work));
    Root.SubFolders().push_back(std::move(Old));
  }
  TContactFolder Root;
};

// Writes a node before its children, two blanks deeper for each level, as kind, text and data.
void DumpNode(const TContactSelectorNode& aNode, int aDepth, QStringList& aLines) {
  aLines.append(QString(aDepth * 2, QLatin1Char(' ')) + QStringLiteral("%1 %2 %3").arg(aNode.Kind).arg(aNode.Text).arg(aNode.Data));
  for (const TContactSelectorNode& Child : aNode.Children) DumpNode(Child, aDepth + 1, aLines);
}

TEST(ContactSelectorTree, ShowsFoldersFirstAndLeavesDeletedOnesOut) {
  const TFixtureTree Fixture;
  QStringList Lines;
  DumpNode(BuildContactSelectorTree(Fixture.Root), 0, Lines);
  // Kind 1 is the root, 0 a subfolder, 2 a contact and 3 an address. Data holds the folder's ID, 0
  // for a contact, or the address's preference, where 101 stands for no PREF and so ranks behind
  // 2.
  EXPECT_EQ(Lines, (QStringList{"1 Contacts 1", "  0 Work 2", "    2 Bob 0", "      3 bob@x.test 101", "    2 Carl 0",
                                "  2 Ann 0", "    3 ann2@x.test 2", "    3 ann@x.test 101", "    3 ann2b@x.test 2"}));
}

TEST(ContactSelectorTree, AddTakesPreferredAddresses) {
  const TFixtureTree Fixture;
  const TContactSelectorNode Root = BuildContactSelectorTree(Fixture.Root);
  // The indexes rest on subfolders coming before contacts. Both references point into Root, which
  // must stay alive and unchanged.
  const TContactSelectorNode& Work = Root.Children[0];
  const TContactSelectorNode& Ann = Root.Children[1];
  struct TCase {
    const char* Name;
    const TContactSelectorNode* Node;
    const TContactSelectorNode* Parent;
    QStringList Emails;
  };
  const TCase Cases[] = {
      {"a contact gives its first address of the lowest preference", &Ann, &Root, {"ann2@x.test"}},
      {"an address gives itself", &Ann.Children[1], &Ann, {"ann@x.test"}},
      {"a folder gives every contact's preferred address below it", &Root, nullptr, {"bob@x.test", "ann2@x.test"}},
      {"a contact without addresses gives nothing", &Work.Children[1], &Work, {}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    QStringList Names, Emails;
    // The result tells whether anything was added, so a contact without addresses must return
    // false.
    EXPECT_EQ(AddContactSelectorNode(*Case.Node, Case.Parent, Names, Emails), !Case.Emails.isEmpty());
    EXPECT_EQ(Emails, Case.Emails);
    // Names and addresses are matched by position, so both lists must grow together.
    EXPECT_EQ(Names.size(), Emails.size());
  }
  QStringList Names, Emails;
  ASSERT_TRUE(AddContactSelectorNode(Ann, &Root, Names, Emails));
  EXPECT_EQ(Names, QStringList{"Ann"});
}

}  // namespace
