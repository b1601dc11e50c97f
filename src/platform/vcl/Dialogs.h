#pragma once
// The class library's file dialogs as components: the options are set, then
// Execute shows the dialog through the dialog service and, when the user
// chose a file, FileName holds its full path.
#include <QString>

#include "platform/win/DialogService.h"
#include "platform/vcl/Component.h"

// The class library's message dialog through the dialog service: the modal result
// of the button that closed it; 0 (mrNone) when no dialog could be shown.
int MessageDlg(const QString& aText, TMsgDlgType aType, TMsgDlgButtons aButtons, int aHelpContext);

class TFileDialogBase : public TComponent {
 public:
  TFileDialogBase(TComponent* AOwner, TFileDialogKind aKind) : TComponent(AOwner), FKind(aKind) {}

  // "Description|patterns", pairs joined by "|".
  const QString& Filter() const { return FOptions.Filter; }
  void SetFilter(const QString& aValue) { FOptions.Filter = aValue; }
  const QString& DefaultExt() const { return FOptions.DefaultExt; }
  void SetDefaultExt(const QString& aValue) { FOptions.DefaultExt = aValue; }
  const QString& FileName() const { return FOptions.FileName; }
  void SetFileName(const QString& aValue) { FOptions.FileName = aValue; }
  const QString& InitialDir() const { return FOptions.InitialDir; }
  void SetInitialDir(const QString& aValue) { FOptions.InitialDir = aValue; }
  const QString& Title() const { return FOptions.Title; }
  void SetTitle(const QString& aValue) { FOptions.Title = aValue; }

  // Owned by the window aParentWnd (0: none); false when the user cancelled or
  // no dialog could be shown, FileName then unchanged.
  bool Execute(win::HWND aParentWnd);

 private:
  TFileDialogKind FKind;
  TFileDialogOptions FOptions;
};

class TOpenDialog : public TFileDialogBase {
 public:
  explicit TOpenDialog(TComponent* AOwner) : TFileDialogBase(AOwner, TFileDialogKind::Open) {}
};

class TSaveDialog : public TFileDialogBase {
 public:
  explicit TSaveDialog(TComponent* AOwner) : TFileDialogBase(AOwner, TFileDialogKind::Save) {}
};
