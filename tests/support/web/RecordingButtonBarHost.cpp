/*
 * Plays the panel's side for the button bar with five list boxes and a set of shown flags, which
 * the bar's calls change and the header's getters read back. A call that shows or hides a list
 * sets its flag and then adds one line of text to Calls, which TakeCalls hands over and empties.
 * The flags alone say whether a list is shown, since the boxes themselves are made invisible and
 * nothing here changes that. OfferSuggestions acts for the panel and not for the bar, so it leaves
 * no line in Calls.
 */
#include "support/web/RecordingButtonBarHost.h"

#include "platform/vcl/Component.h"
#include "platform/vcl/Controls.h"
#include "ui/controls/uListBoxEx.h"

namespace {

TListBoxEx* MakeList(TComponent& aOwner, TWinControl* aParent) {
  auto* List = TComponent::CreateOwned<TListBoxEx>(aOwner);
  List->SetParent(aParent);
  // A virtual list box holds a row count and no strings, which is why the Hide calls can empty it
  // with SetCount(0).
  List->SetStyle(lbVirtual);
  List->SetVisible(false);
  return List;
}

QString RectText(const TRect& aRect) {
  // Writes the four edges, not a width and height: left 3, top 21, right 120 and bottom 21 give
  // "3,21,120,21".
  return QStringLiteral("%1,%2,%3,%4").arg(aRect.Left).arg(aRect.Top).arg(aRect.Right).arg(aRect.Bottom);
}

QString Flag(bool aValue) { return aValue ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

TRecordingButtonBarHost::TRecordingButtonBarHost(TComponent& aOwner, TWinControl* aParent, TButtonBarEngine aEngine)
    : Engine(aEngine),
      AutoComplete(MakeList(aOwner, aParent)),
      GlobalHistory(MakeList(aOwner, aParent)),
      LocalHistory(MakeList(aOwner, aParent)),
      FeedInfo(MakeList(aOwner, aParent)),
      Suggestions(MakeList(aOwner, aParent)) {}

void TRecordingButtonBarHost::SetMouseTimerEnabled(bool aValue) {
  MouseTimer = aValue;
  Calls << QStringLiteral("MouseTimerEnabled ") + Flag(aValue);
}

void TRecordingButtonBarHost::SetListBoxTimerEnabled(bool aValue) {
  ListBoxTimer = aValue;
  Calls << QStringLiteral("ListBoxTimerEnabled ") + Flag(aValue);
}

void TRecordingButtonBarHost::ShowAutoComplete(const TRect& aRect) {
  AutoCompleteShown = true;
  Calls << QStringLiteral("ShowAutoComplete ") + RectText(aRect);
}

void TRecordingButtonBarHost::HideAutoComplete(bool aClearItems) {
  AutoCompleteShown = false;
  // With false the row count survives the hiding, and the line reads "HideAutoComplete 0".
  if (aClearItems) AutoComplete->SetCount(0);
  Calls << QStringLiteral("HideAutoComplete ") + Flag(aClearItems);
}

void TRecordingButtonBarHost::ShowGlobalHistory(const TRect& aRect) {
  GlobalHistoryShown = true;
  Calls << QStringLiteral("ShowGlobalHistory ") + RectText(aRect);
}

void TRecordingButtonBarHost::HideGlobalHistory(bool aClearItems) {
  GlobalHistoryShown = false;
  if (aClearItems) GlobalHistory->SetCount(0);
  Calls << QStringLiteral("HideGlobalHistory ") + Flag(aClearItems);
}

void TRecordingButtonBarHost::ShowLocalHistory(const TRect& aRect) {
  // Has no Hide call of its own in this class; HideAllPanels is what resets the flag.
  LocalHistoryShown = true;
  Calls << QStringLiteral("ShowLocalHistory ") + RectText(aRect);
}

void TRecordingButtonBarHost::ShowFeedInfo(const TRect& aRect) {
  FeedInfoShown = true;
  Calls << QStringLiteral("ShowFeedInfo ") + RectText(aRect);
}

void TRecordingButtonBarHost::HideFeedInfo(bool aClearItems) {
  FeedInfoShown = false;
  if (aClearItems) FeedInfo->SetCount(0);
  Calls << QStringLiteral("HideFeedInfo ") + Flag(aClearItems);
}

void TRecordingButtonBarHost::HideSuggestions(bool aClearItems) {
  SuggestionsShown = false;
  // Clear and not SetCount, because OfferSuggestions turns this list into a standard one with real
  // strings.
  if (aClearItems) Suggestions->Clear();
  Calls << QStringLiteral("HideSuggestions ") + Flag(aClearItems);
}

void TRecordingButtonBarHost::HideAllPanels() {
  // Drops the five flags but keeps the rows of each list, and records a single line for them all.
  AutoCompleteShown = GlobalHistoryShown = LocalHistoryShown = FeedInfoShown = SuggestionsShown = false;
  Calls << QStringLiteral("HideAllPanels");
}

void TRecordingButtonBarHost::HideBookmarkExplorer() { Calls << QStringLiteral("HideBookmarkExplorer"); }

void TRecordingButtonBarHost::RequestUpdateButtonBar() { Calls << QStringLiteral("RequestUpdateButtonBar"); }

void TRecordingButtonBarHost::OfferSuggestions(const QStringList& aRows) {
  // The style has to change before the rows are set, as a virtual list box stores no strings.
  Suggestions->SetStyle(lbStandard);
  Suggestions->SetItems(aRows);
  // -1 leaves no row selected, so the bar starts with a list in which nothing is chosen yet.
  Suggestions->SetItemIndex(-1);
  SuggestionsShown = true;
}

QStringList TRecordingButtonBarHost::TakeCalls() {
  QStringList Taken = Calls;
  Calls.clear();
  return Taken;
}
