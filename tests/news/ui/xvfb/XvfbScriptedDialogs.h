#pragma once
// The program's own dialogs for the reader tabs' runs on a virtual X screen,
// except that the file dialogs answer with the file the script chose and boxes
// are printed and kept rather than waited on.
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/win/DialogService.h"

class TScriptedDialogService final : public IDialogService {
 public:
  // aProgram prefixes each printed box.
  TScriptedDialogService(const char* aProgram, std::shared_ptr<IDialogService> aInner)
      : FProgram(aProgram), FInner(std::move(aInner)) {}
  QString FileAnswer;
  // "title: text" of every box shown so far.
  QStringList Boxes;

  TMessageBoxResult MessageBox(win::HWND, const QString& aTitle, const QString& aText, TMessageBoxIcon,
                               TMessageBoxButtons) override;
  int ScreenPixelsPerInch() override { return FInner->ScreenPixelsPerInch(); }
  bool EnumerateFontFaces(QStringList& aFaces) override { return FInner->EnumerateFontFaces(aFaces); }
  bool CursorPos(TPoint& aPos) override { return FInner->CursorPos(aPos); }
  int SystemMetric(int aIndex) override { return FInner->SystemMetric(aIndex); }
  bool StylesEnabled() override { return FInner->StylesEnabled(); }
  QString ActiveStyleName() override { return FInner->ActiveStyleName(); }
  bool StyleNames(QStringList& aNames) override { return FInner->StyleNames(aNames); }
  bool ThemedElementSize(TThemedElement aElement, TSize& aSize) override {
    return FInner->ThemedElementSize(aElement, aSize);
  }
  int ThemedSystemSize(int aIndex) override { return FInner->ThemedSystemSize(aIndex); }
  bool ThemedPartSize(int aPart, TSize& aSize) override { return FInner->ThemedPartSize(aPart, aSize); }
  void FlashWindow(win::HWND aWindow, int aCount, int aIntervalMs) override {
    FInner->FlashWindow(aWindow, aCount, aIntervalMs);
  }
  bool ExecuteFileDialog(win::HWND, TFileDialogKind, const TFileDialogOptions&, QString& aFileName) override {
    aFileName = FileAnswer;
    return !aFileName.isEmpty();
  }
  bool SetWindowCornerPreference(win::HWND aWindow, int aPreference) override {
    return FInner->SetWindowCornerPreference(aWindow, aPreference);
  }
  bool GetWindowCornerPreference(win::HWND aWindow, int& aPreference) override {
    return FInner->GetWindowCornerPreference(aWindow, aPreference);
  }

 private:
  const char* FProgram;
  std::shared_ptr<IDialogService> FInner;
};
