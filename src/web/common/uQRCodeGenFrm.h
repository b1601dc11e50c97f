#pragma once
// The QR code generator dialog: the symbol of a text (a page's address) with the
// text under it, for a phone's camera. Every web engine's tab opens it.
#include <QString>

#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/EditControls.h"
#include "ui/dialogs/uChildForm.h"

class TQRCodeGenFrm : public TChildFormEx {
 public:
  explicit TQRCodeGenFrm(TComponent* AOwner);
  ~TQRCodeGenFrm() override;

  // Draws the symbol of aText; false, with no picture, when no symbol holds it.
  [[nodiscard]] bool SetText(const QString& aText);
  QString Text() const { return FText; }

  TPanel* ButtonPnl = nullptr;
  TButton* OkBtn = nullptr;
  TImage* CodeImg = nullptr;
  TEdit* TextEdt = nullptr;

 private:
  void FormShow(TObject* Sender);

  QString FText;
};

class TQRCodeGenFrmViewer {
 public:
  TQRCodeGenFrmViewer() = default;
  TQRCodeGenFrmViewer(const TQRCodeGenFrmViewer&) = delete;
  TQRCodeGenFrmViewer& operator=(const TQRCodeGenFrmViewer&) = delete;

  // Shows the symbol of aText modally in front of aParentForm.
  void Execute(TCustomForm* aParentForm, const QString& aText);

  // The form while it is shown.
  TQRCodeGenFrm* Dialog() const { return FDialog; }

 private:
  TQRCodeGenFrm* FDialog = nullptr;
};
