/*
 * Swaps a recording panel in for the program's WebView2 panel and keeps what the tests ask about
 * afterwards. Install registers a factory for both WebView2 page types, and the panels it builds
 * note calls in their overrides, several of which then pass the call on to the base class. Mutex
 * names, the refusal switch and the refused caption are static, so they are shared by all panels
 * and outlive them; the call notes belong to one panel. Uninstall restores the normal factory and
 * resets both switches, but leaves the names readable.
 */
#include "web/webview2/RecordingWV2Panel.h"

#include <functional>

#include "platform/win/LastError.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageTypes.h"
#include "web/webview2/uHTTPWV2PanelFactory.h"

namespace {

QStringList& Names() {
  static QStringList Made;
  return Made;
}
bool& Refuse() {
  static bool Value = false;
  return Value;
}
QString& RefusedMenuLabel() {
  static QString Label;
  return Label;
}

// A mutex whose every wait fails as a wait on a broken handle does.
class TRefusingMutex final : public TMutexWrapper {
 public:
  using TMutexWrapper::TMutexWrapper;
  void Acquire() override { throw win::EOSError(6); }
};

// A mutex that tells, as it goes, what it finds.
class TWatchedMutex final : public TMutexWrapper {
 public:
  TWatchedMutex(const QString& aName, std::function<void()> aOnFree)
      : TMutexWrapper(aName), FOnFree(std::move(aOnFree)) {}
  // Runs before the base destructor, so the report is made while the mutex itself still exists.
  ~TWatchedMutex() override { FOnFree(); }

 private:
  std::function<void()> FOnFree;
};

}  // namespace

void TRecordingWV2Panel::Install() {
  Names().clear();
  for (const int Type : {kPageTypeWebView2Web, kPageTypeWebView2WebPrivate})
    RegisterTabPanelFactory(Type, [](TBrowserTabPage& aPage) -> TTabContentsPanel* {
      return TComponent::CreateOwned<TRecordingWV2Panel>(aPage);
    });
}

void TRecordingWV2Panel::Uninstall() {
  for (const int Type : {kPageTypeWebView2Web, kPageTypeWebView2WebPrivate})
    RegisterTabPanelFactory(Type, &CreateHTTPWV2Panel);
  // Both values are static and would otherwise carry over into the next test's panels.
  Refuse() = false;
  RefusedMenuLabel().clear();
}

QStringList TRecordingWV2Panel::MutexNames() { return Names(); }

void TRecordingWV2Panel::SetRefuseMutexes(bool aValue) { Refuse() = aValue; }

void TRecordingWV2Panel::SetRefusedMenuLabel(const QString& aLabel) { RefusedMenuLabel() = aLabel; }

void TRecordingWV2Panel::ShowConfigDialog(int aPage, int aTab) {
  Log << QStringLiteral("config %1 %2").arg(aPage).arg(aTab);
}

void TRecordingWV2Panel::PopupStatusMenu(TPopupMenuEx* aMenu, const TPoint& aScreenPoint) {
  MenusShown.emplace_back(aMenu, aScreenPoint);
}

bool TRecordingWV2Panel::CreateMenuItem(const QString& aLabel, webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND aKind,
                                        com::TComPtr<webview2::ICoreWebView2ContextMenuItem>& aItem) {
  // The isEmpty check matters: without it an entry with an empty caption would be refused whenever
  // no label is set.
  if (!RefusedMenuLabel().isEmpty() && aLabel == RefusedMenuLabel()) return false;
  return THTTPWV2Panel::CreateMenuItem(aLabel, aKind, aItem);
}

std::unique_ptr<TMutexWrapper> TRecordingWV2Panel::MakeMutex(const QString& aName) {
  // Noted before the refusal is looked at, so refusing mutexes appear in MutexNames too.
  Names() << aName;
  if (Refuse()) return std::make_unique<TRefusingMutex>(aName);
  return std::make_unique<TWatchedMutex>(aName, [this] {
    // Asks for the worker and the feed lists at the moment of freeing, so the log shows the order
    // of teardown.
    Record(QStringLiteral("mutex freed: worker %1, feeds %2")
               .arg(Thread() != nullptr ? QStringLiteral("alive") : QStringLiteral("gone"),
                    HasFeedLists() ? QStringLiteral("kept") : QStringLiteral("gone")));
  });
}

bool TRecordingWV2Panel::PostPendingTask() {
  ++Posts;
  // With RefusePosts set the base is not called, so nothing is posted, but the try has been
  // counted.
  return !RefusePosts.load() && THTTPWV2Panel::PostPendingTask();
}

void TRecordingWV2Panel::CheckParameters() { Log << QStringLiteral("CheckParameters"); }

void TRecordingWV2Panel::Record(const QString& aLine) {
  const std::lock_guard Guard(FLogLock);
  FThreadLog << aLine;
}

QStringList TRecordingWV2Panel::Logged() const {
  const std::lock_guard Guard(FLogLock);
  return FThreadLog;
}

bool TRecordingWV2Panel::SetFeedInfo(const QStringList& aTitles, const QStringList& aURIs, quint32 aDocID) {
  // Recorded before the base decides, so a call it rejects is logged as well.
  Record(QStringLiteral("SetFeedInfo %1").arg(aDocID));
  return THTTPWV2Panel::SetFeedInfo(aTitles, aURIs, aDocID);
}

bool TRecordingWV2Panel::SetFavIconInfo(const QString& aURI, quint32 aDocID) {
  Record(QStringLiteral("SetFavIconInfo %1 %2").arg(aURI).arg(aDocID));
  return THTTPWV2Panel::SetFavIconInfo(aURI, aDocID);
}

bool TRecordingWV2Panel::SetBigFavIconInfo(const QString& aURI, quint32 aDocID) {
  Record(QStringLiteral("SetBigFavIconInfo %1 %2").arg(aURI).arg(aDocID));
  return THTTPWV2Panel::SetBigFavIconInfo(aURI, aDocID);
}
