#pragma once
// What the recipient picker shows and what its Add takes: the contact folder
// tree as nodes (folders, contacts, their e-mail addresses) with the rules by
// which a folder, a contact or an address becomes names and addresses of the
// selection. Deleted folders and contacts are left out.
#include <QString>
#include <QStringList>
#include <vector>

class TContactFolder;

// A node's picture index tells its kind.
enum : int { kPickerSubFolder = 0, kPickerRootFolder = 1, kPickerContact = 2, kPickerAddress = 3 };

struct TContactSelectorNode {
  int Kind = kPickerRootFolder;
  QString Text;
  // A folder's ID; an address's preference (101 without a PREF parameter).
  qint32 Data = 0;
  std::vector<TContactSelectorNode> Children;
};

// The root folder, its live sub-folders (each with its own sub-tree), then its
// live contacts named by their preferred full name, each with one node per
// e-mail address in the card's order.
TContactSelectorNode BuildContactSelectorTree(const TContactFolder& aRootFolder);

// Appends what Add takes from aNode (aParent: the node above it, for an
// address): a folder gives every child by these rules, a contact its address
// of the lowest preference (the first on a tie), an address itself with its
// contact's name when neither is empty. True when something was appended.
bool AddContactSelectorNode(const TContactSelectorNode& aNode, const TContactSelectorNode* aParent,
                            QStringList& aNames, QStringList& aEmails);
