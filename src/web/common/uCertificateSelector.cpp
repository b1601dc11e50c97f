/*
 * Lets the user pick one certificate for a host and reports the choice through the viewer, as a
 * bool and an index into the caller's lists. Execute hands the form the host and copies of the
 * three lists before showing it modally. The list box stores no rows: it knows a count and asks
 * the form for each name and for the drawing by index. The OK button, a double-click and Enter all
 * end in OkBtnClick, which insists on a selection and writes the result before closing. The index
 * has a meaning only after Execute has returned true.
 */
#include "web/common/uCertificateSelector.h"

#include <exception>

#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uUiLog.h"
#include "ui/dialogs/uDialogControls.h"
#include "ui/uDrawBitmaps.h"
#include "web/common/uWebDialogLook.h"

namespace {

constexpr int kCaptionSlot = 1380;
constexpr int kTitleSlot = 1381;
constexpr int kOkSlot = 187;
constexpr int kCancelSlot = 186;
constexpr int kCertificateIcon = 34;

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

// The bitmap is created empty and filled in AfterCreation. The drawing code tests for an empty
// one, so a row can be painted without its picture.
TCertificateSelectorFrm::TCertificateSelectorFrm(TComponent* AOwner)
    : TChildFormEx(AOwner), FCertBitmap(std::make_unique<TBitmap>()) {
  SetCaption(QStringLiteral("CertificateSelectorFrm"));
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetColor(clBtnFace);
  SetClientWidth(394);
  SetClientHeight(338);
  TitlePnl = MakeDialogPanel(*this, *this, alTop, 31, TPadding{0, 0, 0, 0});
  TitleLbl = MakeDialogLabel(*this, *TitlePnl, 10, 9);
  // The side padding of 60 draws the two buttons inwards: of the 394 across, 120 is padding and
  // 200 buttons, which leaves 74 between them.
  ButtonPnl = MakeDialogPanel(*this, *this, alBottom, 45, TPadding{60, 10, 60, 10});
  OkBtn = MakeDialogButton(*this, *ButtonPnl, alLeft, 100, 25);
  // Nothing is selected at the start, so OK stays disabled until CertificatesLbClick finds a
  // selected row.
  OkBtn->SetEnabled(false);
  OkBtn->SetDefault(true);
  CancelBtn = MakeDialogButton(*this, *ButtonPnl, alRight, 100, 25);
  CancelBtn->SetCancel(true);
  Panel1 = MakeDialogPanel(*this, *this, alClient, 0, TPadding{10, 0, 10, 0});
  CertificatesLb = TComponent::CreateOwned<TListBoxEx>(*this);
  CertificatesLb->SetParent(Panel1);
  CertificatesLb->SetAlign(alClient);
  // In this style the box holds just the number of rows. Texts come from OnData, searches go to
  // OnDataFind, and the form paints the rows itself.
  CertificatesLb->SetStyle(lbVirtualOwnerDraw);
  CertificatesLb->SetColor(clWhite);
  CertificatesLb->Font().Assign(DialogFont());
  CertificatesLb->SetAutoComplete(false);
  CertificatesLb->SetItemHeight(40);
  CertificatesLb->SetShowFocusRect(false);
  CertificatesLb->SetCustomDrawItem(true);
  CertificatesLb->SetTabOrder(0);
  // Scaling comes after the last control has been given its size, so that the 96-dpi numbers above
  // are converted together, the row height included.
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);

  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  CancelBtn->OnClick = [this](TObject* Sender) { CancelBtnClick(Sender); };
  CertificatesLb->OnClick = [this](TObject* Sender) { CertificatesLbClick(Sender); };
  CertificatesLb->OnDblClick = [this](TObject* Sender) { CertificatesLbDblClick(Sender); };
  CertificatesLb->OnKeyPress = [this](TObject* Sender, QChar& Key) { CertificatesLbKeyPress(Sender, Key); };
  CertificatesLb->OnData = [this](TWinControl*, int aIndex, QString& aData) { CertificatesLbData(aIndex, aData); };
  CertificatesLb->OnDataFind = [this](TWinControl*, const QString& aText) { return CertificatesLbDataFind(aText); };
  CertificatesLb->OnCustomDrawItem = [this](TWinControl*, int aIndex, const TRect& aRect, TOwnerDrawState aState,
                                            unsigned aAction) { DrawCertificateItem(aIndex, aRect, aState, aAction); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
}

TCertificateSelectorFrm::~TCertificateSelectorFrm() = default;

// A null list counts as an empty one. The names alone decide the number of rows; the other two
// lists should match them entry by entry.
void TCertificateSelectorFrm::CopyItems(const QStringList* aNames, const QStringList* aIssuers,
                                        const QStringList* aValidities) {
  FNames = aNames ? *aNames : QStringList();
  FIssuers = aIssuers ? *aIssuers : QStringList();
  FValidities = aValidities ? *aValidities : QStringList();
  CertificatesLb->SetCount(static_cast<int>(FNames.size()));
}

void TCertificateSelectorFrm::AfterCreation() {
  TChildFormEx::AfterCreation();
  if (GlobalImgLibrary == nullptr) return;
  // The picture is loaded against the colour of the list rows, which differs between the styled
  // and the plain look.
  const TColor Background = WebDialogStyled(DownloadManager()) ? TCustomUxTheme::GetLisboxItemBkgColor() : clWhite;
  (void)GlobalImgLibrary->LoadImage(kCertificateIcon, FCertBitmap.get(), Background, false, 16, 16);
}

void TCertificateSelectorFrm::FormShow(TObject*) {
  SetCaption(Slot(kCaptionSlot));
  // The host is read here, so SetHost has to be called before the form is shown.
  TitleLbl->SetCaption(Slot(kTitleSlot) + QLatin1Char(' ') + FHost);
  OkBtn->SetCaption(Slot(kOkSlot));
  CancelBtn->SetCaption(Slot(kCancelSlot));
  CertificatesLb->SetFocus();
}

void TCertificateSelectorFrm::FormClose(TObject*, TCloseAction& Action) {
  if (FViewer) FViewer->SetDialog(nullptr);
  Action = caFree;
}

// Tests both ends, since the index is -1 when no row is selected. The click, key and OK handlers
// rely on this one test.
bool TCertificateSelectorFrm::HasSelection() const {
  const int Index = CertificatesLb->ItemIndex();
  return Index >= 0 && Index < CertificatesLb->Count();
}

void TCertificateSelectorFrm::CertificatesLbData(int aIndex, QString& aData) const {
  // An index outside the names gives an empty text instead of reading past the list.
  aData = aIndex >= 0 && aIndex < FNames.size() ? FNames[aIndex] : QString();
}

// Compares whole names without regard to case. If a name occurs twice, the first row is found; -1
// reports no match.
int TCertificateSelectorFrm::CertificatesLbDataFind(const QString& aFindString) const {
  for (int I = 0; I < FNames.size(); ++I)
    if (FNames[I].compare(aFindString, Qt::CaseInsensitive) == 0) return I;
  return -1;
}

void TCertificateSelectorFrm::DrawCertificateItem(int aIndex, const TRect& aRect, TOwnerDrawState aState,
                                                  unsigned aAction) {
  TCanvasLock Lock(CertificatesLb->Canvas());
  // Repaints for a full draw or a change of selection. A change of focus alone needs nothing,
  // because the focus rectangle is switched off.
  if ((aAction & (win::ODA_DRAWENTIRE | win::ODA_SELECT)) == 0) return;
  const TWebRowColors Colors = DrawWebRowBackground(
      *CertificatesLb, aRect, WebRowSelected(*CertificatesLb, aIndex, aState), UseThemes());
  // Rows beyond one of the lists keep only their background.
  if (aIndex < 0 || aIndex >= CertificatesLb->Count() || aIndex >= FNames.size() || aIndex >= FIssuers.size() ||
      aIndex >= FValidities.size())
    return;
  // The row is shared by three lines of text. A height of 40 gives (40 - 1) / 3 = 13, so the lines
  // span 1 to 13, 14 to 26 and 27 to 39 from the top and stay inside the row.
  const int H = (CertificatesLb->ItemHeight() - 1) / 3;
  if (!FCertBitmap->Empty())
    DrawBitmapAspectFit(FCertBitmap.get(), CertificatesLb->Canvas().Handle(),
                        TRect{aRect.Left + 1, aRect.Top + 1, aRect.Left + 30, aRect.Bottom - 1}, true);
  // Text starts just right of the strip that ends at 30 and holds the picture. The strip stays
  // reserved when there is no picture, so the texts line up either way.
  const int Left = aRect.Left + 31;
  const int Right = aRect.Right - 1;
  DrawWebRowText(*CertificatesLb, FNames[aIndex], TRect{Left, aRect.Top + 1, Right, aRect.Top + H}, Colors.Text,
                 gfx::DT_LEFT, true);
  DrawWebRowText(*CertificatesLb, FIssuers[aIndex], TRect{Left, aRect.Top + H + 1, Right, aRect.Top + 2 * H},
                 Colors.Secondary, gfx::DT_LEFT);
  DrawWebRowText(*CertificatesLb, FValidities[aIndex], TRect{Left, aRect.Top + 2 * H + 1, Right, aRect.Top + 3 * H},
                 Colors.Secondary, gfx::DT_LEFT);
}

// Works in both directions: the button is disabled again if the selection has gone.
void TCertificateSelectorFrm::CertificatesLbClick(TObject*) { OkBtn->SetEnabled(HasSelection()); }

void TCertificateSelectorFrm::CertificatesLbDblClick(TObject*) {
  if (!HasSelection()) return;
  // OkBtnClick turns away a disabled button, so it is enabled first in case the click handler has
  // not done so yet.
  OkBtn->SetEnabled(true);
  OkBtnClick(OkBtn);
}

void TCertificateSelectorFrm::CertificatesLbKeyPress(TObject*, QChar& Key) {
  if (Key != QChar(13)) return;
  // Enter is consumed before the selection is tested, so without a selected row it has no effect
  // in the list.
  Key = QChar(0);
  if (HasSelection()) {
    OkBtn->SetEnabled(true);
    OkBtnClick(OkBtn);
  }
}

void TCertificateSelectorFrm::OkBtnClick(TObject*) {
  if (!OkBtn->Enabled() || !HasSelection()) return;
  if (FViewer) {
    // The result and the index are written before Close, while the list box still holds the
    // selection.
    FViewer->SetFormResult(true);
    FViewer->SetSelectedIdx(CertificatesLb->ItemIndex());
  }
  Close();
}

void TCertificateSelectorFrm::CancelBtnClick(TObject*) {
  // Execute has set false already; writing it again makes Cancel independent of what happened
  // before in the dialog.
  if (FViewer) FViewer->SetFormResult(false);
  Close();
}

bool TCertificateSelectorFrmViewer::Execute(TCustomForm* aParentForm, const QStringList* aNames,
                                            const QStringList* aIssuers, const QStringList* aValidities,
                                            const QString& aHost) {
  // Clears the answer of an earlier call, so closing the window without choosing counts as a
  // refusal.
  FFormResult = false;
  auto Form = std::make_unique<TCertificateSelectorFrm>(Application() ? Application()->MainForm() : nullptr);
  Form->AfterConstruction();
  FDialog = Form.get();
  Form->SetViewer(this);
  Form->SetHost(aHost);
  Form->SetPopupParent(aParentForm);
  Form->CopyItems(aNames, aIssuers, aValidities);
  Form->AfterCreation();
  Form->ShowModal();
  // The form does not outlive this call, so the viewer drops its pointer before returning.
  FDialog = nullptr;
  return FFormResult;
}
