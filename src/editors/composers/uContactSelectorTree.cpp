/*
 * Copies the live part of the contact folders into a plain node tree and turns a chosen node into
 * paired names and addresses. FillFolder builds the tree recursively; AddContactSelectorNode later
 * walks the nodes alone, without the folders. Each pair goes through AddAddress, which appends to
 * both lists or to neither, so equal positions keep belonging together.
 */
#include "editors/composers/uContactSelectorTree.h"

#include "contacts/uContactFolder.h"
#include "contacts/uVCard.h"
#include "contacts/uVCardProperty.h"
#include "contacts/uVCardPropertyList.h"

namespace {

void FillFolder(const TContactFolder& aFolder, TContactSelectorNode& aNode) {
  for (const auto& SubFolder : aFolder.SubFolders()) {
    // A deleted sub-folder hides everything below it as well, since the recursion never enters it.
    if (!SubFolder || SubFolder->IsDeleted()) continue;
    TContactSelectorNode Child;
    Child.Kind = kPickerSubFolder;
    Child.Text = SubFolder->Name();
    Child.Data = SubFolder->ID();
    FillFolder(*SubFolder, Child);
    aNode.Children.push_back(std::move(Child));
  }
  for (const auto& Card : aFolder.Contacts()) {
    if (!Card || Card->IsDeleted()) continue;
    TContactSelectorNode Contact;
    Contact.Kind = kPickerContact;
    Contact.Text = Card->PreferredFullName();
    // A contact without an e-mail property still gets its node, but Add takes nothing from it.
    for (int I = 0; I < Card->PropertyCount(); ++I) {
      const TVCardProperty* Property = Card->PropertyItem(I);
      if (Property == nullptr || Property->NameCode() != VCARD_PROP_EMAIL) continue;
      TContactSelectorNode Address;
      Address.Kind = kPickerAddress;
      Address.Text = Property->UnEscapedValue();
      Address.Data = Property->PreferredParam();
      Contact.Children.push_back(std::move(Address));
    }
    aNode.Children.push_back(std::move(Contact));
  }
}

bool AddAddress(const TContactSelectorNode& aAddress, const TContactSelectorNode& aContact, QStringList& aNames,
                QStringList& aEmails) {
  if (aContact.Text.isEmpty() || aAddress.Text.isEmpty()) return false;
  aNames.append(aContact.Text);
  aEmails.append(aAddress.Text);
  return true;
}

}  // namespace

TContactSelectorNode BuildContactSelectorTree(const TContactFolder& aRootFolder) {
  TContactSelectorNode Root;
  Root.Kind = kPickerRootFolder;
  Root.Text = aRootFolder.Name();
  Root.Data = aRootFolder.ID();
  FillFolder(aRootFolder, Root);
  return Root;
}

bool AddContactSelectorNode(const TContactSelectorNode& aNode, const TContactSelectorNode* aParent,
                            QStringList& aNames, QStringList& aEmails) {
  switch (aNode.Kind) {
    case kPickerSubFolder:
    case kPickerRootFolder: {
      bool Added = false;
      // The call stands left of the ||, so it runs for every child; the other way round, the first
      // success would skip the rest.
      for (const TContactSelectorNode& Child : aNode.Children)
        Added = AddContactSelectorNode(Child, &aNode, aNames, aEmails) || Added;
      return Added;
    }
    case kPickerContact: {
      const TContactSelectorNode* Preferred = nullptr;
      for (const TContactSelectorNode& Address : aNode.Children) {
        // Lower means more preferred, and the strict comparison keeps the first on a tie: of 50,
        // 1, 1 the second address wins.
        if (Preferred == nullptr || Address.Data < Preferred->Data) Preferred = &Address;
      }
      // If the preferred address is empty, nothing is added; the contact's other addresses are not
      // tried.
      return Preferred != nullptr && AddAddress(*Preferred, aNode, aNames, aEmails);
    }
    case kPickerAddress: return aParent != nullptr && AddAddress(aNode, *aParent, aNames, aEmails);
    default: return false;
  }
}
