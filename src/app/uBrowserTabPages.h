#pragma once
// The page family: one class per kind of tab, each the standard page of its
// row of the family table (uBrowserTabPage.cpp). What each page adds to the
// standard shape comes with its contents panel's subsystem.
#include "app/uBrowserTabPage.h"

// What the mail, news and feed panels do when a check found new items for one
// of their jobs; each of those panels implements it.
class INewItemsPanel {
 public:
  virtual ~INewItemsPanel() = default;
  virtual void UpdateNewItems(int aJobID, int aCount) = 0;
};

class THTTPTabPage final : public TWebTabPage {
 public:
  explicit THTTPTabPage(TComponent* AOwner) : TWebTabPage(AOwner, 1) {}
};
class TEmailTabPage final : public TBrowserTabPage {
 public:
  explicit TEmailTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 2) {}
  // A check found aCount new items for the job: the panel shows them.
  void UpdatePanelEmail(int aJobID, int aCount);
};
class TNNTPTabPage final : public TBrowserTabPage {
 public:
  explicit TNNTPTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 3) {}
  // A check found aCount new items for the job: the panel shows them.
  void UpdatePanelNNTP(int aJobID, int aCount);
};
class TFeedTabPage final : public TBrowserTabPage {
 public:
  explicit TFeedTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 4) {}
  // A check found aCount new items for the job: the panel shows them.
  void UpdatePanelFeed(int aJobID, int aCount);
};
class TWhoisTabPage final : public TBrowserTabPage {
 public:
  explicit TWhoisTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 5) {}
};
class TDNSTabPage final : public TBrowserTabPage {
 public:
  explicit TDNSTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 6) {}
};
class TTelnetTabPage final : public TBrowserTabPage {
 public:
  explicit TTelnetTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 7) {}
};
class TChatTabPage final : public TBrowserTabPage {
 public:
  explicit TChatTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 8) {}
};
class TNNTPMsgEditorTabPage final : public TBrowserTabPage {
 public:
  explicit TNNTPMsgEditorTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 9) {}
};
class TEmailMsgEditorTabPage final : public TBrowserTabPage {
 public:
  explicit TEmailMsgEditorTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 10) {}
};
class TMessageViewerTabPage final : public TBrowserTabPage {
 public:
  explicit TMessageViewerTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 11) {}
};
class TImageViewerTabPage final : public TBrowserTabPage {
 public:
  explicit TImageViewerTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 12) {}
};
class TVCardViewerTabPage final : public TBrowserTabPage {
 public:
  explicit TVCardViewerTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 13) {}
};
class TTextAttTabPage final : public TBrowserTabPage {
 public:
  explicit TTextAttTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 14) {}
};
class TMediaPlayerTabPage final : public TBrowserTabPage {
 public:
  explicit TMediaPlayerTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 15) {}
};
class TFTPTabPage final : public TBrowserTabPage {
 public:
  explicit TFTPTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 16) {}
};
class TSelectorTabPage final : public TBrowserTabPage {
 public:
  explicit TSelectorTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 17) {}
};
class TChatServerTabPage final : public TBrowserTabPage {
 public:
  explicit TChatServerTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 18) {}
};
class TChatChannelTabPage final : public TBrowserTabPage {
 public:
  explicit TChatChannelTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 19) {}
};
class TChatPrivChannelTabPage final : public TBrowserTabPage {
 public:
  explicit TChatPrivChannelTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 20) {}
};
class TTextTabPage final : public TBrowserTabPage {
 public:
  explicit TTextTabPage(TComponent* AOwner) : TBrowserTabPage(AOwner, 21) {}
};
class THTTPIETabPage final : public TWebTabPage {
 public:
  explicit THTTPIETabPage(TComponent* AOwner) : TWebTabPage(AOwner, 22) {}
};
class THTTPCEFTabPage final : public TWebTabPage {
 public:
  explicit THTTPCEFTabPage(TComponent* AOwner) : TWebTabPage(AOwner, 24) {}
};
class THTTPWV2TabPage final : public TWebTabPage {
 public:
  explicit THTTPWV2TabPage(TComponent* AOwner) : TWebTabPage(AOwner, 26) {}
};

// A new page of the class of that page type for the main window's body (types
// 1 to 11, 14 to 17 and 21 to 27, private web types in private mode); nullptr
// for any other type.
TBrowserTabPage* CreateMainHostPage(int aPageType, TComponent& aOwner);
