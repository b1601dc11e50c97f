/*
 * Notes each engine operation in Calls and then goes one of two ways. Operations such as the speed
 * dial, the docked bookmark explorer and the button bar go on to TWebPanel, while those that would
 * need a browser, such as loading, refreshing and zooming, end here with a fixed or preset answer.
 * As the line is added before the base runs, a recorded operation that the base calls in turn
 * stands after its caller.
 */
#include "support/web/RecordingWebPanel.h"

namespace {
QString Flag(bool aValue) { return aValue ? QStringLiteral("1") : QStringLiteral("0"); }
}  // namespace

TRecordingWebPanel::~TRecordingWebPanel() = default;

QStringList TRecordingWebPanel::TakeCalls() {
  QStringList Taken;
  // Swapping with an empty list hands over the lines and clears Calls in one step, so a second
  // call in a row returns nothing.
  Taken.swap(Calls);
  return Taken;
}

bool TRecordingWebPanel::OpenURI(const QString& aURI, bool aSameTab) {
  // Both values go in with one arg call, so a percent sign in the address is not taken for a
  // marker. "x%2Fy" with true gives "OpenURI x%2Fy 1"; two chained calls would put the flag inside
  // the address.
  Calls << QStringLiteral("OpenURI %1 %2").arg(aURI, Flag(aSameTab));
  // The test's preset answer, whatever the address; nothing is loaded and the base is not asked.
  return OpenURIAnswer;
}

void TRecordingWebPanel::ShowSpeedDial() {
  Calls << QStringLiteral("ShowSpeedDial");
  TWebPanel::ShowSpeedDial();
}

void TRecordingWebPanel::HideSpeedDial() {
  Calls << QStringLiteral("HideSpeedDial");
  TWebPanel::HideSpeedDial();
}

void TRecordingWebPanel::ShowDockedBookmarkExplorer() {
  Calls << QStringLiteral("ShowDockedBookmarkExplorer");
  TWebPanel::ShowDockedBookmarkExplorer();
}

void TRecordingWebPanel::HideDockedBookmarkExplorer() {
  Calls << QStringLiteral("HideDockedBookmarkExplorer");
  TWebPanel::HideDockedBookmarkExplorer();
}

void TRecordingWebPanel::UpdateFullScreenLayout() {
  Calls << QStringLiteral("UpdateFullScreenLayout");
  TWebPanel::UpdateFullScreenLayout();
}

void TRecordingWebPanel::ButtonBarAddBookmark(TObject* Sender) {
  Calls << QStringLiteral("ButtonBarAddBookmark");
  TWebPanel::ButtonBarAddBookmark(Sender);
}

void TRecordingWebPanel::ButtonBarStop(TObject* Sender) {
  Calls << QStringLiteral("ButtonBarStop");
  TWebPanel::ButtonBarStop(Sender);
}

void TRecordingWebPanel::ButtonBarBack(TObject* Sender) {
  Calls << QStringLiteral("ButtonBarBack");
  TWebPanel::ButtonBarBack(Sender);
}

void TRecordingWebPanel::ButtonBarForward(TObject* Sender) {
  Calls << QStringLiteral("ButtonBarForward");
  TWebPanel::ButtonBarForward(Sender);
}

void TRecordingWebPanel::ButtonBarReload(TObject* Sender) {
  Calls << QStringLiteral("ButtonBarReload");
  TWebPanel::ButtonBarReload(Sender);
}

void TRecordingWebPanel::ButtonBarHome(TObject* Sender) {
  Calls << QStringLiteral("ButtonBarHome");
  TWebPanel::ButtonBarHome(Sender);
}

void TRecordingWebPanel::ButtonBarSearch(TObject* Sender) {
  Calls << QStringLiteral("ButtonBarSearch");
  TWebPanel::ButtonBarSearch(Sender);
}

void TRecordingWebPanel::ButtonBarPrint(TObject* Sender) {
  Calls << QStringLiteral("ButtonBarPrint");
  TWebPanel::ButtonBarPrint(Sender);
}

void TRecordingWebPanel::ButtonBarDownloads(TObject* Sender) {
  Calls << QStringLiteral("ButtonBarDownloads");
  TWebPanel::ButtonBarDownloads(Sender);
}

void TRecordingWebPanel::BookmarkExplorerItemClick(TObject* Sender, TShiftState aShift) {
  Calls << QStringLiteral("BookmarkExplorerItemClick");
  TWebPanel::BookmarkExplorerItemClick(Sender, aShift);
}

void TRecordingWebPanel::GetFeedInfo(int aIndex, QString& aURI, QString& aTitle) {
  // The base answers first, and a feed set by the test then replaces its answer. With two entries
  // in Feeds, indexes 0 and 1 come from the list, while -1 and 2 keep what the base gave. The call
  // is not recorded.
  TWebPanel::GetFeedInfo(aIndex, aURI, aTitle);
  if (aIndex < 0 || aIndex >= Feeds.size()) return;
  aURI = Feeds[aIndex].first;
  aTitle = Feeds[aIndex].second;
}

bool TRecordingWebPanel::UpdateSpeedDialItem(int aPosition) {
  Calls << QStringLiteral("UpdateSpeedDialItem %1").arg(aPosition);
  // The result is the base's own, unlike the operations below that answer true by themselves.
  return TWebPanel::UpdateSpeedDialItem(aPosition);
}

bool TRecordingWebPanel::LoadFromFile(const QString& aFileName) {
  // The file is not opened, so a name that does not exist is answered with true as well.
  Calls << QStringLiteral("LoadFromFile ") + aFileName;
  return true;
}

bool TRecordingWebPanel::SwitchDevTools() {
  Calls << QStringLiteral("SwitchDevTools");
  return true;
}

void TRecordingWebPanel::PendingTaskNewTab(const QString& aURL) {
  Calls << QStringLiteral("PendingTaskNewTab ") + aURL;
  // Only keeps the address in the base's field and opens no tab; a second call before it is read
  // replaces the first.
  FPendingNewTabURL = aURL;
}

void TRecordingWebPanel::BrowserRefresh(bool aIgnoreCache) {
  // Stops here without calling the base, whereas ButtonBarReload does pass on to it.
  Calls << QStringLiteral("BrowserRefresh ") + Flag(aIgnoreCache);
}

void TRecordingWebPanel::BrowserSearchNext() {
  Calls << QStringLiteral("BrowserSearchNext");
  TWebPanel::BrowserSearchNext();
}

void TRecordingWebPanel::HideWebBrowser() {
  Calls << QStringLiteral("HideWebBrowser");
  // GetBrowserVisible reads this field, so the base sees the browser as hidden from here until
  // ShowWebBrowser.
  PageShown = false;
}

void TRecordingWebPanel::ShowWebBrowser() {
  Calls << QStringLiteral("ShowWebBrowser");
  PageShown = true;
}

bool TRecordingWebPanel::IncZoomStep() {
  // No zoom level is kept: the three zoom calls report success however often they are made.
  Calls << QStringLiteral("IncZoomStep");
  return true;
}

bool TRecordingWebPanel::DecZoomStep() {
  Calls << QStringLiteral("DecZoomStep");
  return true;
}

bool TRecordingWebPanel::ResetZoomStep() {
  Calls << QStringLiteral("ResetZoomStep");
  return true;
}
