/*
 * Builds a red bar of three stacked panels, title on top, buttons at the bottom and message text
 * with links between, and passes clicks on them to the owner's handlers. AfterCreation makes the
 * children and then loads the icon. The texts live in the children's captions and nowhere else.
 * The links and the footer share one click handler that tells them apart by tag, so the tags in
 * CreateControls, LinkClick and LinkLabel must agree.
 */
#include "ui/controls/uWarningPanel.h"

#include "foundation/uDisplayMetrics.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StyleServices.h"
#include "ui/controls/uImgLibrary.h"

namespace {

constexpr int kWarningIcon = 32;

void SetLabelFont(TFont& aFont, int aHeight, TFontStyles aStyle) {
  aFont.SetName(QStringLiteral("Tahoma"));
  aFont.SetCharset(gfx::DEFAULT_CHARSET);
  aFont.SetColor(clWhite);
  // A negative height asks for a character height without the internal leading, where a positive
  // one would mean the whole cell; a 19 that scales to 38 is set as -38.
  aFont.SetHeight(-ScaleToScreen(aHeight));
  aFont.SetStyle(aStyle);
}

template <class TChild>
QString CaptionOf(const TChild* aChild) {
  return aChild ? aChild->Caption() : QString();
}

template <class TChild>
void SetCaptionOf(TChild* aChild, const QString& aValue) {
  if (aChild) aChild->SetCaption(aValue);
}

}  // namespace

TWarningPanel::TWarningPanel(TComponent* AOwner) : TPanelEx(AOwner) {}

// Runs after the constructor, so that overrides of the two virtual calls in a derived class are
// reached. The icon comes second because UpdateColors returns at once without the title panel and
// the image.
void TWarningPanel::AfterCreation() {
  CreateControls();
  UpdateColors();
}

TPanel* TWarningPanel::MakePanel(TAlign aAlign, int aHeight, bool aShowCaption) {
  auto* Panel = TComponent::CreateOwned<TPanel>(*this);
  Panel->SetParent(this);
  Panel->SetAlign(aAlign);
  Panel->SetHeight(ScaleToScreen(aHeight));
  Panel->SetParentColor(false);
  Panel->SetColor(clRed);
  Panel->SetDoubleBuffered(true);
  Panel->SetCaption(QString());
  Panel->SetShowCaption(aShowCaption);
  Panel->SetTabStop(false);
  return Panel;
}

// The message panel must exist first, as it is the parent and the coordinates count from its
// corner.
TLabel* TWarningPanel::MakeLabel(int aLeft, int aTop, int aWidth, int aHeight, TFontStyles aStyle) {
  auto* Label = TComponent::CreateOwned<TLabel>(*this);
  SetLabelFont(Label->Font(), 11, aStyle);
  Label->SetBounds(ScaleToScreen(aLeft), ScaleToScreen(aTop), ScaleToScreen(aWidth), ScaleToScreen(aHeight));
  Label->SetParent(FWarningMsgPnl);
  return Label;
}

TLabel* TWarningPanel::MakeLink(int aLeft, int aTop, int aWidth, int aHeight, int aTag) {
  TLabel* Link = MakeLabel(aLeft, aTop, aWidth, aHeight, fsUnderline);
  Link->SetTag(aTag);
  // The hand shows over the whole program while the mouse is on a link.
  Link->OnMouseEnter = [](TObject*) { SetScreenCursor(crHandPoint); };
  Link->OnMouseLeave = [](TObject*) { SetScreenCursor(crDefault); };
  Link->OnClick = [this](TObject* aSender) { LinkClick(aSender); };
  return Link;
}

void TWarningPanel::CreateControls() {
  // The title has no label of its own: it is this panel's caption, so this is the one panel that
  // shows it.
  FWarningTitlePnl = MakePanel(alTop, 40, true);
  SetLabelFont(FWarningTitlePnl->Font(), 19, fsBold);

  FWarningImg = TComponent::CreateOwned<TImage>(*this);
  FWarningImg->SetParent(FWarningTitlePnl);
  FWarningImg->SetBounds(0, 0, ScaleToScreen(32), ScaleToScreen(40));
  FWarningImg->SetAlign(alLeft);
  FWarningImg->SetAutoSize(true);
  FWarningImg->SetTransparent(true);

  FWarningBtnPnl = MakePanel(alBottom, 40, false);
  // Resizes can come before the buttons exist; ButtonPanelResize ignores those, and the call at
  // the end of this method makes up for them.
  FWarningBtnPnl->OnResize = [this](TObject*) { ButtonPanelResize(); };

  FWarningCloseBtn = TComponent::CreateOwned<TButton>(*FWarningBtnPnl);
  FWarningCloseBtn->SetParent(FWarningBtnPnl);
  // The left edge is provisional, as ButtonPanelResize sets it from the panel's width; it leaves
  // the top and the size alone.
  FWarningCloseBtn->SetBounds(ScaleToScreen(240), ScaleToScreen(9), ScaleToScreen(89), ScaleToScreen(25));
  FWarningCloseBtn->SetTabOrder(0);
  FWarningCloseBtn->OnClick = [this](TObject*) {
    if (OnCloseClick) OnCloseClick(this);
  };

  FWarningIgnoreBtn = TComponent::CreateOwned<TButton>(*FWarningBtnPnl);
  FWarningIgnoreBtn->SetParent(FWarningBtnPnl);
  FWarningIgnoreBtn->SetBounds(ScaleToScreen(73), ScaleToScreen(9), ScaleToScreen(89), ScaleToScreen(25));
  FWarningIgnoreBtn->SetTabOrder(1);
  FWarningIgnoreBtn->OnClick = [this](TObject*) {
    if (OnIgnoreClick) OnIgnoreClick(this);
  };

  FWarningMsgPnl = MakePanel(alClient, 40, false);
  // Padding moves aligned children only, here the first message and the footer; the labels between
  // them keep the coordinates given to MakeLabel.
  FWarningMsgPnl->SetPadding(TPadding{ScaleToScreen(50), ScaleToScreen(10), ScaleToScreen(50), 0});

  FWarningMsg1Lbl = MakeLabel(50, 10, 310, 63, 0);
  // Keeps the height at 63 however long the text is, so in unscaled units the label ends at 10 +
  // 63 = 73, above the second message at 93.
  FWarningMsg1Lbl->SetAutoSize(false);
  FWarningMsg1Lbl->SetWordWrap(true);
  FWarningMsg1Lbl->SetAlign(alTop);
  FWarningMsg2Lbl = MakeLabel(50, 93, 310, 13, 0);
  FWarningLink1Lbl = MakeLink(73, 112, 105, 13, 1);
  FWarningLink2Lbl = MakeLink(73, 131, 84, 13, 2);
  FWarningLink3Lbl = MakeLink(73, 150, 126, 13, 3);
  FWarningFtrLbl = MakeLink(50, 182, 310, 18, 4);
  FWarningFtrLbl->SetAlign(alBottom);
  FWarningFtrLbl->SetAutoSize(true);
  ButtonPanelResize();
}

// Centres a group three button widths wide: ignore, a gap of one button, close. With a panel of
// 400 and buttons of 89 the ignore button goes to (400 - 267) / 2 = 66 and the close button to 66
// + 178 = 244. The ignore button's width stands for both, so the two must be equally wide.
void TWarningPanel::ButtonPanelResize() {
  if (!FWarningBtnPnl || !FWarningIgnoreBtn || !FWarningCloseBtn) return;
  const int B = FWarningIgnoreBtn->Width();
  FWarningIgnoreBtn->SetLeft((FWarningBtnPnl->Width() - 3 * B) / 2);
  FWarningCloseBtn->SetLeft(FWarningIgnoreBtn->Left() + 2 * B);
}

void TWarningPanel::LinkClick(TObject* aSender) {
  const auto* Link = dynamic_cast<TLabel*>(aSender);
  if (Link == nullptr) return;
  const TNotifyEvent* Handler = nullptr;
  switch (Link->Tag()) {
    case 1: Handler = &OnLink1Click; break;
    case 2: Handler = &OnLink2Click; break;
    case 3: Handler = &OnLink3Click; break;
    case 4: Handler = &OnFooterClick; break;
    default: return;
  }
  if (*Handler) (*Handler)(this);
}

void TWarningPanel::UpdateColors() {
  if (!FWarningImg || !FWarningTitlePnl) return;
  TColor Background = FWarningTitlePnl->Color();
  // Filled apart from Background, so a failed lookup leaves the title panel's colour in use.
  TColor Styled = clNone;
  if (FTryUseThemes && AreStylesEnabled() &&
      StyleServices()->GetElementColor(GetElementDetails(TThemedPanel::tpPanelBackground),
                                       TElementColor::ecFillColor, Styled))
    Background = Styled;
  if (GlobalImgLibrary == nullptr) return;
  // Loaded into a bitmap of its own, so the icon on show changes only when loading succeeds.
  TBitmap Icon;
  Icon.SetPixelFormat(pf32bit);
  if (GlobalImgLibrary->LoadImage(kWarningIcon, &Icon, Background, false, 32, 32)) FWarningImg->SetPicture(Icon);
}

void TWarningPanel::SetFocusedComponent() {
  if (FWarningCloseBtn && FWarningCloseBtn->CanFocus()) FWarningCloseBtn->SetFocus();
}

// Points into the image control, which keeps ownership; the caller must not delete it or hold it
// longer than the bar lives.
TBitmap* TWarningPanel::ImageBitmap() const {
  return FWarningImg ? &FWarningImg->Picture() : nullptr;
}

void TWarningPanel::SetImageBitmap(TBitmap* aValue) {
  if (!FWarningImg || aValue == nullptr) return;
  FWarningImg->SetBounds(FWarningImg->Left(), FWarningImg->Top(), aValue->Width(), aValue->Height());
  FWarningImg->SetPicture(*aValue);
}

TLabel* TWarningPanel::LinkLabel(int aTag) const {
  switch (aTag) {
    case 1: return FWarningLink1Lbl;
    case 2: return FWarningLink2Lbl;
    case 3: return FWarningLink3Lbl;
    case 4: return FWarningFtrLbl;
    default: return nullptr;
  }
}

QString TWarningPanel::Title() const { return CaptionOf(FWarningTitlePnl); }
void TWarningPanel::SetTitle(const QString& aValue) { SetCaptionOf(FWarningTitlePnl, aValue); }
QString TWarningPanel::MessageText1() const { return CaptionOf(FWarningMsg1Lbl); }
void TWarningPanel::SetMessageText1(const QString& aValue) { SetCaptionOf(FWarningMsg1Lbl, aValue); }
QString TWarningPanel::MessageText2() const { return CaptionOf(FWarningMsg2Lbl); }
void TWarningPanel::SetMessageText2(const QString& aValue) { SetCaptionOf(FWarningMsg2Lbl, aValue); }
QString TWarningPanel::LinkText1() const { return CaptionOf(FWarningLink1Lbl); }
void TWarningPanel::SetLinkText1(const QString& aValue) { SetCaptionOf(FWarningLink1Lbl, aValue); }
QString TWarningPanel::LinkText2() const { return CaptionOf(FWarningLink2Lbl); }
void TWarningPanel::SetLinkText2(const QString& aValue) { SetCaptionOf(FWarningLink2Lbl, aValue); }
QString TWarningPanel::LinkText3() const { return CaptionOf(FWarningLink3Lbl); }
void TWarningPanel::SetLinkText3(const QString& aValue) { SetCaptionOf(FWarningLink3Lbl, aValue); }
QString TWarningPanel::Footer() const { return CaptionOf(FWarningFtrLbl); }
void TWarningPanel::SetFooter(const QString& aValue) { SetCaptionOf(FWarningFtrLbl, aValue); }
QString TWarningPanel::IgnoreText() const { return CaptionOf(FWarningIgnoreBtn); }
void TWarningPanel::SetIgnoreText(const QString& aValue) { SetCaptionOf(FWarningIgnoreBtn, aValue); }
QString TWarningPanel::CloseText() const { return CaptionOf(FWarningCloseBtn); }
void TWarningPanel::SetCloseText(const QString& aValue) { SetCaptionOf(FWarningCloseBtn, aValue); }
