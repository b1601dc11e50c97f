#pragma once
// The domain list editor: a modal dialog over a list of domain names (the
// cookie-allowed hosts) with buttons that add, edit, remove, import, export and
// clear them. Its launcher copies a list in, shows the dialog and copies the
// edited list back only when the user pressed OK; the dialog itself stores
// nothing.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/StdCtrls.h"
#include "resources/cookies/uDomainEditorLink.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/dialogs/uChildForm.h"

class TDomainEditorLauncher;

class TDomainEditorFrm : public TChildFormEx {
 public:
  explicit TDomainEditorFrm(TComponent* AOwner);

  TDomainEditorLauncher* Launcher() const { return FLauncher; }
  void SetLauncher(TDomainEditorLauncher* aValue) { FLauncher = aValue; }

  void UpdateTranslation() override;
  // Remove and Edit need a selected entry.
  void UpdateToolButtons();
  // The entries, in the list's (sorted) order.
  const QStringList& Domains() const { return DomainLb->Items(); }
  void SetDomains(const QStringList& aDomains);

  // Lower case, trimmed, without leading and trailing dots, in place; valid when
  // at least three characters long with a dot in it.
  static bool ValidateDomain(QString& aDomain);
  // Merges the domains of a text file (one per line, lower-cased, trimmed, leading
  // dots dropped) into the list; nothing for a file that is not there.
  void ImportFromFile(const QString& aFileName);
  // Writes the entries, one per line ending in CR LF, in the system's ANSI code
  // page, or as UTF-8 with its mark when a domain does not fit that page; false
  // when it cannot.
  [[nodiscard]] bool ExportToFile(const QString& aFileName) const;

  // The form's controls, as its description names them.
  TPanel* ButtonPnl = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;
  TPanel* ToolButtonPnl = nullptr;
  TSpeedButton* AddBtn = nullptr;
  TSpeedButton* RemoveBtn = nullptr;
  TSpeedButton* EditBtn = nullptr;
  TSpeedButton* ImportFileBtn = nullptr;
  TSpeedButton* ExportFileBtn = nullptr;
  TSpeedButton* ClearBtn = nullptr;
  TPanel* DomainPnl = nullptr;
  TListBoxEx* DomainLb = nullptr;

  void OkBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);
  void AddBtnClick(TObject* Sender);
  void RemoveBtnClick(TObject* Sender);
  void EditBtnClick(TObject* Sender);
  void ImportFileBtnClick(TObject* Sender);
  void ExportFileBtnClick(TObject* Sender);
  void ClearBtnClick(TObject* Sender);

 private:
  void FormShow(TObject* Sender);
  void LoadButtonImages();
  // The one-field input dialog preset with aText; true with the confirmed text.
  bool AskForDomain(const QString& aText, QString& aResult);
  // Inserts the domain in its sorted place; its index.
  int InsertSorted(const QString& aDomain);
  bool Contains(const QString& aDomain) const;
  QString FileFilter() const;
  // A failing handler leaves the list as it was before the failing step.
  void RunHandler(const char* aName, const std::function<void()>& aHandler);

  TDomainEditorLauncher* FLauncher = nullptr;
};

class TDomainEditorLauncher {
 public:
  TDomainEditorLauncher() = default;
  TDomainEditorLauncher(const TDomainEditorLauncher&) = delete;
  TDomainEditorLauncher& operator=(const TDomainEditorLauncher&) = delete;
  ~TDomainEditorLauncher();

  // Shows the editor over a copy of aDomains, titled aCaption, in front of
  // aParentForm. True only when the user pressed OK, aDomains then holding the
  // edited entries; false, aDomains untouched, otherwise and for no list.
  bool Execute(TCustomForm* aParentForm, const QString& aCaption, QStringList* aDomains);

  TDomainEditorFrm* Dialog() const { return FDialog.get(); }
  bool ResultOk() const { return FResultOk; }
  void SetResultOk(bool aValue) { FResultOk = aValue; }

 private:
  std::unique_ptr<TDomainEditorFrm> FDialog;
  bool FResultOk = false;
};

// What the program registers with the service object: one launcher per editing,
// in front of the form of the given window.
class TDomainEditorLink final : public IDomainEditorLauncher {
 public:
  bool Execute(win::HWND aParentForm, const QString& aCaption, QStringList& aDomains) override;
};
