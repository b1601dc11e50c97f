/*
 * Stacks the property groups of one editor page and passes calls and flags between them and the
 * editor around the box. The groups are not kept in a list of their own: they are found among the
 * child controls by a cast, so other controls are skipped. The modified and list-refresh flags
 * travel in two directions: true goes up to the nearest editor, false goes down to the groups.
 */
#include "contacts/ui/uVCardScrollBox.h"

#include <exception>

#include "contacts/ui/uContactsUiLog.h"
#include "contacts/ui/uVCardPanelKinds.h"
#include "contacts/ui/uVCardPanelManager.h"
#include "contacts/uVCardPropertyList.h"
#include "i18n/uTranslations.h"

namespace {

// Titles of the codes that have no group.
struct TTitleRow {
  int Code;
  // Slot of the title in the translation table.
  int Slot;
};
constexpr TTitleRow kExtraTitles[] = {
    {VCARD_PROP_CLASS, 543}, {VCARD_PROP_LABEL, 556}, {VCARD_PROP_MAILER, 559}, {VCARD_PROP_NAME, 562}};

}  // namespace

TVCardScrollBox::TVCardScrollBox(TComponent* AOwner) : TScrollBoxEx(AOwner) {}

void TVCardScrollBox::AfterCreation() {
  CreateControls();
  UpdateColors();
}

// Slot 0 stands for no title, so a code found in neither table gives an empty string.
QString TVCardScrollBox::GetPanelTitle(int aPanelType) {
  int Slot = 0;
  if (const TVCardPanelKind* Kind = FindVCardPanelKind(aPanelType)) Slot = Kind->CaptionSlot;
  for (const TTitleRow& Row : kExtraTitles)
    if (Row.Code == aPanelType) Slot = Row.Slot;
  return Slot > 0 ? GlobalTranslations().GetItem(Slot) : QString();
}

// The visitor returns true to go on and false to stop the walk.
template <class TVisit>
void TVCardScrollBox::ForEachManager(TVisit aVisit) const {
  for (int I = ControlCount() - 1; I >= 0; --I)
    if (auto* Manager = dynamic_cast<TVCardPanelManager*>(Controls(I)))
      if (!aVisit(*Manager)) return;
}

bool TVCardScrollBox::AddPageManager(int aPanelType, TVCardPanelManager*& aPanel, const QString& aTitle) {
  // Cleared first, so the caller holds nullptr when the code has no group.
  aPanel = nullptr;
  TVCardPanelManager* Manager = CreateVCardPanelManager(*this, aPanelType);
  if (Manager == nullptr) return false;
  const QString Title = aTitle.isEmpty() ? GetPanelTitle(aPanelType) : aTitle;
  // Measured before the new group gets its parent, so the group itself cannot count.
  const int Top = MaxPanelBottom();
  Manager->SetParent(this);
  Manager->SetBounds(0, Top, Width(), Manager->Height());
  Manager->SetAutoStretch(true);
  // The box's own handler is looked up when the event fires, so it may be assigned after the
  // groups were added.
  Manager->OnAddChildPanel = [this](TWinControl* Sender, int aCode, int& aID) {
    if (OnAddChildPanel) OnAddChildPanel(Sender, aCode, aID);
  };
  Manager->OnRemoveChildPanel = [this](TWinControl* Sender, int aID) {
    if (OnRemoveChildPanel) OnRemoveChildPanel(Sender, aID);
  };
  // The pointer is handed over once, here: set DownloadManager before adding groups, as a later
  // assignment does not reach those already made.
  Manager->SetDownloadManager(DownloadManager);
  Manager->AfterCreation();
  Manager->SetTitleBkg(FTitleBkg);
  Manager->SetTitle(Title);
  aPanel = Manager;
  return true;
}

bool TVCardScrollBox::SearchPageManager(int aPanelType, TVCardPanelManager*& aPanel) const {
  aPanel = nullptr;
  ForEachManager([&](TVCardPanelManager& aManager) {
    if (aManager.PanelType() != aPanelType) return true;
    aPanel = &aManager;
    return false;
  });
  return aPanel != nullptr;
}

// Runs from the first control to the last, the opposite of ForEachManager, so earlier groups write
// into the card first.
void TVCardScrollBox::UpdateVCard(TVCard* aVCard) {
  for (int I = 0; I < ControlCount(); ++I)
    if (auto* Manager = dynamic_cast<TVCardPanelManager*>(Controls(I))) Manager->UpdateVCard(aVCard);
}

void TVCardScrollBox::UpdateTranslation() {
  ForEachManager([](TVCardPanelManager& aManager) {
    aManager.UpdateTranslation();
    aManager.SetTitle(GetPanelTitle(aManager.PanelType()));
    return true;
  });
}

IVCardEditorFlags* TVCardScrollBox::Editor() const {
  // Starts at the parent and climbs until a control implements the flags interface; nullptr when
  // the box is not inside an editor.
  for (TWinControl* Up = Parent(); Up != nullptr; Up = Up->Parent())
    if (auto* Flags = dynamic_cast<IVCardEditorFlags*>(Up)) return Flags;
  return nullptr;
}

void TVCardScrollBox::DoSetModified(bool aValue) {
  TScrollBoxEx::DoSetModified(aValue);
  if (aValue) {
    if (IVCardEditorFlags* Flags = Editor()) Flags->SetModified(true);
    return;
  }
  ForEachManager([](TVCardPanelManager& aManager) {
    aManager.SetModified(false);
    return true;
  });
}

void TVCardScrollBox::SetUpdateEnumerator(bool aValue) {
  FUpdateEnumerator = aValue;
  if (aValue) {
    if (IVCardEditorFlags* Flags = Editor()) Flags->SetUpdateEnumerator(true);
    return;
  }
  ForEachManager([](TVCardPanelManager& aManager) {
    aManager.SetUpdateEnumerator(false);
    return true;
  });
}

void TVCardScrollBox::SetTitleBkg(TColor aValue) {
  FTitleBkg = aValue;
  ForEachManager([aValue](TVCardPanelManager& aManager) {
    aManager.SetTitleBkg(aValue);
    return true;
  });
}
