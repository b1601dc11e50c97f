#pragma once
// A group of the contact editor: one vCard property kind (all the ADR values,
// all the TEL values, ...) with one row per value. It loads one row per
// property of a card, writes the changed rows back (deciding ALTID for the
// kinds a card may hold at most once), and links the rows to the service
// object for language names, the downloads folder and pictures.
//
// Each kind is TVCardPanelManagerOf<code, row class>, named after its property
// (TVCardPanelManager_ADR to TVCardPanelManager_XML); a plain
// TVCardPanelManager creates no rows.
#include <QString>
#include <QStringList>
#include <type_traits>

#include "contacts/uVCardPropertyList.h"
#include "contacts/ui/uPanelManager.h"
#include "contacts/ui/uVCardPanelKinds.h"

class IResourceVCardRow;
class IVCardEditorService;
class TVCard;
class TVCardChildPanel;
class TVCardProperty;

class TVCardPanelManager : public TPanelManager {
 public:
  explicit TVCardPanelManager(TComponent* AOwner);

  IVCardEditorService* DownloadManager() const { return FDownloadManager; }
  // Themes are tried exactly when a service object is given, its default
  // style is not chosen and visual styles are enabled.
  void SetDownloadManager(IVCardEditorService* aValue);
  int Cardinality() const { return FCardinality; }
  // The highest status of the rows, 0 without rows; writing sets every row's.
  int Status() const;
  void SetStatus(int aValue);
  bool UpdateEnumerator() const { return FUpdateEnumerator; }
  void SetUpdateEnumerator(bool aValue);
  // Empty without a service object.
  QString DownloadsDir() const;

  // Adds the row that shows the property: a blank row left by a reset takes
  // it, else a new row is made.
  void AddProperty(TVCardProperty* aProperty);
  // Every changed row writes itself into the card, in list order.
  void UpdateVCard(TVCard* aVCard);
  // The transfer is cut once it passes aMaxBytes.
  [[nodiscard]] bool LoadImage(const QString& aURI, IResourceVCardRow* aRscOwner, qint64 aMaxBytes);
  [[nodiscard]] bool GetAllLanguageDescriptions(QStringList& aDescriptions);

  TVCardChildPanel* GetVCardChildPanel(int aIndex) const;

 protected:
  int GetPanelType() const override { return VCARD_PROP_UNKNOWN_PANEL; }
  bool CreateChildPanel(TChildPanel*& aPanel) override;
  // The common set-up of a row a kind has just made; false without one.
  bool SetUpVCardChildPanel(TVCardChildPanel* aPanel);

  // The code the name table gives to names it does not hold.
  static constexpr int VCARD_PROP_UNKNOWN_PANEL = 51;

  int FCardinality = 3;

 private:
  IVCardEditorService* FDownloadManager = nullptr;  // not owned
  bool FUpdateEnumerator = false;
};

// The group of one property kind whose rows are of class TRow; a kind whose
// rows are not built yet (TRow void) creates none.
template <qint32 Code, class TRow>
class TVCardPanelManagerOf : public TVCardPanelManager {
 public:
  explicit TVCardPanelManagerOf(TComponent* AOwner) : TVCardPanelManager(AOwner) {
    FPanelType = Code;
    if (const TVCardPanelKind* Kind = FindVCardPanelKind(Code)) FCardinality = Kind->Cardinality;
  }

 protected:
  int GetPanelType() const override { return Code; }
  bool CreateChildPanel(TChildPanel*& aPanel) override {
    if constexpr (std::is_void_v<TRow>) {
      return false;
    } else {
      if (PanelBox() == nullptr) return false;
      TRow* Row = TComponent::CreateOwned<TRow>(*PanelBox());
      aPanel = Row;
      return SetUpVCardChildPanel(Row);
    }
  }
};

// The group of the kind for the code, owned by aOwner; nullptr for a code
// without a group.
TVCardPanelManager* CreateVCardPanelManager(TComponent& aOwner, qint32 aCode);
