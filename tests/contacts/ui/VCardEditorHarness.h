#pragma once
// A stand-in for the editor tab until it exists: the groups of a loaded card
// stacked in a scroll box, one per kind that the card holds, filled in the
// order of the card's properties, and a service object whose language table is
// the card model's own.
#include <QStringList>
#include <map>
#include <memory>

#include "ContactsUiTestSupport.h"
#include "contacts/uVCard.h"
#include "contacts/uVCardProperty.h"
#include "contacts/ui/uVCardChildPanel.h"
#include "contacts/ui/uVCardEditorService.h"
#include "contacts/ui/uVCardPanelManagers.h"
#include "foundation/uGlobalVarInitialization.h"
#include "i18n/uTranslations.h"
#include "ui/controls/uScrollBoxEx.h"

class TFakeEditorService final : public IVCardEditorService {
 public:
  bool GetAllLanguageDescriptions(QStringList& aDescriptions) override {
    TVCard Table;
    return Table.GetAllLanguageDescriptions(&aDescriptions);
  }
  bool DefaultStyle() override { return true; }
  QString DownloadsDir() override { return Downloads; }
  bool Contacts_LoadImage(const QString& aURI, IResourceVCardRow*, qint64) override {
    LoadedImages.append(aURI);
    return true;
  }
  bool CopyImageResource(qint32, TResourceElement*) override { return false; }

  QString Downloads = QStringLiteral("/tmp/downloads");
  // The addresses the rows asked to fetch.
  QStringList LoadedImages;
};

class TVCardEditorHarness {
 public:
  explicit TVCardEditorHarness(IVCardEditorService* aService = nullptr) : FService(aService) {
    if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    Box = TComponent::CreateOwned<TScrollBoxEx>(*Owner.Form);
    Box->SetParent(Owner.Form.get());
    Box->SetBounds(0, 0, 620, 880);
  }

  // Reads the card and shows every property of a kind with a group.
  bool Load(const QString& aText) {
    if (!Card.LoadFromString(aText)) return false;
    for (int I = 0; I < Card.PropertyCount(); ++I) {
      TVCardProperty* Property = Card.PropertyItem(I);
      if (TVCardPanelManager* Group = GroupOf(Property->NameCode())) Group->AddProperty(Property);
    }
    return true;
  }

  // The group of the kind, made on first use; nullptr for a code without one.
  TVCardPanelManager* GroupOf(qint32 aCode) {
    if (auto It = Groups.find(aCode); It != Groups.end()) return It->second;
    TVCardPanelManager* Group = CreateVCardPanelManager(*Box, aCode);
    if (Group == nullptr) return nullptr;
    Group->SetParent(Box);
    Group->SetBounds(0, Box->MaxPanelBottom(), Box->ClientWidth(), 100);
    Group->SetDownloadManager(FService);
    Group->AfterCreation();
    Group->SetAutoStretch(true);
    Groups[aCode] = Group;
    return Group;
  }

  template <class TRow>
  TRow* Row(qint32 aCode, int aIndex = 0) {
    TVCardPanelManager* Group = GroupOf(aCode);
    return Group ? dynamic_cast<TRow*>(Group->GetChildPanel(aIndex)) : nullptr;
  }

  // What the editor does on every change: the groups write their changed rows.
  QString Collect() {
    for (auto& [Code, Group] : Groups) Group->UpdateVCard(&Card);
    return Card.AsString();
  }

  TTestForm Owner;
  TScrollBoxEx* Box = nullptr;
  TVCard Card;
  std::map<qint32, TVCardPanelManager*> Groups;

 private:
  IVCardEditorService* FService;
};

// The card text with CR LF line ends.
inline QString CardText(std::initializer_list<const char*> aLines) {
  QString Text;
  for (const char* Line : aLines) Text += QString::fromUtf8(Line) + QStringLiteral("\r\n");
  return Text;
}
