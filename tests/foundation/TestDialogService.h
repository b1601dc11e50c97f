#pragma once
// A dialog service of the tests' own: it shows nothing and never blocks, records
// the boxes and flashes asked of it, and answers with what the test set.
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/win/DialogService.h"

class TTestDialogService : public IDialogService {
 public:
  struct TBox {
    win::HWND Owner = 0;
    QString Title;
    QString Text;
    TMessageBoxIcon Icon = TMessageBoxIcon::Information;
    TMessageBoxButtons Buttons = TMessageBoxButtons::Ok;
  };
  struct TFlash {
    win::HWND Window = 0;
    int Count = 0;
    int IntervalMs = 0;
  };

  // Answers.
  TMessageBoxResult BoxAnswer = TMessageBoxResult::Ok;
  int PixelsPerInch = 96;
  std::optional<QStringList> FontFaces;  // nullopt: the screen cannot be asked
  std::optional<TPoint> Cursor;          // nullopt: the system cannot tell
  std::map<int, int> Metrics;
  bool Styles = false;
  QString StyleName = QStringLiteral("Windows");
  std::optional<QStringList> StyleList;  // nullopt: the class library cannot tell
  std::map<TThemedElement, TSize> ElementSizes;
  std::map<int, int> ThemedSizes;
  std::map<int, TSize> PartSizes;

  // The file and folder dialogs' answers, taken in order; an empty queue
  // cancels.
  std::vector<QString> FileAnswers;
  std::vector<QString> FolderAnswers;
  // The several-files dialog's answers, the same way.
  std::vector<QStringList> FilesAnswers;

  // What was asked.
  std::vector<TBox> Boxes;
  std::vector<TFlash> Flashes;
  struct TFileDialog {
    TFileDialogKind Kind;
    TFileDialogOptions Options;
  };
  std::vector<TFileDialog> FileDialogs;
  std::vector<std::pair<QString, QString>> FolderDialogs;  // caption, initial folder
  std::vector<std::pair<win::HWND, int>> CornerWrites;
  std::map<win::HWND, int> Corners;

  TMessageBoxResult MessageBox(win::HWND aOwner, const QString& aTitle, const QString& aText, TMessageBoxIcon aIcon,
                               TMessageBoxButtons aButtons) override {
    Boxes.push_back({aOwner, aTitle, aText, aIcon, aButtons});
    return BoxAnswer;
  }
  int ScreenPixelsPerInch() override { return PixelsPerInch; }
  bool EnumerateFontFaces(QStringList& aFaces) override {
    if (!FontFaces) return false;
    aFaces = *FontFaces;
    return true;
  }
  bool CursorPos(TPoint& aPos) override {
    if (!Cursor) return false;
    aPos = *Cursor;
    return true;
  }
  int SystemMetric(int aIndex) override { return Lookup(Metrics, aIndex, 0); }
  bool StylesEnabled() override { return Styles; }
  QString ActiveStyleName() override { return StyleName; }
  bool StyleNames(QStringList& aNames) override {
    if (!StyleList) return false;
    aNames = *StyleList;
    return true;
  }
  bool ThemedElementSize(TThemedElement aElement, TSize& aSize) override {
    return Find(ElementSizes, aElement, aSize);
  }
  int ThemedSystemSize(int aIndex) override { return Lookup(ThemedSizes, aIndex, 0); }
  bool ThemedPartSize(int aPart, TSize& aSize) override { return Find(PartSizes, aPart, aSize); }
  void FlashWindow(win::HWND aWindow, int aCount, int aIntervalMs) override {
    Flashes.push_back({aWindow, aCount, aIntervalMs});
  }
  bool ExecuteFileDialog(win::HWND, TFileDialogKind aKind, const TFileDialogOptions& aOptions,
                         QString& aFileName) override {
    FileDialogs.push_back({aKind, aOptions});
    return Take(FileAnswers, aFileName);
  }
  bool ExecuteOpenFilesDialog(win::HWND, const TFileDialogOptions& aOptions, QStringList& aFileNames) override {
    FileDialogs.push_back({TFileDialogKind::Open, aOptions});
    if (FilesAnswers.empty()) return false;
    aFileNames = FilesAnswers.front();
    FilesAnswers.erase(FilesAnswers.begin());
    return true;
  }
  bool BrowseForFolder(win::HWND, const QString& aCaption, const QString& aInitialDir, QString& aFolder) override {
    FolderDialogs.emplace_back(aCaption, aInitialDir);
    return Take(FolderAnswers, aFolder);
  }
  bool SetWindowCornerPreference(win::HWND aWindow, int aPreference) override {
    CornerWrites.emplace_back(aWindow, aPreference);
    Corners[aWindow] = aPreference;
    return true;
  }
  bool GetWindowCornerPreference(win::HWND aWindow, int& aPreference) override {
    const auto Found = Corners.find(aWindow);
    if (Found == Corners.end()) return false;
    aPreference = Found->second;
    return true;
  }

 private:
  static bool Take(std::vector<QString>& aQueue, QString& aAnswer) {
    if (aQueue.empty()) return false;
    aAnswer = aQueue.front();
    aQueue.erase(aQueue.begin());
    return true;
  }
  template <typename K, typename V>
  static V Lookup(const std::map<K, V>& aMap, const K& aKey, V aDefault) {
    const auto Found = aMap.find(aKey);
    return Found == aMap.end() ? aDefault : Found->second;
  }
  template <typename K>
  static bool Find(const std::map<K, TSize>& aMap, const K& aKey, TSize& aSize) {
    const auto Found = aMap.find(aKey);
    if (Found == aMap.end()) return false;
    aSize = Found->second;
    return true;
  }
};

// Installs a fresh test service for the life of the object, then none again.
class TInstalledDialogService {
 public:
  // The service that was there before comes back: later tests of the same
  // program draw and measure through it.
  TInstalledDialogService() : FPrevious(DialogService()), FService(std::make_shared<TTestDialogService>()) {
    SetDialogService(FService);
  }
  ~TInstalledDialogService() { SetDialogService(FPrevious); }
  TInstalledDialogService(const TInstalledDialogService&) = delete;
  TInstalledDialogService& operator=(const TInstalledDialogService&) = delete;
  TTestDialogService& operator*() const { return *FService; }
  TTestDialogService* operator->() const { return FService.get(); }

 private:
  std::shared_ptr<IDialogService> FPrevious;
  std::shared_ptr<TTestDialogService> FService;
};
