#include "ui/controls/uURIEditEx.h"

#include <QWidget>
#include <exception>

#include "foundation/uDisplayMetrics.h"
#include "ui/controls/uEditBoxCommon.h"

namespace {

// Sets a flag for a scope and clears it at its end, also when the scope throws.
class TFlagScope {
 public:
  explicit TFlagScope(bool& aFlag) : FFlag(aFlag) { FFlag = true; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;
  ~TFlagScope() { FFlag = false; }

 private:
  bool& FFlag;
};

}  // namespace

TURIEditEx::TURIEditEx(TComponent* AOwner)
    : TWinControlEx(AOwner),
      FInnerPadding(ScaleToScreen(3)),
      FTextHeight(ScaleToScreen(14)) {}

TURIEditEx::~TURIEditEx() {
  // The inner controls go first: while they are torn down nothing of theirs may
  // reach a handler that draws the bitmaps.
  if (FBackPnl != nullptr) {
    TPanelEx* Panel = FBackPnl;
    FBackPnl = nullptr;
    FURIEdt = nullptr;
    FreeComponent(Panel);
  }
  FAddBookmark.reset();
  FLock.reset();
  FHat.reset();
  FFeed.reset();
  FFavIcon.reset();
  FTorIcon.reset();
}

void TURIEditEx::AfterCreation() {
  FTextHeight = CalcTextHeight();
  CreateControls();
}

void TURIEditEx::CreateControls() {
  try {
    FBackPnl = TComponent::CreateOwned<TPanelEx>(*this);
    FBackPnl->SetParent(this);
    FBackPnl->SetAlign(alClient);
    FBackPnl->SetTabStop(false);
    FBackPnl->SetEraseBkg(false);
    FBackPnl->SetDoubleBuffered(true);
    FBackPnl->OnCustomDraw = [this](TPanelEx* aPanel, bool& aDefaultDraw) { PaintBox(aPanel, aDefaultDraw); };
    FBackPnl->OnResize = [this](TObject*) { UpdateTextEdtBounds(); };
    FBackPnl->OnMouseMove = [this](TObject*, TShiftState aShift, int aX, int aY) {
      EditMouseMove(FURIEdt, aShift, aX, aY);
      UpdateLocation(aX, aY);
    };
    FBackPnl->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int aX, int aY) { ZoneClick(aX, aY); };
    FBackPnl->OnMouseEnter = [this](TObject*) { SetIsHot(true); };
    FBackPnl->OnMouseLeave = [this](TObject*) {
      SetIsHot(false);
      SetLocation(kLocationNone);
    };
    FBackPnl->OnEnter = [this](TObject*) { SetIsFocused(true); };
    FBackPnl->OnExit = [this](TObject*) { SetIsFocused(false); };

    FURIEdt = TComponent::CreateOwned<TBkgTextEdt>(*FBackPnl);
    FURIEdt->SetParent(FBackPnl);
    FURIEdt->SetBounds(FInnerPadding, FInnerPadding, FURIEdt->Width(), FURIEdt->Height());
    FURIEdt->SetBorderStyle(bsNone);
    FURIEdt->SetTabStop(true);
    FURIEdt->SetText(QString());
    FURIEdt->SetBkgTextColor(clSilver);
    FURIEdt->SetDoubleBuffered(true);
    FURIEdt->OnMouseEnter = [this](TObject* aSender) {
      SetIsHot(true);
      SetLocation(kLocationEdit);
      if (OnEditMouseEnter) OnEditMouseEnter(aSender);
    };
    FURIEdt->OnMouseLeave = [this](TObject* aSender) {
      SetIsHot(false);
      if (OnEditMouseLeave) OnEditMouseLeave(aSender);
    };
    FURIEdt->OnMouseActivate = [this](TObject*) {
      SetIsFocused(true);
      if (OnEditMouseActivate) OnEditMouseActivate(this);
    };
    FURIEdt->OnMouseMove = [this](TObject* aSender, TShiftState aShift, int aX, int aY) {
      EditMouseMove(aSender, aShift, aX, aY);
    };
    FURIEdt->OnMouseUp = [this](TObject* aSender, TMouseButton aButton, TShiftState aShift, int aX, int aY) {
      if (OnEditMouseUp) OnEditMouseUp(aSender, aButton, aShift, aX, aY);
    };
    FURIEdt->OnMouseDown = [this](TObject* aSender, TMouseButton aButton, TShiftState aShift, int aX, int aY) {
      if (OnEditMouseDown) OnEditMouseDown(aSender, aButton, aShift, aX, aY);
    };
    FURIEdt->OnClick = [this](TObject* aSender) {
      if (OnEditClick) OnEditClick(aSender);
    };
    FURIEdt->OnEnter = [this](TObject* aSender) {
      SetIsFocused(true);
      if (OnEditEnter) OnEditEnter(aSender);
    };
    const auto Exit = [this](TObject* aSender) {
      SetIsFocused(false);
      if (OnEditExit) OnEditExit(aSender);
    };
    FURIEdt->OnExit = Exit;
    FURIEdt->OnCustomExit = Exit;
    FURIEdt->OnChange = [this](TObject* aSender) {
      if (!FUpdatingText && OnEditChange) OnEditChange(aSender);
    };
    FURIEdt->OnKeyDown = [this](TObject* aSender, int& aKey, TShiftState aShift) {
      if (OnEditKeyDown) OnEditKeyDown(aSender, aKey, aShift);
    };
    FURIEdt->OnKeyUp = [this](TObject* aSender, int& aKey, TShiftState aShift) {
      if (OnEditKeyUp) OnEditKeyUp(aSender, aKey, aShift);
    };
    FURIEdt->OnKeyPress = [this](TObject* aSender, QChar& aKey) {
      if (OnEditKeyPress) OnEditKeyPress(aSender, aKey);
    };

    for (auto* Field : {&FFavIcon, &FTorIcon, &FAddBookmark, &FLock, &FHat, &FFeed}) {
      *Field = std::make_unique<TBitmap>();
      (*Field)->SetPixelFormat(pf32bit);
    }
    // The panel took the box's size before its resize handler was bound.
    UpdateTextEdtBounds();
  } catch (const std::exception&) {
    // The box stays as far as it got; every operation checks what exists.
  }
}

void TURIEditEx::SetEnabled(bool aValue) {
  TWinControlEx::SetEnabled(aValue);
  Widget()->setEnabled(true);
  if (FURIEdt != nullptr) FURIEdt->SetEnabled(aValue);
}

void TURIEditEx::ChangeScale(int aM, int aD, bool aIsDpiChange) {
  TWinControlEx::ChangeScale(aM, aD, aIsDpiChange);
  FInnerPadding = MulDiv(3, aM, aD);
  FTextHeight = CalcTextHeight();
}

int TURIEditEx::CalcTextHeight() const {
  const int Default = ScaleToScreen(14);
  if (FURIEdt == nullptr) return Default;
  return MeasureEditTextHeight(FURIEdt->Font(), Default);
}

void TURIEditEx::SetFocusedComponent() {
  try {
    if (FURIEdt != nullptr && FURIEdt->Showing() && FURIEdt->CanFocus()) FURIEdt->SetFocus();
  } catch (const std::exception&) {
  }
}

void TURIEditEx::EmulatedClick() {
  try {
    if (FURIEdt == nullptr || !FURIEdt->Showing()) return;
    FURIEdt->Perform(win::WM_LBUTTONDOWN, 0, 0);
    FURIEdt->Perform(win::WM_LBUTTONUP, 0, 0);
  } catch (const std::exception&) {
  }
}

void TURIEditEx::SelectAll() {
  try {
    if (FURIEdt != nullptr) FURIEdt->SelectAll();
  } catch (const std::exception&) {
  }
}

QString TURIEditEx::Text() const { return FURIEdt != nullptr ? FURIEdt->Text() : QString(); }

void TURIEditEx::SetText(const QString& aValue) {
  if (FURIEdt == nullptr) return;
  TFlagScope Updating(FUpdatingText);
  FURIEdt->SetText(aValue);
  if (FURIEdt->Focused()) FURIEdt->SetSelStart(static_cast<int>(FURIEdt->Text().size()));
}

QString TURIEditEx::BkgText() const { return FURIEdt != nullptr ? FURIEdt->BkgText() : QString(); }

void TURIEditEx::SetBkgText(const QString& aValue) {
  if (FURIEdt != nullptr) FURIEdt->SetBkgText(aValue);
}

void TURIEditEx::SetBkgColor(TColor aValue) {
  FBkgColor = aValue;
  if (FURIEdt != nullptr) FURIEdt->SetColor(aValue);
}

void TURIEditEx::SetBtnBkgColor(TColor aValue) {
  if (aValue == FBtnBkgColor) return;
  FBtnBkgColor = aValue;
  RepaintIfShowing();
}

void TURIEditEx::AssignBitmap(TBitmap* aTarget, TBitmap* aSource) {
  if (aTarget == nullptr) return;
  AssignZoneBitmap(*aTarget, aSource);
  UpdateTextEdtBounds();
}

void TURIEditEx::SetLocation(std::uint8_t aValue) {
  if (aValue == FLocation) return;
  FLocation = aValue;
  RepaintState();
}

void TURIEditEx::SetTryUseThemes(bool aValue) {
  if (aValue == FTryUseThemes) return;
  FTryUseThemes = aValue;
  RepaintIfShowing();
}

void TURIEditEx::SetIsFocused(bool aValue) {
  if (aValue == FIsFocused) return;
  FIsFocused = aValue;
  RepaintState();
}

void TURIEditEx::SetIsHot(bool aValue) {
  if (aValue == FIsHot) return;
  FIsHot = aValue;
  RepaintState();
}

void TURIEditEx::SetIsDisabled(bool aValue) {
  if (aValue == FIsDisabled) return;
  FIsDisabled = aValue;
  RepaintState();
}

void TURIEditEx::SetShowLock(bool aValue) {
  FShowLock = aValue;
  UpdateTextEdtBounds();
}

void TURIEditEx::SetShowHat(bool aValue) {
  FShowHat = aValue;
  UpdateTextEdtBounds();
}

void TURIEditEx::SetShowFeed(bool aValue) {
  FShowFeed = aValue;
  UpdateTextEdtBounds();
}

void TURIEditEx::SetShowFavIcon(bool aValue) {
  FShowFavIcon = aValue;
  UpdateTextEdtBounds();
}

void TURIEditEx::SetShowStar(bool aValue) {
  FShowStar = aValue;
  UpdateTextEdtBounds();
}

void TURIEditEx::SetShowArrow(bool aValue) {
  FShowArrow = aValue;
  UpdateTextEdtBounds();
}

void TURIEditEx::SetStarIsOn(bool aValue) {
  if (aValue == FStarIsOn) return;
  FStarIsOn = aValue;
  RepaintBox();
}

void TURIEditEx::SetShowTor(bool aValue) {
  if (aValue == FShowTor) return;
  FShowTor = aValue;
  UpdateTextEdtBounds();
  RepaintBox();
}

void TURIEditEx::SetTorEnabled(bool aValue) {
  if (aValue == FTorEnabled) return;
  FTorEnabled = aValue;
  UpdateTextEdtBounds();
  RepaintBox();
}

void TURIEditEx::RepaintBox() {
  Repaint();
  // The back panel covers the whole box, so the box's own repaint reaches no
  // pixel of it.
  if (FBackPnl != nullptr) FBackPnl->Repaint();
}

void TURIEditEx::RepaintState() {
  if (Themed() && Showing()) RepaintBox();
}

void TURIEditEx::RepaintIfShowing() {
  if (Showing()) RepaintBox();
}

int TURIEditEx::ArrowWidth() const { return ScaleToScreen(16); }

int TURIEditEx::StarWidth() const { return FAddBookmark ? FAddBookmark->Width() / 2 : 0; }

int TURIEditEx::TorWidth() const { return FTorIcon ? FTorIcon->Width() / 2 : 0; }

bool TURIEditEx::StarCounts() const { return FShowStar && IsUsableBitmap(FAddBookmark.get()); }

bool TURIEditEx::FeedCounts() const { return FShowFeed && IsUsableBitmap(FFeed.get()); }

TRect TURIEditEx::FavIconRect() const {
  TRect R{FInnerPadding, FInnerPadding, FInnerPadding - 1, FInnerPadding + InnerHeight() - 1};
  if (FShowLock) {
    if (IsUsableBitmap(FLock.get())) R.Right = R.Left + FLock->Width() - 1;
  } else if (FShowFavIcon && IsUsableBitmap(FFavIcon.get())) {
    R.Right = R.Left + FFavIcon->Width() - 1;
  }
  return R;
}

TRect TURIEditEx::HatRect() const {
  TRect R = FavIconRect();
  R.Left = R.Right + FInnerPadding;
  R.Right = FShowHat && IsUsableBitmap(FHat.get()) ? R.Left + FHat->Width() - 1 : R.Left - 1;
  return R;
}

TRect TURIEditEx::TorRect() const {
  TRect R = FShowHat ? HatRect() : FavIconRect();
  R.Left = R.Right + FInnerPadding;
  R.Right = FShowTor && IsUsableBitmap(FTorIcon.get()) ? R.Left + TorWidth() - 1 : R.Left - 1;
  return R;
}

TRect TURIEditEx::StarRect() const {
  const int Right = Width() - FInnerPadding - 1;
  const int Left = StarCounts() ? Right - StarWidth() + 1 : Right + 1;
  return TRect{Left, FInnerPadding, Right, FInnerPadding + InnerHeight() - 1};
}

TRect TURIEditEx::FeedRect() const {
  int Right = Width() - FInnerPadding - 1;
  if (StarCounts()) Right -= StarWidth() + FInnerPadding;
  const int Left = FeedCounts() ? Right - FFeed->Width() + 1 : Right + 1;
  return TRect{Left, FInnerPadding, Right, FInnerPadding + InnerHeight() - 1};
}

TRect TURIEditEx::ArrowRect() const {
  int Right = Width() - FInnerPadding - 1;
  if (StarCounts()) Right -= StarWidth() + FInnerPadding;
  if (FeedCounts()) Right -= FFeed->Width() + FInnerPadding;
  const int Left = FShowArrow ? Right - ArrowWidth() + 1 : Right + 1;
  return TRect{Left, FInnerPadding, Right, FInnerPadding + InnerHeight() - 1};
}

TRect TURIEditEx::TextEdtRect() const {
  if (FURIEdt == nullptr) return TRect{};
  return TRect{FURIEdt->Left(), FURIEdt->Top(), FURIEdt->Left() + FURIEdt->Width() - 1,
               FURIEdt->Top() + FURIEdt->Height() - 1};
}

void TURIEditEx::UpdateTextEdtBounds() {
  if (FURIEdt == nullptr || FBackPnl == nullptr) return;
  try {
    const int P = FInnerPadding;
    int Left = P;
    int EditWidth = FBackPnl->Width() - 2 * P;
    const auto Take = [&](int aZoneWidth, bool aOnTheLeft) {
      EditWidth -= aZoneWidth + P;
      if (aOnTheLeft) Left += aZoneWidth + P;
    };
    if (FShowLock) {
      if (IsUsableBitmap(FLock.get())) Take(FLock->Width(), true);
    } else if (FShowFavIcon && IsUsableBitmap(FFavIcon.get())) {
      Take(FFavIcon->Width(), true);
    }
    if (FShowHat && IsUsableBitmap(FHat.get())) Take(FHat->Width(), true);
    if (FShowTor && IsUsableBitmap(FTorIcon.get())) Take(TorWidth(), true);
    if (StarCounts()) Take(StarWidth(), false);
    if (FeedCounts()) Take(FFeed->Width(), false);
    if (FShowArrow) Take(ArrowWidth(), false);
    FURIEdt->SetBounds(Left, FURIEdt->Top(), EditWidth, FTextHeight);
    FURIEdt->SetTop((InnerHeight() - FURIEdt->Height()) / 2 + P);
  } catch (const std::exception&) {
  }
}

void TURIEditEx::EditMouseMove(TObject* aSender, TShiftState aShift, int aX, int aY) {
  SetIsHot(true);
  SetIsDisabled(!Enabled() || (FURIEdt != nullptr && !FURIEdt->Enabled()));
  if (OnEditMouseMove) OnEditMouseMove(aSender, aShift, aX, aY);
}

void TURIEditEx::UpdateLocation(int aX, int aY) {
  std::uint8_t Where = kLocationNone;
  if ((FShowFavIcon || FShowLock) && PtInZone(FavIconRect(), aX, aY))
    Where = kLocationFavIcon;
  else if (FShowStar && FStarIsOn && PtInZone(StarRect(), aX, aY))
    Where = kLocationStar;
  else if (FShowFeed && PtInZone(FeedRect(), aX, aY))
    Where = kLocationFeed;
  else if (FShowHat && PtInZone(HatRect(), aX, aY))
    Where = kLocationHat;
  else if (FShowTor && PtInZone(TorRect(), aX, aY))
    Where = kLocationTor;
  else if (FShowArrow && PtInZone(ArrowRect(), aX, aY))
    Where = kLocationArrow;
  SetLocation(Where);
}

void TURIEditEx::ZoneClick(int aX, int aY) {
  if (PtInZone(FavIconRect(), aX, aY)) {
    if (OnFavIconClick) OnFavIconClick(this);
  } else if (PtInZone(StarRect(), aX, aY)) {
    if (FStarIsOn && Enabled() && OnStarClick) OnStarClick(this);
  } else if (PtInZone(FeedRect(), aX, aY)) {
    if (OnFeedClick) OnFeedClick(this);
  } else if (PtInZone(ArrowRect(), aX, aY)) {
    if (OnArrowClick) OnArrowClick(this);
  } else if (PtInZone(HatRect(), aX, aY)) {
    if (OnHatClick) OnHatClick(this);
  } else if (PtInZone(TorRect(), aX, aY)) {
    if (!OnTorClick) return;
    // The place for a menu right under the zone.
    const TRect Zone = TorRect();
    const TPoint Below = ClientToScreen(TPoint{Zone.Left, Zone.Bottom + 1});
    OnTorClick(this, Below.X, Below.Y);
  }
}
