#include "contacts/ui/uVCardEditor.h"

#include <exception>
#include <initializer_list>

#include "contacts/uVCard.h"
#include "contacts/uVCardProperty.h"
#include "contacts/uVCardPropertyList.h"
#include "contacts/ui/uContactsUiLog.h"
#include "contacts/ui/uVCardEditorServiceLink.h"
#include "contacts/ui/uVCardPanelManager.h"
#include "contacts/ui/uVCardViewer.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/StdCtrls.h"

namespace {

constexpr int kHeaderHeight = 110;
constexpr int kPadding = 10;

struct TEditorPage {
  int CaptionSlot;
  std::initializer_list<int> Kinds;
};
const TEditorPage kPages[TVCardEditor::kPageCount] = {
    {387,
     {VCARD_PROP_FN, VCARD_PROP_N, VCARD_PROP_NICKNAME, VCARD_PROP_PHOTO, VCARD_PROP_BDAY, VCARD_PROP_ANNIVERSARY,
      VCARD_PROP_GENDER}},
    {388, {VCARD_PROP_ADR}},
    {389, {VCARD_PROP_EMAIL}},
    {390, {VCARD_PROP_TEL}},
    {391,
     {VCARD_PROP_TITLE, VCARD_PROP_ROLE, VCARD_PROP_LOGO, VCARD_PROP_ORG, VCARD_PROP_MEMBER, VCARD_PROP_RELATED}},
    {392,
     {VCARD_PROP_KIND, VCARD_PROP_IMPP, VCARD_PROP_LANG, VCARD_PROP_CATEGORIES, VCARD_PROP_NOTE, VCARD_PROP_URL,
      VCARD_PROP_TZ, VCARD_PROP_GEO, VCARD_PROP_KEY}},
};

int S(int aValue) { return ScaleToScreen(aValue); }

TPadding Around(int aValue) { return TPadding{aValue, aValue, aValue, aValue}; }

}  // namespace

TVCardEditor::TVCardEditor(TComponent* AOwner) : TTabContentsPanel(AOwner) {}

TVCardEditor::~TVCardEditor() = default;

// --- Building

void TVCardEditor::CreateObjects() {
  TTabContentsPanel::CreateObjects();
  VCardCS = std::make_unique<TCriticalSectionWrapper>();
  if (DownloadManager() != nullptr) FService = std::make_unique<TVCardEditorServiceLink>(*DownloadManager());
  CreateVCardViewer();
  FVCardPnl = TComponent::CreateOwned<TPanel>(*this);
  FVCardPnl->SetParent(this);
  FVCardPnl->SetAlign(alClient);
  FVCardPnl->SetColor(clWhite);
  FVCardPnl->SetPadding(Around(S(kPadding)));
  FVCardPnl->SetShowCaption(false);
  FVCardPnl->SetTabOrder(0);
  FVCardPnl->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  FVCardPc = TComponent::CreateOwned<TPageControl>(*this);
  FVCardPc->SetParent(FVCardPnl);
  FVCardPc->SetAlign(alClient);
  FVCardPc->SetTabOrder(0);
  FVCardPc->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  for (int I = 0; I < kPageCount; ++I) CreatePage(I);
  FVCardPc->SetActivePageIndex(0);
}

void TVCardEditor::CreateVCardViewer() {
  FVCardViewer = TComponent::CreateOwned<TVCardViewer>(*this);
  FVCardViewer->SetParent(this);
  FVCardViewer->SetAlign(alTop);
  FVCardViewer->SetHeight(S(kHeaderHeight));
  FVCardViewer->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  FVCardViewer->SetDownloadManager(DownloadManager());
  FVCardViewer->AfterCreation();
}

void TVCardEditor::CreatePage(int aIndex) {
  const auto Index = static_cast<std::size_t>(aIndex);
  const auto Moves = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  TTabSheet* Sheet = TComponent::CreateOwned<TTabSheet>(*this);
  Sheet->SetPageControl(FVCardPc);
  Sheet->SetCaption(GlobalTranslations().GetItem(kPages[Index].CaptionSlot));
  Sheet->OnMouseMove = Moves;
  TPanel* Background = TComponent::CreateOwned<TPanel>(*this);
  Background->SetParent(Sheet);
  Background->SetAlign(alClient);
  Background->SetPadding(Around(S(kPadding)));
  Background->SetColor(clWhite);
  Background->SetShowCaption(false);
  Background->SetTabOrder(0);
  Background->OnMouseMove = Moves;
  TVCardScrollBox* Box = TComponent::CreateOwned<TVCardScrollBox>(*this);
  Box->SetParent(Background);
  Box->SetAlign(alClient);
  Box->DownloadManager = FService.get();
  Box->OnAddChildPanel = [this](TWinControl*, int aCode, int& aID) { ScrollBoxAddChildPanel(aCode, aID); };
  Box->OnRemoveChildPanel = [this](TWinControl*, int aID) { ScrollBoxRemoveChildPanel(aID); };
  Box->OnMouseMove = Moves;
  Box->AfterCreation();
  Box->SetTitleBkg(FTitleBkg);
  FTabSheets[Index] = Sheet;
  FBkgPanels[Index] = Background;
  FScrollBoxes[Index] = Box;
}

void TVCardEditor::DestroyObjects() {
  FreeVCard();
  VCardCS.reset();
  TTabContentsPanel::DestroyObjects();
}

void TVCardEditor::UpdateTranslation() {
  TTabContentsPanel::UpdateTranslation();
  for (std::size_t I = 0; I < FTabSheets.size(); ++I)
    if (FTabSheets[I]) FTabSheets[I]->SetCaption(GlobalTranslations().GetItem(kPages[I].CaptionSlot));
  for (TVCardScrollBox* Box : FScrollBoxes)
    if (Box) Box->UpdateTranslation();
}

// --- The card

void TVCardEditor::FreeVCard() {
  const TCSGuard Guard(VCardCS.get());
  if (Guard) FVCard.reset();
}

void TVCardEditor::LoadFromVcard(const TVCard* aSrcVCard) {
  const TCSGuard Guard(VCardCS.get());
  if (!Guard) return;
  FVCard.reset();
  if (aSrcVCard == nullptr) return;
  FVCard = std::make_unique<TVCard>();
  if (!aSrcVCard->CopyToVCard(FVCard.get())) FVCard.reset();
}

bool TVCardEditor::SaveToVcard(TVCard* aDstVCard) {
  const TCSGuard Guard(VCardCS.get());
  return Guard && FVCard != nullptr && aDstVCard != nullptr && FVCard->CopyToVCard(aDstVCard);
}

void TVCardEditor::ShowPropertyKind(TVCardScrollBox& aBox, int aCode) {
  TVCardPanelManager* Group = nullptr;
  if (!aBox.SearchPageManager(aCode, Group) && !aBox.AddPageManager(aCode, Group, QString())) return;
  // Every group shows at least one row to type into.
  if (FVCard->CountProperties(aCode) == 0) (void)FVCard->AddEmptyProperty(aCode);
  for (int I = 0; I < FVCard->PropertyCount(); ++I) {
    TVCardProperty* Property = FVCard->PropertyItem(I);
    if (Property->NameCode() == aCode && !Property->Deleted()) Group->AddProperty(Property);
  }
}

bool TVCardEditor::ShowInfo() {
  bool Shown = false;
  {
    const TCSGuard Guard(VCardCS.get());
    if (Guard && FVCard != nullptr && FVCardPc != nullptr) {
      FVCardViewer->LoadFromVCard(FVCard.get());
      for (std::size_t I = 0; I < FScrollBoxes.size(); ++I) {
        TVCardScrollBox& Box = *FScrollBoxes[I];
        for (const int Code : kPages[I].Kinds) ShowPropertyKind(Box, Code);
        Box.SetVertScrollPosition(0);
        Box.ResizeChildControls();
      }
      FVCardPc->SetActivePageIndex(0);
      Shown = true;
    }
  }
  if (!Shown) ResetInfo();
  return Shown;
}

void TVCardEditor::ResetScrollBoxes() {
  for (TVCardScrollBox* Box : FScrollBoxes) {
    if (Box == nullptr) continue;
    Box->ResetChildPanels();
    Box->SetVertScrollPosition(0);
    Box->ResizeChildControls();
  }
}

void TVCardEditor::ResetInfo() {
  FreeVCard();
  ResetScrollBoxes();
  if (FVCardPc) FVCardPc->SetActivePageIndex(0);
  if (FVCardViewer) FVCardViewer->ResetInfo();
}

// --- Changes

bool TVCardEditor::ApplyChanges() {
  const TCSGuard Guard(VCardCS.get());
  if (!Guard || FVCard == nullptr) return false;
  for (TVCardScrollBox* Box : FScrollBoxes)
    if (Box) Box->UpdateVCard(FVCard.get());
  if (!FVCard->CheckIntegrity()) return false;
  FVCard->SetIsModified(true);
  return true;
}

void TVCardEditor::SetModified(bool aValue) {
  FModified = aValue;
  if (aValue) {
    if (ApplyChanges() && OnModified) OnModified(this);
    return;
  }
  for (TVCardScrollBox* Box : FScrollBoxes)
    if (Box) Box->SetModified(false);
}

void TVCardEditor::RefreshVCardViewer() {
  const TCSGuard Guard(VCardCS.get());
  if (Guard && FVCard != nullptr && FVCardViewer != nullptr) FVCardViewer->LoadFromVCard(FVCard.get());
}

void TVCardEditor::SetUpdateEnumerator(bool aValue) {
  FUpdateEnumerator = aValue;
  if (aValue) {
    RefreshVCardViewer();
    if (OnUpdateEnumerator) OnUpdateEnumerator(this);
    return;
  }
  for (TVCardScrollBox* Box : FScrollBoxes)
    if (Box) Box->SetUpdateEnumerator(false);
}

void TVCardEditor::SetTitleBkg(TColor aValue) {
  FTitleBkg = aValue;
  for (TVCardScrollBox* Box : FScrollBoxes)
    if (Box) Box->SetTitleBkg(aValue);
}

void TVCardEditor::ScrollBoxAddChildPanel(int aCode, int& aID) {
  const TCSGuard Guard(VCardCS.get());
  if (Guard && FVCard != nullptr) aID = FVCard->AddEmptyProperty(aCode);
}

void TVCardEditor::ScrollBoxRemoveChildPanel(int aID) {
  bool Deleted = false;
  {
    const TCSGuard Guard(VCardCS.get());
    if (Guard && FVCard != nullptr && FVCard->DeleteProperty(aID)) {
      FVCard->SetIsModified(true);
      Deleted = true;
    }
  }
  if (Deleted && OnModified) OnModified(this);
}
