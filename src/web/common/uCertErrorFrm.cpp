/*
 * Asks whether to go on past a failed certificate check and hands the answer back as a bool.
 * Execute builds the form, copies the caller's record into it, folds the details away and runs it
 * modally; FormShow then fills the texts, the status lines and the chain tree from that copy, so
 * the copy must come before the form shows. The answer travels through the viewer: Execute sets it
 * to false, and OkBtnClick is the one handler here that turns it to true. Tree nodes carry an
 * index into the copied chain, which DetailsBtnClick uses to find the certificate to show.
 */
#include "web/common/uCertErrorFrm.h"

#include <QBuffer>
#include <exception>

#include "foundation/uCertificateDetails.h"
#include "foundation/uDisplayedURI.h"
#include "foundation/uCertificateTexts.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Screens.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uUiLog.h"
#include "ui/dialogs/uDialogControls.h"
#include "web/common/uCertificateViewer.h"
#include "web/common/uWebDialogLook.h"

namespace {

// These slots are looked up when the form shows, not when it is built, so the caption set in the
// constructor is just a placeholder.
constexpr int kCaptionSlot = 1429;
constexpr int kOkSlot = 187;
constexpr int kCancelSlot = 186;
constexpr int kMessage1Slot = 1427;
constexpr int kMessage2Slot = 1428;
constexpr int kMoreDetailsSlot = 1449;
constexpr int kErrorsSlot = 1447;
constexpr int kChainSlot = 1450;
constexpr int kUnknownCertSlot = 1451;

constexpr int kChainIcon = 34;
constexpr int kMoreIcon = 53;
constexpr int kDetailsIcon = 194;
constexpr int kWarningIcon = 32;

// The height the details part adds, at 96 dots per inch.
constexpr int kDetailsHeight = 313;

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// Returns the bytes by value, so the form's copy does not depend on the caller's stream staying
// alive. A null stream becomes an empty array.
QByteArray StreamBytes(const QBuffer* aStream) { return aStream != nullptr ? aStream->data() : QByteArray(); }

// The fallback text covers three cases: bytes that do not parse, a name that cannot be read and a
// name that is empty. A node therefore does not end up blank for lack of a readable name.
QString ChainEntryName(const QByteArray& aDer) {
  TCertContext Cert;
  QString Name;
  if (DerToCertContext(aDer, Cert) && GetCertificateDisplayName(Cert.get(), Name) && !Name.isEmpty()) return Name;
  return Slot(kUnknownCertSlot);
}

}  // namespace

TCertErrorFrm::TCertErrorFrm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetCaption(QStringLiteral("CertErrorFrm"));
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetStayOnTop(true);
  SetColor(clBtnFace);
  SetClientWidth(436);
  // The height is the sum of the three panels: 85 at the top, 309 for the details and 45 for the
  // buttons make 439.
  SetClientHeight(439);

  MainPnl = MakeDialogPanel(*this, *this, alTop, 85, TPadding{0, 0, 0, 0});
  Image1 = TComponent::CreateOwned<TImage>(*this);
  Image1->SetParent(MainPnl);
  Image1->SetBounds(16, 16, 32, 32);
  Image1->SetTransparent(true);
  Message1Lbl = MakeDialogLabel(*this, *MainPnl, 64, 12);
  URLLbl = MakeDialogLabel(*this, *MainPnl, 64, 30);
  URLLbl->SetAutoSize(false);
  URLLbl->SetWordWrap(true);
  URLLbl->SetBounds(64, 30, 360, 28);
  URLLbl->Font().SetStyle(fsBold);
  Message2Lbl = MakeDialogLabel(*this, *MainPnl, 64, 63);

  ButtonPnl = MakeDialogPanel(*this, *this, alBottom, 45, TPadding{10, 10, 10, 10});
  MoreBtn = TComponent::CreateOwned<TSpeedButton>(*this);
  MoreBtn->SetParent(ButtonPnl);
  MoreBtn->SetAlign(alLeft);
  MoreBtn->SetWidth(115);
  CancelBtn = MakeDialogButton(*this, *ButtonPnl, alRight, 115, 25);
  CancelBtn->SetCancel(true);
  // Cancel is the default for every error: Enter never continues past one.
  CancelBtn->SetDefault(true);
  OkBtn = MakeDialogButton(*this, *ButtonPnl, alRight, 115, 25);
  OkBtn->SetMargins(TMargins{0, 0, 8, 0});
  OkBtn->SetAlignWithMargins(true);

  // This panel takes whatever the top and bottom panels leave. Hiding it alone would leave a gap,
  // which is why HideDetails also shortens the form.
  DetailsPnl = MakeDialogPanel(*this, *this, alClient, 309, TPadding{10, 0, 10, 0});
  ErrorsLbl = MakeDialogLabel(*this, *DetailsPnl, 10, 4);
  ErrorsMem = TComponent::CreateOwned<TMemo>(*this);
  ErrorsMem->SetParent(DetailsPnl);
  ErrorsMem->SetBounds(10, 22, 416, 56);
  ErrorsMem->SetScrollBars(ssVertical);
  ErrorsMem->Font().Assign(DialogFont());
  ChainLbl = MakeDialogLabel(*this, *DetailsPnl, 10, 90);
  DetailsBtn = TComponent::CreateOwned<TSpeedButton>(*this);
  DetailsBtn->SetParent(DetailsPnl);
  DetailsBtn->SetFlat(true);
  DetailsBtn->SetBounds(403, 85, 23, 22);
  ChainIl = TComponent::CreateOwned<TImageList>(*this);
  ChainIl->SetSize(16, 16);
  ChainTv = TComponent::CreateOwned<TTreeViewEx>(*this);
  ChainTv->SetParent(DetailsPnl);
  ChainTv->SetBounds(10, 110, 416, 178);
  ChainTv->SetReadOnly(true);
  ChainTv->SetItemHeight(20);
  ChainTv->SetImages(ChainIl);
  ChainTv->Font().Assign(DialogFont());
  // Sizes above are written for 96 dots per inch, so scaling has to wait until the controls exist.
  // At 144 the width of 436 becomes 654. A resolution that is not positive is ignored.
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);

  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  CancelBtn->OnClick = [this](TObject* Sender) { CancelBtnClick(Sender); };
  MoreBtn->OnClick = [this](TObject* Sender) { MoreBtnClick(Sender); };
  DetailsBtn->OnClick = [this](TObject* Sender) { DetailsBtnClick(Sender); };
  ChainTv->OnDblClick = [this](TObject* Sender) { DetailsBtnClick(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

TCertErrorFrm::~TCertErrorFrm() = default;

bool TCertErrorFrm::CopyCertErrorInfo(const TCEFCertErrorInfo& aSrcInfo) {
  FCertErrorInfo.URL = aSrcInfo.URL;
  FCertErrorInfo.CertError = aSrcInfo.CertError;
  FCertErrorInfo.Status = aSrcInfo.Status;
  FCertErrorInfo.Issuer = aSrcInfo.Issuer;
  FCertErrorInfo.Subject = aSrcInfo.Subject;
  FCertErrorInfo.ValidExpiry = aSrcInfo.ValidExpiry;
  FCertErrorInfo.ValidStart = aSrcInfo.ValidStart;
  FCertErrorInfo.Certificate = StreamBytes(aSrcInfo.Certificate);
  // Without this, a second call would append to the first chain. Null entries are kept as empty
  // arrays, so positions still match those of the source list.
  FCertErrorInfo.CertChain.clear();
  for (const QBuffer* Entry : aSrcInfo.CertChain) FCertErrorInfo.CertChain.append(StreamBytes(Entry));
  return true;
}

void TCertErrorFrm::AfterCreation() {
  TChildFormEx::AfterCreation();
  LoadImages();
}

void TCertErrorFrm::LoadImages() {
  // Without the image library the dialog simply has no pictures; its texts and buttons do not
  // depend on them.
  if (GlobalImgLibrary == nullptr) return;
  const bool Styled = WebDialogStyled(DownloadManager());
  const TColor ButtonColor = Styled ? TCustomUxTheme::GetToolBtnBkgColor() : clBtnFace;
  const TColor PictureColor = Styled ? TCustomUxTheme::GetPanelBkgColor() : clBtnFace;
  (void)GlobalImgLibrary->LoadImage(kChainIcon, ChainIl, 16, 16);
  (void)GlobalImgLibrary->LoadImage(kMoreIcon, MoreBtn, ButtonColor, true, 16, 16);
  (void)GlobalImgLibrary->LoadImage(kDetailsIcon, DetailsBtn, ButtonColor, true, 16, 16);
  (void)GlobalImgLibrary->LoadImage(kWarningIcon, Image1, PictureColor, false, 32, 32);
}

// The panel starts out visible, so Execute calls this once to open the form in its short state.
// The visibility test keeps a second call from taking the height off again.
void TCertErrorFrm::HideDetails() {
  if (!DetailsPnl->Visible()) return;
  DetailsPnl->SetVisible(false);
  DetailsPnl->SetEnabled(false);
  // The constant is in 96-dpi units, while Height is already scaled. At 192 dots per inch the form
  // loses 626.
  SetHeight(Height() - ScaleToScreen(kDetailsHeight));
}

void TCertErrorFrm::ShowDetails() {
  if (DetailsPnl->Visible()) return;
  // The form grows before the panel appears, and the centring below comes last because it needs
  // the new height.
  SetHeight(Height() + ScaleToScreen(kDetailsHeight));
  DetailsPnl->SetVisible(true);
  DetailsPnl->SetEnabled(true);
  // Moves the taller form back to the middle: in a work area from 0 to 1040, a height of 500 gives
  // a top of 270. An empty work area leaves the form where it is.
  if (const TRect Work = PrimaryWorkArea(); Work.Bottom > Work.Top)
    SetTop(Work.Top + (Work.Bottom - Work.Top - Height()) / 2);
}

void TCertErrorFrm::FormShow(TObject*) {
  SetCaption(Slot(kCaptionSlot));
  OkBtn->SetCaption(Slot(kOkSlot));
  CancelBtn->SetCaption(Slot(kCancelSlot));
  Message1Lbl->SetCaption(Slot(kMessage1Slot));
  Message2Lbl->SetCaption(Slot(kMessage2Slot));
  MoreBtn->SetCaption(Slot(kMoreDetailsSlot));
  ErrorsLbl->SetCaption(Slot(kErrorsSlot));
  ChainLbl->SetCaption(Slot(kChainSlot));
  URLLbl->SetCaption(DisplayedAddress(FCertErrorInfo.URL));
  // No way on past a revoked certificate, a missing pinned key or a name outside
  // its constraints.
  OkBtn->SetVisible(CanContinue());
  QStringList Lines;
  GetCEFCertStatusLines(FCertErrorInfo.Status, Lines);
  ErrorsMem->SetLines(Lines);
  BuildChainTree();
  // A focused button answers Space as well as Enter, so the default flag alone would not be enough
  // to make Cancel the answer to a stray key.
  CancelBtn->SetFocus();
}

// Turns the flat chain into a single line of nested nodes, running from the last entry down to the
// site's own certificate.
void TCertErrorFrm::BuildChainTree() {
  TTreeNodes& Nodes = ChainTv->Items();
  Nodes.Clear();
  TTreeNode* Last = nullptr;
  // Walking backwards makes the last entry the root. For a chain of A and B, B is the root, A
  // hangs under it and the site under A. With an empty chain Last stays null, and the site itself
  // becomes the root.
  for (int I = static_cast<int>(FCertErrorInfo.CertChain.size()) - 1; I >= 0; --I) {
    Last = Nodes.AddChild(Last, ChainEntryName(FCertErrorInfo.CertChain[I]));
    // The node keeps the position in CertChain, not the certificate. The site's node gets -1
    // instead, since its bytes are held in a separate field.
    Last->SetData(I);
    Last->SetImageIndex(0);
  }
  TTreeNode* Site = Nodes.AddChild(Last, FCertErrorInfo.Subject);
  Site->SetData(-1);
  Site->SetImageIndex(0);
  TTreeNode* Top = Nodes.GetFirstNode();
  // Each node has at most one child, so following the first child reaches the whole tree and opens
  // it to the bottom.
  for (TTreeNode* Node = Top; Node != nullptr; Node = Node->Count() > 0 ? Node->Item(0) : nullptr)
    Node->SetExpanded(true);
  ChainTv->SetSelected(Top);
}

void TCertErrorFrm::OkBtnClick(TObject*) {
  // The status is tested again here, so the answer does not rest on the button's visibility alone.
  // The mask is 0x6040: a status of 0x2001 leaves 0x2000 and is refused, while 0x1 leaves 0 and
  // may continue.
  if (!CanContinue() || !OkBtn->Visible()) return;
  if (FViewer) FViewer->SetFormResult(true);
  Close();
}

// Needs no result of its own, because Execute has already set it to false. Closing the window by
// its caption button gives the same answer.
void TCertErrorFrm::CancelBtnClick(TObject*) { Close(); }

// Unfolding works in one direction: the button is disabled afterwards, and the details stay open
// until the dialog closes.
void TCertErrorFrm::MoreBtnClick(TObject*) {
  if (!MoreBtn->Enabled()) return;
  ShowDetails();
  MoreBtn->SetEnabled(false);
}

void TCertErrorFrm::DetailsBtnClick(TObject*) {
  // BuildChainTree selects the top node, so the button has a certificate to show before the user
  // has picked one.
  const TTreeNode* Node = ChainTv->Selected();
  if (Node == nullptr) return;
  const auto Index = static_cast<int>(Node->Data());
  // Stays empty if the index is neither -1 nor a position in the chain.
  QByteArray Der;
  if (Index == -1) {
    Der = FCertErrorInfo.Certificate;
  } else if (Index >= 0 && Index < FCertErrorInfo.CertChain.size()) {
    Der = FCertErrorInfo.CertChain[Index];
  }
  (void)ShowCertificate(Der, this);
}

bool TCertErrorFrmViewer::Execute(TCustomForm* aParentForm, const TCEFCertErrorInfo& aSrcInfo) {
  // A viewer can be used more than once, so an earlier true must not carry over into this
  // question.
  FFormResult = false;
  auto Form = std::make_unique<TCertErrorFrm>(Application() ? Application()->MainForm() : nullptr);
  Form->AfterConstruction();
  FDialog = Form.get();
  Form->SetViewer(this);
  // Ties the dialog to the asking window, so that it stays in front of that window.
  Form->SetPopupParent(aParentForm);
  (void)Form->CopyCertErrorInfo(aSrcInfo);
  Form->AfterCreation();
  Form->HideDetails();
  Form->ShowModal();
  // The form is destroyed when this method returns, so Dialog() must not go on pointing to it.
  FDialog = nullptr;
  return FFormResult;
}
