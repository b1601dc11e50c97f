#pragma once
// A WebView2 tab panel that records what the tests look for: the names of the
// mutexes it makes (and, when asked, makes ones that refuse every acquire), its
// command-line read, and every call of its worker-thread side. Install registers
// it as the panel of both WebView2 page types.
#include <QStringList>
#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "web/webview2/uHTTPWV2Panel.h"

class TRecordingWV2Panel final : public THTTPWV2Panel {
 public:
  using THTTPWV2Panel::THTTPWV2Panel;
  // Tears down while its own parts exist: the watched mutexes log into them.
  ~TRecordingWV2Panel() override { DestroyObjects(); }

  static void Install();
  // Back to the program's panel.
  static void Uninstall();
  // Every mutex name made since Install, oldest first.
  [[nodiscard]] static QStringList MutexNames();
  static void SetRefuseMutexes(bool aValue);
  // Context-menu entries with this caption cannot be made (empty: every one can).
  static void SetRefusedMenuLabel(const QString& aLabel);

  // The panel's teardown, for a test to look at the panel afterwards (the
  // destructor runs it again, finding nothing left).
  void Destroy() { DestroyObjects(); }

  void CheckParameters() override;
  // Recorded as "config <page> <tab>".
  void ShowConfigDialog(int aPage, int aTab) override;
  using THTTPWV2Panel::SetFeedInfo;
  bool SetFeedInfo(const QStringList& aTitles, const QStringList& aURIs, quint32 aDocID) override;
  bool SetFavIconInfo(const QString& aURI, quint32 aDocID) override;
  bool SetBigFavIconInfo(const QString& aURI, quint32 aDocID) override;
  // What was logged, the worker's calls from its own thread among them, and
  // what each mutex saw as it went.
  [[nodiscard]] QStringList Logged() const;

  QStringList Log;  // main thread's entries
  // Pending-task posts tried, and whether they fail as they do without a window.
  std::atomic<int> Posts{0};
  std::atomic<bool> RefusePosts{false};
  // The status menus opened, each with its screen point; none is shown.
  std::vector<std::pair<TPopupMenuEx*, TPoint>> MenusShown;

 protected:
  std::unique_ptr<TMutexWrapper> MakeMutex(const QString& aName) override;
  bool PostPendingTask() override;
  void PopupStatusMenu(TPopupMenuEx* aMenu, const TPoint& aScreenPoint) override;
  bool CreateMenuItem(const QString& aLabel, webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND aKind,
                      com::TComPtr<webview2::ICoreWebView2ContextMenuItem>& aItem) override;

 private:
  void Record(const QString& aLine);
  mutable std::mutex FLogLock;
  QStringList FThreadLog;  // under FLogLock
};
