#pragma once
// One contact shown read-only as a compact card: its picture (or the default
// one), the preferred name in bold, the preferred e-mail address and telephone
// number, and, on a vCard attachment's page, the Copy (the card's text to the
// clipboard) and Add contact (into the address book) buttons. The contact
// editor shows its card in one, without the buttons.
//
// Main thread only. VCardCS guards FVCard.
#include <QByteArray>
#include <memory>

#include "ui/pages/uTabContentsPanel.h"

class TImage;
class TLabel;
class TPanel;
class TSpeedButton;
class TVCard;

class TVCardViewer : public TTabContentsPanel {
 public:
  explicit TVCardViewer(TComponent* AOwner);
  ~TVCardViewer() override;

  // Shows a copy of the card; false, showing nothing, for none or a failed copy.
  bool LoadFromVCard(const TVCard* aSrcVCard);
  // Reads one card from a vCard file's bytes and shows it.
  bool LoadFromStream(const QByteArray& aStream);
  bool CopyToVCard(TVCard* aVCard);
  // Empties the picture and the texts; the card stays held.
  void ResetInfo();

  void SetUserImage(const TBitmap* aBitmap);
  QString UserFullName() const;
  QString UserEmail() const;
  QString UserTelephone() const;
  bool VisibleButtons() const;
  void SetVisibleButtons(bool aValue);

  void CopyBtnClick();
  void AddContactBtnClick();

  void UpdateTranslation() override;

  TImage* Picture() const { return FImage; }
  TSpeedButton* CopyButton() const { return FCopyBtn; }
  TSpeedButton* AddContactButton() const { return FAddContactBtn; }

 protected:
  void CreateObjects() override;
  void DestroyObjects() override;
  void LoadStatusImages() override;

 private:
  void ArrangeControls();
  void ArrangeImage();
  void ShowVCardInfo();
  void ClearUserImage();

  std::unique_ptr<TVCard> FVCard;  // under VCardCS
  std::unique_ptr<TCriticalSectionWrapper> VCardCS;
  std::unique_ptr<TBitmap> FUserIcon;
  TColor FImageBkg = clWhite;
  TPanel* FInfoPnl = nullptr;
  TImage* FImage = nullptr;
  TLabel* FFullNameLbl = nullptr;
  TLabel* FEmailLbl = nullptr;
  TLabel* FTelephoneLbl = nullptr;
  TSpeedButton* FAddContactBtn = nullptr;
  TSpeedButton* FCopyBtn = nullptr;
};

// The viewer as the panel of a vCard attachment's page, seen through the
// interface of the page's owner (which the address book cannot include).
template <class TAttachmentPanel>
class TVCardViewerPage final : public TVCardViewer, public TAttachmentPanel {
 public:
  using TVCardViewer::TVCardViewer;
  void AfterCreation() override {
    TVCardViewer::AfterCreation();
    SetVisibleButtons(true);
  }
  bool LoadFromStream(const QByteArray& aStream) override { return TVCardViewer::LoadFromStream(aStream); }
};
