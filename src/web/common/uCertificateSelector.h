#pragma once
// The choice among the client certificates a site asks for: one row per
// candidate with its subject name, issuer and validity. The returned index is
// the position in the lists given, so the caller answers the engine with that
// candidate, or with none when the dialog was cancelled.
#include <QStringList>
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/dialogs/uChildForm.h"

class TCertificateSelectorFrmViewer;

class TCertificateSelectorFrm : public TChildFormEx {
 public:
  explicit TCertificateSelectorFrm(TComponent* AOwner);
  ~TCertificateSelectorFrm() override;

  TCertificateSelectorFrmViewer* Viewer() const { return FViewer; }
  void SetViewer(TCertificateSelectorFrmViewer* aViewer) { FViewer = aViewer; }
  const QString& Host() const { return FHost; }
  void SetHost(const QString& aValue) { FHost = aValue; }
  bool Result() const { return FResult; }

  // Copies of the three lists (a missing one stays empty); the list shows a row
  // per name.
  void CopyItems(const QStringList* aNames, const QStringList* aIssuers, const QStringList* aValidities);
  void AfterCreation() override;

  TPanel* TitlePnl = nullptr;
  TLabel* TitleLbl = nullptr;
  TPanel* ButtonPnl = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;
  TPanel* Panel1 = nullptr;
  TListBoxEx* CertificatesLb = nullptr;

  void OkBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);
  void CertificatesLbClick(TObject* Sender);
  void CertificatesLbDblClick(TObject* Sender);
  int CertificatesLbDataFind(const QString& aFindString) const;

 private:
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void CertificatesLbKeyPress(TObject* Sender, QChar& Key);
  void CertificatesLbData(int aIndex, QString& aData) const;
  void DrawCertificateItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction);
  bool HasSelection() const;

  TCertificateSelectorFrmViewer* FViewer = nullptr;
  QStringList FNames, FIssuers, FValidities;
  QString FHost;
  std::unique_ptr<TBitmap> FCertBitmap;
  bool FResult = false;
};

class TCertificateSelectorFrmViewer {
 public:
  TCertificateSelectorFrmViewer() = default;
  TCertificateSelectorFrmViewer(const TCertificateSelectorFrmViewer&) = delete;
  TCertificateSelectorFrmViewer& operator=(const TCertificateSelectorFrmViewer&) = delete;

  // Shows the candidates modally in front of aParentForm; true when the user
  // confirmed one, whose index is then SelectedIdx.
  bool Execute(TCustomForm* aParentForm, const QStringList* aNames, const QStringList* aIssuers,
               const QStringList* aValidities, const QString& aHost);

  TCertificateSelectorFrm* Dialog() const { return FDialog; }
  void SetDialog(TCertificateSelectorFrm* aValue) { FDialog = aValue; }
  bool FormResult() const { return FFormResult; }
  void SetFormResult(bool aValue) { FFormResult = aValue; }
  int SelectedIdx() const { return FSelectedIdx; }
  void SetSelectedIdx(int aValue) { FSelectedIdx = aValue; }

 private:
  TCertificateSelectorFrm* FDialog = nullptr;
  bool FFormResult = false;
  int FSelectedIdx = 0;
};
