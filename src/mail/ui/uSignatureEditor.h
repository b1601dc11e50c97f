#pragma once
// The signature editor: a name and a body written in the rich-text message
// editor. The options dialogs of e-mail and news open it through its launcher,
// empty for a new signature or filled with one to edit; the launcher hands the
// trimmed name and the body as an HTML fragment back only when the user
// confirmed with both present.
#include <QString>
#include <atomic>

#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uResourcelessChildForm.h"

class TMsgEditorPanel;
class TSignatureEditorViewer;

class TSignatureEditor : public TResourcelessChildFormEx {
 public:
  explicit TSignatureEditor(TComponent* AOwner);
  ~TSignatureEditor() override;

  // Builds the controls.
  void AfterCreation() override;

  void SetViewer(TSignatureEditorViewer* aValue) { FViewer = aValue; }
  // Nothing is read or written before the controls exist.
  QString SigName() const;
  void SetSigName(const QString& aValue);
  QString SigContents() const;
  void SetSigContents(const QString& aValue);
  int Status() const { return FStatus.load(); }

  void OkBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);

  TPanel* NamePnl() const { return FNamePnl; }
  TLabel* NameLbl() const { return FNameLbl; }
  TEdit* NameEdt() const { return FNameEdt; }
  TMsgEditorPanel* SigEditorPnl() const { return FSigEditorPnl; }
  TButton* OkBtn() const { return FOkBtn; }
  TButton* CancelBtn() const { return FCancelBtn; }

 private:
  void FormShow(TObject* Sender);
  void PlaceNameEdit();
  void PlaceButtons();
  void UpdateCursor();

  TSignatureEditorViewer* FViewer = nullptr;
  // Read by the cursor rule on every mouse movement; nothing here makes it busy.
  std::atomic<int> FStatus = 0;
  TPanel* FNamePnl = nullptr;
  TLabel* FNameLbl = nullptr;
  TEdit* FNameEdt = nullptr;
  TMsgEditorPanel* FSigEditorPnl = nullptr;
  TPanel* FBottomButtonPnl = nullptr;
  TButton* FOkBtn = nullptr;
  TButton* FCancelBtn = nullptr;
};

class TSignatureEditorViewer {
 public:
  TSignatureEditorViewer() = default;
  TSignatureEditorViewer(const TSignatureEditorViewer&) = delete;
  TSignatureEditorViewer& operator=(const TSignatureEditorViewer&) = delete;
  ~TSignatureEditorViewer();

  // Shows the editor modally on aSigName and aSigContents; true when the user
  // confirmed, with the result in SigName and SigContents. One launcher serves
  // one run.
  [[nodiscard]] bool Execute(TCustomForm* aOwner, const QString& aSigName, const QString& aSigContents);

  TSignatureEditor* SignatureEditor() const { return FSignatureEditor; }
  const QString& SigName() const { return FSigName; }
  const QString& SigContents() const { return FSigContents; }
  bool OkBtnClicked() const { return FOkBtnClicked; }
  // The editor's confirmed result.
  void Confirm(const QString& aName, const QString& aContents);

 private:
  TSignatureEditor* FSignatureEditor = nullptr;
  QString FSigName;
  QString FSigContents;
  bool FOkBtnClicked = false;
};
