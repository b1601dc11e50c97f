#pragma once
// The dialog service of the program over Qt: message boxes on top of every
// window, the screen's pixels per inch (settable: Qt's own high-DPI scaling is
// off and the program scales by this value), fonts, the cursor, size metrics
// from the Qt style scaled to that value, and the style services' answers.
#include <map>

#include "platform/win/DialogService.h"

class TQtDialogService final : public IDialogService {
 public:
  // Starts with the primary screen's logical pixels per inch. The value is
  // also the one new fonts measure their points at.
  TQtDialogService();

  void SetPixelsPerInch(int aValue);

  TMessageBoxResult MessageBox(win::HWND aOwner, const QString& aTitle, const QString& aText, TMessageBoxIcon aIcon,
                               TMessageBoxButtons aButtons) override;
  int MessageDialog(const QString& aText, TMsgDlgType aType, TMsgDlgButtons aButtons,
                    int aHelpContext) override;
  int TypedMessageBox(win::HWND aOwner, const QString& aText, const QString& aCaption, std::uint32_t aType) override;
  int ScreenPixelsPerInch() override { return FPixelsPerInch; }
  bool EnumerateFontFaces(QStringList& aFaces) override;
  bool CursorPos(TPoint& aPos) override;
  int SystemMetric(int aIndex) override;
  bool StylesEnabled() override;
  QString ActiveStyleName() override;
  bool StyleNames(QStringList& aNames) override;
  bool ThemedElementSize(TThemedElement aElement, TSize& aSize) override;
  int ThemedSystemSize(int aIndex) override;
  bool ThemedPartSize(int aPart, TSize& aSize) override;
  void FlashWindow(win::HWND aWindow, int aCount, int aIntervalMs) override;
  bool ExecuteFileDialog(win::HWND aOwner, TFileDialogKind aKind, const TFileDialogOptions& aOptions,
                         QString& aFileName) override;
  bool ExecuteOpenFilesDialog(win::HWND aOwner, const TFileDialogOptions& aOptions, QStringList& aFileNames) override;
  bool BrowseForFolder(win::HWND aOwner, const QString& aCaption, const QString& aInitialDir,
                       QString& aFolder) override;
  // The desktops of Linux round no corners on request: the preference is kept
  // and answered, and changes nothing on the screen.
  bool SetWindowCornerPreference(win::HWND aWindow, int aPreference) override;
  bool GetWindowCornerPreference(win::HWND aWindow, int& aPreference) override;
  // Half of Qt's cursor flash period: one phase, shown or hidden.
  int CaretBlinkTime() override;

 private:
  int Scaled(int aValue) const;

  int FPixelsPerInch = 96;
  std::map<win::HWND, int> FCornerPreferences;
};
