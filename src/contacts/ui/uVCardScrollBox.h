#pragma once
// One page body of the contact editor: a stacked scroll box holding one group
// per property kind shown on the page, one under the other. It makes the group
// of a property code, titles it, finds it again, has every group write its rows
// back into a card, and relays the modified and list-refresh flags between the
// groups and the editor that holds the box.
//
// Main thread only.
#include <QString>

#include "contacts/ui/uPanelManager.h"
#include "ui/controls/uScrollBoxEx.h"

class IVCardEditorService;
class TVCard;
class TVCardPanelManager;

// What the box raises in the editor that holds it (the nearest one among its
// parents): the card was edited, or a value the contact list shows changed.
class IVCardEditorFlags {
 public:
  virtual ~IVCardEditorFlags() = default;
  virtual void SetModified(bool aValue) = 0;
  virtual void SetUpdateEnumerator(bool aValue) = 0;
};

class TVCardScrollBox : public TScrollBoxEx {
 public:
  explicit TVCardScrollBox(TComponent* AOwner);

  void AfterCreation();
  // A new group of the property code at the bottom; an empty title takes the
  // kind's own. False (and no group) for a code without a group.
  bool AddPageManager(int aPanelType, TVCardPanelManager*& aPanel, const QString& aTitle);
  bool SearchPageManager(int aPanelType, TVCardPanelManager*& aPanel) const;
  void UpdateVCard(TVCard* aVCard);
  void UpdateTranslation();
  // The translated title of a property code; empty for a code without one.
  static QString GetPanelTitle(int aPanelType);

  TColor TitleBkg() const { return FTitleBkg; }
  void SetTitleBkg(TColor aValue);
  bool UpdateEnumerator() const { return FUpdateEnumerator; }
  void SetUpdateEnumerator(bool aValue);

  IVCardEditorService* DownloadManager = nullptr;
  TAddChildPanelEvent OnAddChildPanel;
  TRemoveChildPanelEvent OnRemoveChildPanel;

 protected:
  void DoSetModified(bool aValue) override;
  virtual void CreateControls() {}
  virtual void UpdateColors() {}

 private:
  IVCardEditorFlags* Editor() const;
  // The groups, from the last control to the first.
  template <class TVisit>
  void ForEachManager(TVisit aVisit) const;

  TColor FTitleBkg = clNone;
  bool FUpdateEnumerator = false;
};
