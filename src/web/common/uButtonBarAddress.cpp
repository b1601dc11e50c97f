// The navigation bar's address box: typed text made into an address and
// opened, the completion over the web bookmarks, the global and the tab's
// history lists, the click-to-select rule and links dropped on the bar.
#include <QFileInfo>
#include <QMimeData>
#include <algorithm>
#include <exception>

#include "bookmarks/uBookmark.h"
#include "foundation/uDateTime.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uDisplayedURI.h"
#include "foundation/uFastList.h"
#include "foundation/uMutexWrapper.h"
#include "foundation/uURI.h"
#include "html/document/uImageResourceElement.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ListControls.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uNamedMutexGuard.h"
#include "service/manager/uWebNavigationCalls.h"
#include "service/settings/uDMSettings.h"
#include "platform/vcl/Menus.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uLinkDropTarget.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uURIEditEx.h"
#include "ui/uDroppedLinks.h"
#include "web/common/uButtonBar.h"
#include "web/common/uWebCommonLog.h"

namespace {

// The limit is inclusive: a click 149 ms after the box gains focus still selects all its text, one
// after 150 ms does not.
constexpr quint32 kSelectAllClickMs = 149;
// Counted after trimming, so " ab " has two characters and starts no search.
constexpr int kMinAutoCompleteChars = 3;
// The formats the bar takes: the three browsers' link formats and the URI
// lists of Linux desktops.
const TDroppedLinkRules kBarLinks{dlfMozURL | dlfURIList | dlfAnsiURL | dlfUnicodeURL, false};

}  // namespace

// The names carry the host's browser number, so the host has to be set first: without one the
// number is 0 and bars would share names. An exception is logged and goes no further; if the
// second mutex is the one that fails, the first is kept.
void TButtonBar::CreateMutexes() {
  const QString Prefix = QStringLiteral("Quillmere") + QString::number(WebBrowserID());
  try {
    ACDataMutex = std::make_unique<TMutexWrapper>(Prefix + QStringLiteral("_acda_mutex"));
    HistoryDataMutex = std::make_unique<TMutexWrapper>(Prefix + QStringLiteral("_hida_mutex"));
  } catch (const std::exception& E) {
    qCWarning(lcWebCommon) << "TButtonBar.CreateMutexes:" << E.what();
  }
}

// Needs the left panel and the downloads button to exist already, since both are read without a
// test. The box starts disabled.
void TButtonBar::CreateAddressEdit() {
  FURIEdt = TComponent::CreateOwned<TURIEditEx>(*this);
  FURIEdt->SetParent(FLeftBackPnl);
  const TSpeedButton* Last = DownloadsBtn();
  const int Left = Last->Left() + Last->Width() + Scaled(3);
  // The width leaves the same margin on the right. Unscaled, with a panel 500 wide and the last
  // button ending at 200, Left is 203 and the width is 500 - 3 - 203 = 294, so the box ends at
  // 497.
  FURIEdt->SetBounds(Left, Scaled(3), FLeftBackPnl->Width() - Scaled(3) - Left, Scaled(22));
  FURIEdt->SetTabOrder(0);
  FURIEdt->SetTabStop(false);
  FURIEdt->SetEnabled(false);
  WireAddressEdit();
  FURIEdt->AfterCreation();
  // Every channel of silver moved towards white: (237, 237, 237).
  const auto Lighter = [](int aChannel) { return std::min(255, aChannel - 7 * (aChannel / 10) + 178); };
  // The division is a whole-number one: 192 / 10 gives 19, 192 - 7 * 19 is 59, and 59 + 178 is
  // 237.
  const int Grey = Lighter(192);
  // The three channels are equal, so their order in the colour value does not matter: 237 gives
  // $EDEDED.
  FURIEdt->SetBtnBkgColor(static_cast<TColor>(Grey | Grey << 8 | Grey << 16));
  TDMSettings* S = Settings();
  const bool Themed = S != nullptr && !S->DefaultStyle() && AreStylesEnabled();
  FURIEdt->SetArrowColor(Themed ? TCustomUxTheme::GetEditTextColor() : clBlack);
  // SetShowHat may have run before the box existed and then only stored the flag. This call passes
  // it on to the box and sets the hint text.
  SetShowHat(FShowHat);
}

// The bar's own events are tested when they fire, not here, so the panel may assign them after the
// box is wired.
void TButtonBar::WireAddressEdit() {
  FURIEdt->OnEditChange = [this](TObject*) { URIEdtChange(); };
  FURIEdt->OnEditKeyDown = [this](TObject*, int& aKey, TShiftState aShift) { URIEdtKeyDown(aKey, aShift); };
  FURIEdt->OnEditKeyPress = [](TObject*, QChar& aKey) {
    // Enter and Escape are swallowed as characters because they are handled as keys: Escape in
    // URIEdtKeyDown, Enter in URIEdtKeyUp.
    if (aKey == QChar(13) || aKey == QChar(27)) aKey = QChar(0);
  };
  FURIEdt->OnEditKeyUp = [this](TObject*, int& aKey, TShiftState aShift) { URIEdtKeyUp(aKey, aShift); };
  // The time noted here lets URIEdtClick tell the click that brought the focus from a later one.
  FURIEdt->OnEditEnter = [this](TObject*) {
    FURIEdtHasFocus = true;
    FLastURIEdtEnter = FTickSource();
  };
  FURIEdt->OnEditExit = [this](TObject*) {
    // The lists are not hidden here; leaving the box only starts the host's list timer.
    SetListBoxTimerEnabled(true);
    FURIEdtHasFocus = false;
  };
  FURIEdt->OnEditClick = [this](TObject*) { URIEdtClick(); };
  FURIEdt->OnFavIconClick = [this](TObject* Sender) {
    if (OnServerInfo) OnServerInfo(Sender);
  };
  FURIEdt->OnStarClick = [this](TObject*) {
    if (OnAddBookmark) OnAddBookmark(this);
  };
  FURIEdt->OnHatClick = [this](TObject*) {
    if (OnHatClick) OnHatClick(this);
  };
  FURIEdt->OnArrowClick = [this](TObject*) { ShowGlobalHistoryList(); };
  FURIEdt->OnFeedClick = [this](TObject*) { FeedClick(); };
  FURIEdt->OnTorClick = [this](TObject*, int aX, int aY) {
    if (FTorPopup != nullptr) FTorPopup->Popup(aX, aY);
  };
}

QString TButtonBar::URI() const { return FURIEdt != nullptr ? FURIEdt->Text() : QString(); }

void TButtonBar::SetURI(const QString& aValue) {
  if (FURIEdt != nullptr) FURIEdt->SetText(aValue);
}

// Parsed from the box's present text on each call, so it follows what is being typed and not only
// the page that is loaded.
QString TButtonBar::Host() const {
  const QString Text = URI();
  if (Text.isEmpty()) return {};
  TURI Parsed;
  Parsed.SetURI(Text);
  return Parsed.Host();
}

QString TButtonBar::FixURI(const QString& aURI, int aDefaultScheme, bool aAddCom) const {
  TURI Fixed;
  if (!aURI.isEmpty() && QFileInfo::exists(aURI)) {
    Fixed.SetFilePath(aURI);
  } else if (aURI.left(7).toLower() == QLatin1String("file://")) {
    Fixed.SetFilePath(aURI.mid(7));
  } else {
    Fixed.SetURI(aURI);
    Fixed.Fix(aDefaultScheme, aAddCom);
  }
  // Only the host is decoded for the user: decoding the path and query too
  // would change what "%26", "%23" or "%2F" mean to the server.
  return Fixed.DecodedURI();
}

void TButtonBar::OpenTypedURI(bool aAddCom) {
  // Done before the text is tested, so that Enter in an empty box still closes the open panels.
  HideAllPanels();
  const QString Text = URI().trimmed();
  if (Text.isEmpty()) return;
  // The typed address is opened as typed; the box shows it as every loaded
  // address is shown (no user information, look-alike hosts in "xn--" form).
  const QString Address = FixURI(Text, kSchemeHttp, aAddCom);
  SetURI(DisplayedAddress(Address));
  if (OnGo) OnGo(this, Address);
}

void TButtonBar::GoToURI() { OpenTypedURI(false); }

void TButtonBar::SetFocusedComponent() {
  if (FURIEdt != nullptr) FURIEdt->SetFocusedComponent();
}

void TButtonBar::ClickAddressEdit() {
  if (FURIEdt != nullptr) FURIEdt->EmulatedClick();
}

void TButtonBar::SelectAllAddressEditText() {
  if (FURIEdt != nullptr) FURIEdt->SelectAll();
}

// The click that brings the focus selects the whole text, and later clicks leave the selection
// alone. With the focus gained at tick 1000, a click at 1100 selects and sets the stamp to 0, so a
// second click at 1120 returns at once. If the focus came by keyboard at 1000, a click at 1200 is
// too late and returns. The unsigned difference survives the counter's wrap: from 4294967290 to 10
// is 16 ms.
void TButtonBar::URIEdtClick() {
  const quint32 Now = FTickSource();
  if (FURIEdtHasFocus && (FLastURIEdtEnter == 0 || Now - FLastURIEdtEnter > kSelectAllClickMs)) return;
  FURIEdtHasFocus = true;
  FLastURIEdtEnter = 0;
  SelectAllAddressEditText();
}

// The focus stays in the box while Up and Down move the selection in the completion list. With the
// list closed these two keys are left to the box; Escape is taken in both cases.
void TButtonBar::URIEdtKeyDown(int& aKey, TShiftState) {
  TListBoxEx* List = FHost != nullptr ? FHost->AutoCompleteLbx() : nullptr;
  const bool Open = List != nullptr && AutoCompleteVisible();
  switch (aKey) {
    case win::VK_ESCAPE:
      if (FHost != nullptr) FHost->HideAutoComplete(true);
      RefreshEdit();
      aKey = 0;
      break;
    case win::VK_UP:
      if (!Open) break;
      // The selection stops at the ends instead of wrapping, and the key is consumed there too, so
      // the caret does not move.
      if (List->ItemIndex() > 0) List->SetItemIndex(List->ItemIndex() - 1);
      aKey = 0;
      break;
    case win::VK_DOWN:
      if (!Open) break;
      if (List->ItemIndex() < List->Count() - 1) List->SetItemIndex(List->ItemIndex() + 1);
      aKey = 0;
      break;
    default: break;
  }
}

void TButtonBar::URIEdtKeyUp(int& aKey, TShiftState aShift) {
  if (aKey != win::VK_RETURN) return;
  bool AddCom;
  TListBoxEx* List = FHost != nullptr ? FHost->AutoCompleteLbx() : nullptr;
  if (List != nullptr && AutoCompleteVisible()) {
    // Row 0 is the typed text itself, rows 1 .. n the results.
    QString Address;
    // The chosen address goes through the box because OpenTypedURI reads it from there. Row 3 is
    // result 2; on row 0, or if the result can't be read, the typed text is opened.
    if (List->ItemIndex() > 0 && GetAutoCompleteArrayItem(List->ItemIndex() - 1, Address)) SetURI(Address);
    // Ctrl has no effect while the list is open.
    AddCom = false;
  } else {
    AddCom = aShift.testFlag(ssCtrl);
  }
  OpenTypedURI(AddCom);
  aKey = 0;
}

// Only starts the search. The answer comes back later to the bar's window, whose handle is passed
// along, and is taken up by AutoCompleteDone.
void TButtonBar::URIEdtChange() {
  if (FURIEdt == nullptr || FHost == nullptr) return;
  const QString Text = URI().trimmed();
  if (!FURIEdt->Visible() || !FURIEdt->Enabled() || Text.length() < kMinAutoCompleteChars) {
    FHost->HideAutoComplete(true);
    return;
  }
  if (!FNavigationCalls) return;
  TNamedMutexGuard Guard(ACDataMutex.get());
  if (!Guard.Owned()) return;
  // Each search gets a new number under the mutex, so late answers can be told apart: if "exa" was
  // search 5 and "exam" is search 6, a successful answer to 5 is dropped.
  ++FACData.SearchID;
  FACData.SearchStr = Text;
  if (!FNavigationCalls->Bookmark_SearchAutoComplete(Handle(), FACData))
    qCDebug(lcWebCommon) << "no bookmark search for the address box";
}

void TButtonBar::AutoCompleteDone(bool aSucceeded, int aSearchID) {
  if (FHost == nullptr) return;
  // A failed answer closes the list whatever its id: the thread fails a search
  // that a newer one overtook, and the newer answer opens the list again.
  if (!aSucceeded) {
    FHost->HideAutoComplete(true);
    return;
  }
  if (!FNavigationCalls || FURIEdt == nullptr) return;
  TNamedMutexGuard Guard(ACDataMutex.get());
  if (!Guard.Owned() || aSearchID != FACData.SearchID) return;
  TListBoxEx* List = FHost->AutoCompleteLbx();
  bool Copied = false;
  if (List != nullptr) {
    if (!FACResults) FACResults = std::make_unique<TFastList<TBookmark>>();
    // The record only borrows the list, which the bar owns and uses again for later searches; it
    // must live as long as the record points to it.
    FACData.SearchRslt = FACResults.get();
    Copied = FNavigationCalls->Bookmark_CopyToACData(FACData);
  }
  // Copied can be true only if List and FACResults both exist, so neither is tested again.
  if (Copied && FACResults->Count() > 0) {
    // One row more than the results, for the typed text in row 0: four results make five rows.
    List->SetCount(FACResults->Count() + 1);
    FHost->ShowAutoComplete(AddressListRect());
  } else {
    FHost->HideAutoComplete(true);
  }
}

// A rectangle without height along the box's lower edge, in the coordinates of the box's parent
// panel. A box at 203, 3 of size 294 by 22 gives left 203, right 496, and 24 for both top and
// bottom.
TRect TButtonBar::AddressListRect() const {
  if (FURIEdt == nullptr) return {};
  const int Left = FURIEdt->Left();
  const int Bottom = FURIEdt->Top() + FURIEdt->Height() - 1;
  return TRect{Left, Bottom, Left + FURIEdt->Width() - 1, Bottom};
}

// aIndex counts results, not list rows, so it is the row less one. The outputs are cleared first
// and stay empty on failure. True with an empty aResource means that the bookmark has no icon or
// that its icon could not be read; otherwise the caller owns the image.
bool TButtonBar::GetAutoCompleteArrayItem(int aIndex, QString& aName, QString& aURI,
                                          std::unique_ptr<TImageResourceElement>& aResource) {
  aName.clear();
  aURI.clear();
  aResource.reset();
  TDMSettings* S = Settings();
  if (S == nullptr) return false;
  TNamedMutexGuard Guard(ACDataMutex.get());
  if (!Guard.Owned() || !FACResults || aIndex < 0 || aIndex >= FACResults->Count()) return false;
  const TBookmark* Bookmark = (*FACResults)[aIndex];
  aName = Bookmark->Name();
  aURI = Bookmark->URI();
  if (!Bookmark->HasFavIcon()) return true;
  auto Element = std::make_unique<TImageResourceElement>(0, S->UseGDIPlus());
  if (Element->CopyFromBuffer(Bookmark->FavIcon()) && Element->ProcessElementFavIcon()) aResource = std::move(Element);
  return true;
}

// Needs no settings and decodes no icon, which is enough for opening the chosen row.
bool TButtonBar::GetAutoCompleteArrayItem(int aIndex, QString& aURI) {
  aURI.clear();
  TNamedMutexGuard Guard(ACDataMutex.get());
  if (!Guard.Owned() || !FACResults || aIndex < 0 || aIndex >= FACResults->Count()) return false;
  aURI = (*FACResults)[aIndex]->URI();
  return true;
}

// Compares whole addresses exactly and searches from the end, so the last of several equal ones is
// found. The answer is a result index; its list row is one higher.
int TButtonBar::FindAutoCompleteArrayItem(const QString& aFindString) {
  TNamedMutexGuard Guard(ACDataMutex.get());
  if (!Guard.Owned() || !FACResults) return -1;
  for (int I = FACResults->Count() - 1; I >= 0; --I)
    if ((*FACResults)[I]->URI() == aFindString) return I;
  return -1;
}

namespace {

// The three lists run in parallel, and the index must fit all of them before one is read. The
// caller holds HistoryDataMutex.
bool HistoryRow(const THistoryData* aData, int aIndex, QString& aURI, QString& aTitle, QString& aDate) {
  aURI.clear();
  aTitle.clear();
  aDate.clear();
  if (aData == nullptr || aIndex < 0 || aIndex >= aData->URISL.size() || aIndex >= aData->TitleSL.size() ||
      aIndex >= aData->DateSL.size())
    return false;
  aURI = aData->URISL[aIndex];
  aTitle = aData->TitleSL[aIndex];
  aDate = aData->DateSL[aIndex];
  return true;
}

// Finds the highest matching index: for A, B, A it is 2. As the tab's history is kept newest
// first, that is the oldest visit there. The caller holds HistoryDataMutex.
int FindHistoryRow(const THistoryData* aData, const QString& aFindString) {
  return aData != nullptr ? static_cast<int>(aData->URISL.lastIndexOf(aFindString)) : -1;
}

}  // namespace

// If the mutex is not obtained HistoryRow is never called, and the outputs keep their old values
// instead of being cleared.
bool TButtonBar::GetGlobalHistoryArrayItem(int aIndex, QString& aURI, QString& aTitle, QString& aDate) {
  TNamedMutexGuard Guard(HistoryDataMutex.get());
  return Guard.Owned() && HistoryRow(FGlobalHistoryData.get(), aIndex, aURI, aTitle, aDate);
}

bool TButtonBar::GetLocalHistoryArrayItem(int aIndex, QString& aURI, QString& aTitle, QString& aDate) {
  TNamedMutexGuard Guard(HistoryDataMutex.get());
  return Guard.Owned() && HistoryRow(FLocalHistoryData.get(), aIndex, aURI, aTitle, aDate);
}

// -1 means either that the address is not listed or that the mutex was not obtained.
int TButtonBar::FindGlobalHistoryArrayItem(const QString& aFindString) {
  TNamedMutexGuard Guard(HistoryDataMutex.get());
  return Guard.Owned() ? FindHistoryRow(FGlobalHistoryData.get(), aFindString) : -1;
}

int TButtonBar::FindLocalHistoryArrayItem(const QString& aFindString) {
  TNamedMutexGuard Guard(HistoryDataMutex.get());
  return Guard.Owned() ? FindHistoryRow(FLocalHistoryData.get(), aFindString) : -1;
}

// Newest entries go first. False means that nothing was stored: the mutex was not obtained, the
// address is empty or there is no record yet.
bool TButtonBar::AddLocalHistoryItem(const QString& aURI, const QString& aTitle, double aDateTime) {
  TNamedMutexGuard Guard(HistoryDataMutex.get());
  if (!Guard.Owned() || aURI.isEmpty() || !FLocalHistoryData) return false;
  FLocalHistoryData->URISL.prepend(aURI);
  FLocalHistoryData->TitleSL.prepend(aTitle);
  // A time of 0 stores an empty date instead of skipping it, because the three lists must keep the
  // same length.
  FLocalHistoryData->DateSL.prepend(aDateTime != 0 ? DateTimeToLocalStr(aDateTime) : QString());
  return true;
}

// Empties the record but keeps it, since AddLocalHistoryItem refuses to work without one.
void TButtonBar::ClearLocalHistory() {
  TNamedMutexGuard Guard(HistoryDataMutex.get());
  if (!Guard.Owned() || !FLocalHistoryData) return;
  FLocalHistoryData->URISL.clear();
  FLocalHistoryData->TitleSL.clear();
  FLocalHistoryData->DateSL.clear();
}

int TButtonBar::LocalHistoryCount() {
  TNamedMutexGuard Guard(HistoryDataMutex.get());
  return Guard.Owned() && FLocalHistoryData ? static_cast<int>(FLocalHistoryData->URISL.size()) : 0;
}

// Acts as a click on the back-history button when the user could click it, and otherwise falls
// back to the global history list.
void TButtonBar::ClickNavHistoryBtn() {
  TSpeedButton* B = BackHistBtn();
  if (B != nullptr && B->Visible() && B->Enabled()) {
    ButtonClick(TBarButton::BackHist, B);
  } else {
    ShowGlobalHistoryList();
  }
}

// Works as a switch: an open list is closed. Otherwise the rows are only requested here, and
// GlobalHistoryDone shows them when the answer arrives.
void TButtonBar::ShowGlobalHistoryList() {
  if (FHost != nullptr && GlobalHistoryVisible()) {
    FHost->HideGlobalHistory(true);
    return;
  }
  if (FNavigationCalls && !FNavigationCalls->History_SelectAllHistory(Handle()))
    qCDebug(lcWebCommon) << "no history thread for the address box";
}

void TButtonBar::GlobalHistoryDone(bool aSucceeded) {
  if (!FNavigationCalls || FHost == nullptr) return;
  TNamedMutexGuard Guard(HistoryDataMutex.get());
  if (!Guard.Owned()) return;
  TListBoxEx* List = FHost->GlobalHistoryLbx();
  bool Copied = false;
  if (List != nullptr && aSucceeded) {
    // Read into a new record, so that a failed copy leaves the earlier rows as they were.
    auto Rows = std::make_unique<THistoryData>();
    Copied = FNavigationCalls->History_CopyToData(*Rows);
    if (Copied) FGlobalHistoryData = std::move(Rows);
  }
  if (Copied) {
    // Unlike the completion list, this one is not tested for being empty before it is shown.
    List->SetCount(static_cast<int>(FGlobalHistoryData->URISL.size()));
    FHost->ShowGlobalHistory(AddressListRect());
  } else {
    FHost->HideGlobalHistory(true);
  }
}

// The tab's rows are already in memory, so no database thread is asked and the list opens at once.
void TButtonBar::ShowLocalHistoryList() {
  if (BackBtn() == nullptr || BackHistBtn() == nullptr || FURIEdt == nullptr || FHost == nullptr) return;
  TListBoxEx* List = FHost->LocalHistoryLbx();
  if (List == nullptr) return;
  List->SetCount(LocalHistoryCount());
  // The place is put together from three controls: the left edge of the back button, the lower
  // edge of the history button and the width of the address box.
  const int Left = BackBtn()->Left();
  const int Bottom = BackHistBtn()->Top() + BackHistBtn()->Height() - 1;
  FHost->ShowLocalHistory(TRect{Left, Bottom, Left + FURIEdt->Width() - 1, Bottom});
}

// The flag is kept even without a box, for CreateAddressEdit to apply later. The hint is built
// anew on each call, so turning the mode off also drops the private-mode part.
void TButtonBar::SetShowHat(bool aValue) {
  FShowHat = aValue;
  if (FURIEdt == nullptr) return;
  FURIEdt->SetShowHat(aValue);
  QString Hint = Tr(kSlotWebsiteAddress);
  if (aValue) Hint += QStringLiteral(" - ") + Tr(kSlotPrivateMode);
  FURIEdt->SetBkgText(Hint);
  FURIEdt->Invalidate();
}

bool TButtonBar::ShowFavIcon() const { return FURIEdt != nullptr && FURIEdt->ShowFavIcon(); }
// Without the box the value is lost, unlike that of SetShowHat; the same holds for the star and
// arrow setters below.
void TButtonBar::SetShowFavIcon(bool aValue) {
  if (FURIEdt != nullptr) FURIEdt->SetShowFavIcon(aValue);
}
bool TButtonBar::ShowStar() const { return FURIEdt != nullptr && FURIEdt->ShowStar(); }
void TButtonBar::SetShowStar(bool aValue) {
  if (FURIEdt != nullptr) FURIEdt->SetShowStar(aValue);
}
bool TButtonBar::StarIsOn() const { return FURIEdt != nullptr && FURIEdt->StarIsOn(); }
void TButtonBar::SetStarIsOn(bool aValue) {
  if (FURIEdt != nullptr) FURIEdt->SetStarIsOn(aValue);
}
bool TButtonBar::ShowArrow() const { return FURIEdt != nullptr && FURIEdt->ShowArrow(); }
void TButtonBar::SetShowArrow(bool aValue) {
  if (FURIEdt != nullptr) FURIEdt->SetShowArrow(aValue);
}

// Does nothing until the bar has a widget, and nothing more once a target exists, so it can be
// called repeatedly. The callbacks hold the bar's pointer, and the bar owns the target.
void TButtonBar::InitializeDragAndDrop() {
  if (Widget() == nullptr || FDropTarget) return;
  FDropTarget = std::make_unique<TLinkDropTarget>(
      *this, [this](const QMimeData* aData) { return DragEnter(aData); },
      [this](const QMimeData* aData) { return Drop(aData); });
  FDragDropInitialized = true;
}

// Clearing the flag also makes DragEnter, and through it Drop, refuse all data until
// InitializeDragAndDrop has run again.
void TButtonBar::FinalizeDragAndDrop() {
  FDropTarget.reset();
  FDragDropInitialized = false;
}

bool TButtonBar::DragEnter(const QMimeData* aData) {
  FCanDrop = FDragDropInitialized && OffersDroppedLink(aData, kBarLinks.Formats);
  return FCanDrop;
}

// The data is checked afresh instead of relying on an earlier DragEnter. Until a link has been
// read the box is left untouched; after that the link takes the same way as typed text, so FixURI
// applies to it too.
bool TButtonBar::Drop(const QMimeData* aData) {
  TDroppedLink Link;
  if (!DragEnter(aData) || FURIEdt == nullptr || !ReadDroppedLink(aData, kBarLinks, Link)) return false;
  SetURI(Link.URL);
  OpenTypedURI(false);
  return true;
}
