#pragma once
// The feed tab as the coordinator thread sees it: records what it is handed and
// answers with what a test set.
#include <QString>
#include <atomic>
#include <mutex>

#include "news/feeds/uFeedPanelLink.h"
#include "platform/win/Messages.h"

// The tab as the thread sees it: records what it is handed.
class TRecordingFeedPanel final : public IFeedPanel {
 public:
  explicit TRecordingFeedPanel(win::HWND aWindow) : FWindow(aWindow) {}
  win::HWND Handle() override { return FWindow; }
  bool SetRootFolder(const TFeedFolder& aFolder) override {
    const std::lock_guard Lock(Mutex);
    RootName = aFolder.FName;
    RootFolders = aFolder.FSubFolders.Count();
    ++RootLoads;
    return true;
  }
  QString GetFileName() override { return FileName; }
  bool GetFolderInfo(QString& aName, int& aFolderID) override {
    aName = FolderName;
    aFolderID = FolderID;
    return true;
  }
  TFeedHandOver SetItemList(const TFastList<TFeedItem>& aItems, int) override {
    ItemCount = aItems.Count();
    return ItemListAnswer;
  }
  TFeedHandOver SetItemContent(const QString& aPage, int) override {
    Page = aPage;
    return TFeedHandOver::Taken;
  }
  TIntegerDynArray GetSelectedMsgIDs() override {
    SelectionOnMainThread = win::IsMainThread();
    return Selection;
  }
  void CopyToArticlesFlagsCfgArray(TArticlesFlagsCfgArray& aRules) override { aRules = Rules; }
  void CopyFromArticlesFlagsCfgArray(const TArticlesFlagsCfgArray& aRules) override { Rules = aRules; }

  std::mutex Mutex;  // guards RootName, RootFolders and RootLoads
  QString RootName;
  int RootFolders = 0;
  int RootLoads = 0;
  QString FileName;
  QString FolderName;
  int FolderID = 0;
  std::atomic<int> ItemCount{-1};
  TFeedHandOver ItemListAnswer = TFeedHandOver::Taken;
  QString Page;
  TIntegerDynArray Selection;
  std::atomic<bool> SelectionOnMainThread{false};
  TArticlesFlagsCfgArray Rules;

 private:
  win::HWND FWindow;
};
