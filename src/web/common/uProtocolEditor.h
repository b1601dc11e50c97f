#pragma once
// The editor of one URL-scheme rule: the scheme (one of the scheme table's or a
// custom one given by its text) and who takes its addresses (the system's
// handler, the program itself or a chosen application). Its launcher holds the
// rule being edited; the caller copies it in and, after OK, out again.
#include <QString>
#include <memory>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/RadioButton.h"
#include "platform/vcl/StdCtrls.h"
#include "storage/settings/uProtocolList.h"
#include "ui/dialogs/uChildForm.h"

class TProtocolEditorFrmLauncher;

class TTProtocolEditorFrm : public TChildFormEx {
 public:
  explicit TTProtocolEditorFrm(TComponent* AOwner);

  TProtocolEditorFrmLauncher* Viewer() const { return FViewer; }
  void SetViewer(TProtocolEditorFrmLauncher* aViewer) { FViewer = aViewer; }
  // The launcher's: an existing rule keeps its scheme.
  bool IsEditing() const;

  void UpdateTranslation() override;
  void UpdateOkButton();
  void UpdateControlStates();

  TGroupBox* SchemeGrp = nullptr;
  TComboBox* SchemeCb = nullptr;
  TEdit* SchemeEdt = nullptr;
  TGroupBox* ApplicationGrp = nullptr;
  TRadioButton* SysDefaultRbt = nullptr;
  TRadioButton* QuillmereRbt = nullptr;
  TRadioButton* CustomRbt = nullptr;
  TEdit* ApplicationEdt = nullptr;
  TSpeedButton* ApplicationBtn = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;

  void SchemeCbChange(TObject* Sender);
  void SchemeEdtChange(TObject* Sender);
  void SchemeEdtExit(TObject* Sender);
  void SysDefaultRbtClick(TObject* Sender);
  void ApplicationBtnClick(TObject* Sender);
  void OkBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);

 private:
  void FormShow(TObject* Sender);
  void LoadRuleValues();
  void SaveRuleValues();
  void SyncSchemeText();
  void ClearApplicationPath();
  bool IsCustomScheme() const;
  void UpdateAll();

  TProtocolEditorFrmLauncher* FViewer = nullptr;
  // Set while the form fills its own controls: the change handlers do nothing.
  bool FUpdating = false;
};

class TProtocolEditorFrmLauncher {
 public:
  TProtocolEditorFrmLauncher();
  ~TProtocolEditorFrmLauncher();
  TProtocolEditorFrmLauncher(const TProtocolEditorFrmLauncher&) = delete;
  TProtocolEditorFrmLauncher& operator=(const TProtocolEditorFrmLauncher&) = delete;

  // The rule to edit; false without a source.
  [[nodiscard]] bool CopyFromProtocol(const TProtocolItem* aSrcProtocol);
  // The edited rule into aDstProtocol; false without a destination.
  [[nodiscard]] bool CopyToProtocol(TProtocolItem* aDstProtocol) const;
  // Shows the editor modally, owned by aOwner (the application's main form when
  // none); true when the user left with OK.
  bool Execute(TComponent* aOwner);

  qint32 Scheme() const { return FItem ? FItem->Scheme : kProtocolSchemeNone; }
  void SetScheme(qint32 aValue);
  QString Path() const { return FItem ? FItem->Path : QString(); }
  void SetPath(const QString& aValue);
  QString SchemeStr() const { return FItem ? FItem->SchemeStr() : QString(); }
  void SetSchemeStr(const QString& aValue);
  int Action() const { return FItem ? FItem->Action : kProtocolActionSystemDefault; }
  void SetAction(int aValue);

  TTProtocolEditorFrm* EditorFrm() const { return FEditorFrm; }
  bool OkClicked = false;
  bool IsEditing = false;

 private:
  TTProtocolEditorFrm* FEditorFrm = nullptr;
  std::unique_ptr<TProtocolItem> FItem;
};
