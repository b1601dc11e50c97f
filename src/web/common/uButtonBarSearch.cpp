// The navigation bar's search box: Enter sends the query, the arrow keys move
// through the web panel's suggestion list, and the loupe opens the menu of the
// search engines.
#include "i18n/uTranslations.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uManagerSettings.h"
#include "service/settings/uDMSettings.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uSearchEditEx.h"
#include "ui/controls/uURIEditEx.h"
#include "web/common/uButtonBar.h"

// The box starts disabled and outside the tab order. Its handlers are wired before AfterCreation
// runs. SearchText and the setters below test FSearchEdt for null, so calling them before this
// method has run yields an empty text or does nothing.
void TButtonBar::CreateSearchEdit() {
  FSearchEdt = TComponent::CreateOwned<TSearchEditEx>(*this);
  FSearchEdt->SetParent(FRightBackPnl);
  FSearchEdt->SetAlign(alClient);
  FSearchEdt->SetTabOrder(0);
  FSearchEdt->SetTabStop(false);
  FSearchEdt->SetEnabled(false);
  WireSearchEdit();
  FSearchEdt->AfterCreation();
  FSearchEdt->SetBtnBkgColor(static_cast<TColor>(0xEDEDED));
  FSearchEdt->SetBkgText(Tr(kSlotSearch));
}

void TButtonBar::WireSearchEdit() {
  // OnSearchQueryChange is tested when the edit fires, not when it is wired, so the owner can
  // assign or clear its handler after the box has been made.
  FSearchEdt->OnEditChange = [this](TObject*) {
    if (OnSearchQueryChange) OnSearchQueryChange(this);
  };
  FSearchEdt->OnEditKeyPress = [this](TObject* Sender, QChar& aKey) { SearchEdtKeyPress(Sender, aKey); };
  FSearchEdt->OnEditKeyDown = [this](TObject*, int& aKey, TShiftState aShift) { SearchEdtKeyDown(aKey, aShift); };
  FSearchEdt->OnEditExit = [this](TObject*) { SetListBoxTimerEnabled(true); };
  // Moving between the boxes starts the address box's click rule afresh.
  FSearchEdt->OnEditEnter = [this](TObject*) { FURIEdtHasFocus = false; };
  FSearchEdt->OnEditMouseActivate = [this](TObject*) { FURIEdtHasFocus = false; };
  FSearchEdt->OnLoupeClick = [this](TObject*) { LoupeClick(); };
}

QString TButtonBar::SearchText() const { return FSearchEdt != nullptr ? FSearchEdt->Text() : QString(); }

void TButtonBar::SetSearchText(const QString& aValue) {
  if (FSearchEdt != nullptr) FSearchEdt->SetText(aValue);
}

void TButtonBar::SetSearchFocused() {
  if (FSearchEdt != nullptr) FSearchEdt->SetFocusedComponent();
}

void TButtonBar::ClickSearchEdit() {
  if (FSearchEdt != nullptr) FSearchEdt->EmulatedClick();
}

void TButtonBar::SelectAllSearchEditText() {
  if (FSearchEdt != nullptr) FSearchEdt->SelectAll();
}

// Enter works in a fixed order: a highlighted suggestion first replaces the typed text, then the
// text is read back, trimmed and sent, and finally the panels close.
void TButtonBar::SearchEdtKeyPress(TObject* Sender, QChar& aKey) {
  if (aKey == QChar(27)) {
    // SearchEdtKeyDown has already acted on Escape by the time its character arrives here, so the
    // character is just swallowed.
    aKey = QChar(0);
    return;
  }
  if (aKey != QChar(13)) return;
  TListBoxEx* List = FHost != nullptr ? FHost->SuggestionsLbx() : nullptr;
  // An ItemIndex of -1 means that no row is highlighted, and then the typed text stands as the
  // query.
  if (List != nullptr && SuggestionsVisible() && List->ItemIndex() >= 0)
    SetSearchText(List->ItemText(List->ItemIndex()));
  // Typing "  qt  " sends "qt". A box with nothing but blanks sends nothing, yet the key is still
  // consumed and the panels still close.
  const QString Query = SearchText().trimmed();
  if (!Query.isEmpty() && OnSearchQuery) OnSearchQuery(Sender, Query);
  aKey = QChar(0);
  HideAllPanels();
}

void TButtonBar::SearchEdtKeyDown(int& aKey, TShiftState) {
  if (aKey == win::VK_ESCAPE) {
    if (FHost != nullptr) FHost->HideSuggestions(true);
    if (FSearchEdt != nullptr) FSearchEdt->Invalidate();
    aKey = 0;
    return;
  }
  TListBoxEx* List = FHost != nullptr ? FHost->SuggestionsLbx() : nullptr;
  // With no visible list the arrow keys go on untouched, so they keep their normal work in the
  // edit.
  if (List == nullptr || !SuggestionsVisible()) return;
  switch (aKey) {
    case win::VK_UP:
      // Stops at row 0, so Up cannot take the highlight off the list again.
      if (List->ItemIndex() > 0) List->SetItemIndex(List->ItemIndex() - 1);
      aKey = 0;
      break;
    case win::VK_DOWN:
      // With five rows, -1 moves to 0 and 4 stays at 4. In an empty list the test is -1 < -1, so
      // the index does not change.
      if (List->ItemIndex() < List->Count() - 1) List->SetItemIndex(List->ItemIndex() + 1);
      aKey = 0;
      break;
    case win::VK_RIGHT:
      if (List->ItemIndex() >= 0 && FSearchEdt != nullptr) {
        // Unlike Enter, Right just copies the highlighted row into the box. The caret goes behind
        // the last character so that the user can go on typing.
        const QString Text = List->ItemText(List->ItemIndex());
        SetSearchText(Text);
        FSearchEdt->SetSelStart(static_cast<int>(Text.length()));
      }
      aKey = 0;
      break;
    default: break;
  }
}

void TButtonBar::CreateSearchMenu() {
  FSearchPop = TComponent::CreateOwned<TPopupMenu>(*this);
  FSearchPop->SetMenuAnimation(maNone);
  // One number ties everything together: it picks the caption, becomes the item's tag and is the
  // index in FSearchItems. The tag is also what gets stored as the chosen engine.
  for (int Engine = 0; Engine < kSearchEngineCount; ++Engine) {
    auto Made = TComponent::Create<TMenuItemEx>();
    TMenuItem* Item = FSearchPop->Items().Add(std::move(Made));
    Item->SetCaption(QString::fromLatin1(kSearchEngineCaptions[Engine]));
    Item->SetTag(Engine);
    // A click stores the engine number but moves no check mark. SearchMenuPopup sets the marks the
    // next time the menu opens.
    Item->OnClick = [this](TObject* Sender) {
      TDMSettings* S = Settings();
      auto* Chosen = dynamic_cast<TMenuItemEx*>(Sender);
      if (S != nullptr && Chosen != nullptr) S->SetSelectedSearchEngine(static_cast<int>(Chosen->Tag()));
    };
    FSearchItems[Engine] = Item;
  }
  FSearchPop->OnPopup = [this](TObject*) { SearchMenuPopup(); };
}

void TButtonBar::SearchMenuPopup() {
  TDMSettings* S = Settings();
  if (S == nullptr) return;
  const int Selected = S->SelectedSearchEngine();
  // The items are used without a null test, which relies on CreateSearchMenu filling them before
  // it hooks OnPopup. A stored number that matches no tag leaves every item unchecked.
  for (TMenuItem* Item : FSearchItems) Item->SetChecked(Item->Tag() == Selected);
}

void TButtonBar::LoupeClick() {
  if (FSearchPop == nullptr || FRightBackPnl == nullptr) return;
  const int Inner = FSearchEdt != nullptr ? FSearchEdt->InnerPadding() : 0;
  // The point is worked out in the bar's own coordinates and converted, because Popup takes screen
  // coordinates. With a panel at Left 500, an inner padding of 4 and Scaled(3) giving 3, the menu
  // starts at 507 across the bar.
  const TPoint Point = ClientToScreen(TPoint{FRightBackPnl->Left() + Scaled(3) + Inner,
                                             FRightBackPnl->Top() + FRightBackPnl->Height() - Scaled(3)});
  FSearchPop->Popup(Point.X, Point.Y);
}

// The left and top edges follow the same sums as LoupeClick, so list and menu hang from the same
// corner, but here they stay in the bar's coordinates.
TRect TButtonBar::SuggestionsRect() const {
  if (FRightBackPnl == nullptr) return {};
  const int Inner = FSearchEdt != nullptr ? FSearchEdt->InnerPadding() : 0;
  return TRect{Scaled(3) + FRightBackPnl->Left() + Inner, FRightBackPnl->Top() + FRightBackPnl->Height() - Scaled(3),
               FRightBackPnl->Left() + FRightBackPnl->Width() - Inner, FRightBackPnl->Height()};
}
