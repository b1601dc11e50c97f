#pragma once
// What the feed coordinator thread hands to the feed tab and asks of it: the tab's
// own locked setters and getters. Each copies what it is given under the tab's
// locks, so the coordinator thread may call it; GetSelectedMsgIDs alone is called
// on the window thread.
#include <QString>

#include "foundation/uFastList.h"
#include "foundation/uFeedRecords.h"
#include "foundation/uMessageRecords.h"
#include "foundation/uRecordTypes.h"
#include "platform/win/WinTypes.h"

// How the tab took a hand-over: Stale when it shows another subscription or item
// by now, which is no failure.
enum class TFeedHandOver { Taken, Stale, Refused };

class IFeedPanel {
 public:
  // The window the replies go to; 0 when the tab has none.
  virtual win::HWND Handle() = 0;
  virtual bool SetRootFolder(const TFeedFolder& aFolder) = 0;
  // The OPML file the user chose.
  virtual QString GetFileName() = 0;
  // The name and folder id of the folder to add (its parent) or rename.
  virtual bool GetFolderInfo(QString& aName, int& aFolderID) = 0;
  virtual TFeedHandOver SetItemList(const TFastList<TFeedItem>& aItems, int aSubscriptionID) = 0;
  virtual TFeedHandOver SetItemContent(const QString& aPage, int aItemID) = 0;
  virtual TIntegerDynArray GetSelectedMsgIDs() = 0;
  virtual void CopyToArticlesFlagsCfgArray(TArticlesFlagsCfgArray& aRules) = 0;
  virtual void CopyFromArticlesFlagsCfgArray(const TArticlesFlagsCfgArray& aRules) = 0;

 protected:
  ~IFeedPanel() = default;
};
