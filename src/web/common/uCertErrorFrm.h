#pragma once
// The question shown when a site's TLS certificate failed verification: the
// address, what is wrong with the certificate, and on demand the chain with each
// certificate's details. The caller continues the request only on true. For a
// revoked certificate, a missing pinned key or a name-constraint violation the
// dialog offers no way on; Cancel is always the default button.
#include <QByteArray>
#include <QList>
#include <memory>

#include "foundation/uBrowserRecords.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uTreeViewEx.h"
#include "ui/dialogs/uChildForm.h"

class TCertErrorFrmViewer;

// The status bits after which continuing is never offered.
constexpr int kCertStatusNoContinue = 0x40 | 0x2000 | 0x4000;

// The dialog's own copy of the record: no streams of the caller's, no callback.
struct TCertErrorCopy {
  QString URL;
  int CertError = 0;
  int Status = 0;
  QByteArray Certificate;
  QList<QByteArray> CertChain;
  QString Issuer;
  QString Subject;
  TDateTime ValidExpiry = 0;
  TDateTime ValidStart = 0;
};

class TCertErrorFrm : public TChildFormEx {
 public:
  explicit TCertErrorFrm(TComponent* AOwner);
  ~TCertErrorFrm() override;

  TCertErrorFrmViewer* Viewer() const { return FViewer; }
  void SetViewer(TCertErrorFrmViewer* aViewer) { FViewer = aViewer; }
  const TCertErrorCopy& CertErrorInfo() const { return FCertErrorInfo; }

  [[nodiscard]] bool CopyCertErrorInfo(const TCEFCertErrorInfo& aSrcInfo);
  void AfterCreation() override;
  void HideDetails();
  void ShowDetails();
  // Whether the user may continue at all.
  bool CanContinue() const { return (FCertErrorInfo.Status & kCertStatusNoContinue) == 0; }

  TPanel* MainPnl = nullptr;
  TImage* Image1 = nullptr;
  TLabel* Message1Lbl = nullptr;
  TLabel* URLLbl = nullptr;
  TLabel* Message2Lbl = nullptr;
  TPanel* DetailsPnl = nullptr;
  TLabel* ErrorsLbl = nullptr;
  TMemo* ErrorsMem = nullptr;
  TLabel* ChainLbl = nullptr;
  TSpeedButton* DetailsBtn = nullptr;
  TTreeViewEx* ChainTv = nullptr;
  TImageList* ChainIl = nullptr;
  TPanel* ButtonPnl = nullptr;
  TSpeedButton* MoreBtn = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;

  void OkBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);
  void MoreBtnClick(TObject* Sender);
  void DetailsBtnClick(TObject* Sender);

 private:
  void FormShow(TObject* Sender);
  void LoadImages();
  void BuildChainTree();

  TCertErrorFrmViewer* FViewer = nullptr;
  TCertErrorCopy FCertErrorInfo;
};

class TCertErrorFrmViewer {
 public:
  TCertErrorFrmViewer() = default;
  TCertErrorFrmViewer(const TCertErrorFrmViewer&) = delete;
  TCertErrorFrmViewer& operator=(const TCertErrorFrmViewer&) = delete;

  // Asks modally in front of aParentForm; true only when the user chose OK.
  bool Execute(TCustomForm* aParentForm, const TCEFCertErrorInfo& aSrcInfo);

  TCertErrorFrm* Dialog() const { return FDialog; }
  bool FormResult() const { return FFormResult; }
  void SetFormResult(bool aValue) { FFormResult = aValue; }

 private:
  TCertErrorFrm* FDialog = nullptr;
  bool FFormResult = false;
};
