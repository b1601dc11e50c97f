#include "contacts/ui/uVCardPanelManager.h"

#include <exception>

#include "contacts/uVCard.h"
#include "contacts/uVCardProperty.h"
#include "contacts/ui/uContactsUiLog.h"
#include "contacts/ui/uVCardChildPanel.h"
#include "contacts/ui/uVCardEditorService.h"
#include "foundation/uDisplayMetrics.h"

namespace {

constexpr int kPadding = 10;

}  // namespace

TVCardPanelManager::TVCardPanelManager(TComponent* AOwner) : TPanelManager(AOwner) {}

void TVCardPanelManager::SetDownloadManager(IVCardEditorService* aValue) {
  FDownloadManager = aValue;
  SetTryUseThemes(aValue != nullptr && !aValue->DefaultStyle() && AreStylesEnabled());
}

TVCardChildPanel* TVCardPanelManager::GetVCardChildPanel(int aIndex) const {
  return dynamic_cast<TVCardChildPanel*>(GetChildPanel(aIndex));
}

int TVCardPanelManager::Status() const {
  int Result = 0;
  for (int I = ChildPanelCount() - 1; I >= 0; --I)
    if (const TVCardChildPanel* Row = GetVCardChildPanel(I)) Result = std::max(Result, Row->Status());
  return Result;
}

void TVCardPanelManager::SetStatus(int aValue) {
  for (int I = 0; I < ChildPanelCount(); ++I)
    if (TVCardChildPanel* Row = GetVCardChildPanel(I)) Row->SetStatus(aValue);
}

void TVCardPanelManager::SetUpdateEnumerator(bool aValue) {
  FUpdateEnumerator = aValue;
  // Raising goes up to the editor through the vCard scroll box, which holds
  // the groups; clearing comes down to every row.
  if (aValue) return;
  for (int I = 0; I < ChildPanelCount(); ++I)
    if (TVCardChildPanel* Row = GetVCardChildPanel(I)) Row->SetUpdateEnumerator(false);
}

QString TVCardPanelManager::DownloadsDir() const {
  return FDownloadManager ? FDownloadManager->DownloadsDir() : QString();
}

bool TVCardPanelManager::LoadImage(const QString& aURI, IResourceVCardRow* aRscOwner, qint64 aMaxBytes) {
  if (FDownloadManager == nullptr) return false;
  return FDownloadManager->Contacts_LoadImage(aURI, aRscOwner, aMaxBytes);
}

bool TVCardPanelManager::GetAllLanguageDescriptions(QStringList& aDescriptions) {
  if (FDownloadManager == nullptr) return false;
  return FDownloadManager->GetAllLanguageDescriptions(aDescriptions);
}

bool TVCardPanelManager::CreateChildPanel(TChildPanel*&) { return false; }

bool TVCardPanelManager::SetUpVCardChildPanel(TVCardChildPanel* aPanel) {
  if (aPanel == nullptr || PanelBox() == nullptr) return false;
  aPanel->SetParent(PanelBox());
  aPanel->SetParentMgr(this);
  AssignChildPanelID(*aPanel);
  // Rows are white whatever the title bar's colour.
  aPanel->SetColor(clWhite);
  const int Pad = ScaleToScreen(kPadding);
  aPanel->SetPadding(TPadding{Pad, Pad, Pad, Pad});
  aPanel->SetTryUseThemes(TryUseThemes());
  aPanel->SetEraseBkg(true);
  aPanel->SetDoubleBuffered(true);
  aPanel->SetBounds(0, GetChildPanelsHeight(), PanelBox()->ClientWidth(), aPanel->Height());
  aPanel->AfterCreation();
  aPanel->SetHeight(aPanel->MaxComponentBottom() + aPanel->Padding().Bottom);
  return true;
}

void TVCardPanelManager::AddProperty(TVCardProperty* aProperty) {
  SetLoading(true);
  {
    TChildPanel* Blank = nullptr;
    if (SearchChildPanel(-1, Blank)) {
      if (auto* Row = dynamic_cast<TVCardChildPanel*>(Blank)) Row->SetVCardProp(aProperty);
    } else {
      TChildPanel* Made = nullptr;
      if (CreateChildPanel(Made) && Made != nullptr) {
        if (auto* Row = dynamic_cast<TVCardChildPanel*>(Made)) Row->SetVCardProp(aProperty);
        AppendChildPanel(Made);
      }
    }
  }
  StretchToChildren(true);
  ResizeChildPanels();
  SetLoading(false);
}

void TVCardPanelManager::UpdateVCard(TVCard* aVCard) {
  if (aVCard == nullptr) return;
  bool Alternatives = false;
  if (FCardinality == 0 || FCardinality == 1) {
    int Changed = 0;
    for (int I = 0; I < ChildPanelCount(); ++I)
      if (const TVCardChildPanel* Row = GetVCardChildPanel(I); Row && Row->HasChanged()) ++Changed;
    Alternatives = Changed > 1;
  }
  for (int I = 0; I < ChildPanelCount(); ++I)
    if (TVCardChildPanel* Row = GetVCardChildPanel(I)) Row->SetAltID(Alternatives ? 1 : 0);
  for (int I = 0; I < ChildPanelCount(); ++I) {
    TVCardChildPanel* Row = GetVCardChildPanel(I);
    if (Row == nullptr || !Row->HasChanged()) continue;
    Row->UpdateVCard(aVCard);
    Row->RememberWrittenValues();
  }
}
