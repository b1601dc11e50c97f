#include "web/common/uCookieViewer.h"

#include <cmath>
#include <exception>

#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/gfx/FrameControls.h"
#include "platform/vcl/Application.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uUiLog.h"
#include "ui/dialogs/uDialogControls.h"
#include "ui/dialogs/uMainDataModuleLink.h"
#include "web/common/uCookieViewerJobs.h"
#include "web/common/uWebDialogLook.h"

namespace {

constexpr int kCaptionSlot = 1863;
constexpr int kOkSlot = 187;
constexpr int kDeleteHintSlot = 1865;
constexpr int kDeleteIcon = 50;

// The columns: title slot (0 for none), width at 96 dots per inch, centred.
struct TCookieColumn {
  int Slot;
  int Width;
  bool Centred;
};
constexpr TCookieColumn kColumns[] = {
    {104, 150, false}, {769, 150, false}, {89, 150, false}, {768, 150, false}, {1867, 75, true}, {1868, 75, true},
    {1869, 75, true},  {1870, 70, true},  {1871, 70, true}, {1949, 80, true},  {1950, 80, true}, {0, 20, true},
};
constexpr int kColumnCount = 12;
constexpr int kSecureColumn = 7;
constexpr int kHttpOnlyColumn = 8;
// Rows are drawn, and widths shared out, only while the header has its columns.
constexpr int kFewestColumns = 8;

constexpr int kSameSiteSlots[] = {1942, 1943, 1944, 1945};  // unspecified, none, lax, strict
constexpr int kLowSlot = 1946;
constexpr int kMediumSlot = 1947;
constexpr int kHighSlot = 1948;

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// A time the engine does not know comes as 0 (no date): its cell stays empty.
QString DateText(TDateTime aValue) { return aValue > 0 ? LocalDateText(aValue) : QString(); }
QString DateTimeText(TDateTime aValue) { return aValue > 0 ? LocalDateTimeText(aValue) : QString(); }

QString SameSiteText(TCefCookieSameSite aValue) {
  const auto Index = static_cast<int>(aValue);
  return Slot(Index >= 1 && Index <= 3 ? kSameSiteSlots[Index] : kSameSiteSlots[0]);
}

QString PriorityText(int aValue) {
  if (aValue == -1) return Slot(kLowSlot);
  if (aValue == 0) return Slot(kMediumSlot);
  return Slot(kHighSlot);
}

QString BoolText(bool aValue) { return aValue ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

TCookieViewer::TCookieViewer(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetCaption(QStringLiteral("CookieViewer"));
  SetBorderIcons(biSystemMenu | biMaximize);
  SetPosition(poScreenCenter);
  SetColor(clBtnFace);
  SetClientWidth(1160);
  SetClientHeight(482);
  ToolButtonPnl = MakeDialogPanel(*this, *this, alTop, 36, TPadding{7, 7, 7, 7});
  DeleteCookieBtn = MakeWebToolButton(*this, *ToolButtonPnl, QString());
  ButtonPnl = MakeDialogPanel(*this, *this, alBottom, 39, TPadding{7, 7, 7, 7});
  OKBtn = MakeDialogButton(*this, *ButtonPnl, alRight, 100, 25);
  OKBtn->SetDefault(true);
  OKBtn->SetModalResult(mrOk);
  CookiesPnl = MakeDialogPanel(*this, *this, alClient, 0, TPadding{7, 0, 7, 0});
  CookiesHc = TComponent::CreateOwned<THeaderControl>(*this);
  CookiesHc->SetParent(CookiesPnl);
  CookiesHc->SetAlign(alTop);
  CookiesHc->SetHeight(22);
  CookiesHc->Font().Assign(DialogFont());
  for (const TCookieColumn& Column : kColumns) {
    THeaderSection* Section = CookiesHc->AddSection(QString(), Column.Width);
    Section->SetAlignment(Column.Centred ? taCenter : taLeftJustify);
  }
  CookiesLb = TComponent::CreateOwned<TListBoxEx>(*this);
  CookiesLb->SetParent(CookiesPnl);
  CookiesLb->SetAlign(alClient);
  CookiesLb->SetStyle(lbVirtualOwnerDraw);
  CookiesLb->SetMultiSelect(true);
  CookiesLb->SetExtendedSelect(true);
  CookiesLb->SetColor(clWhite);
  CookiesLb->SetDoubleBuffered(true);
  CookiesLb->SetItemHeight(19);
  CookiesLb->SetShowHint(true);
  CookiesLb->SetShowFocusRect(false);
  CookiesLb->SetCustomDrawItem(true);
  CookiesLb->Font().Assign(DialogFont());
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);

  DeleteCookieBtn->OnClick = [this](TObject* Sender) { DeleteCookieBtnClick(Sender); };
  OKBtn->OnClick = [this](TObject* Sender) { OKBtnClick(Sender); };
  CookiesHc->OnResize = [this](TObject*) { CookiesHcResize(); };
  OnResize = [this](TObject*) { CookiesLb->Invalidate(); };
  CookiesLb->OnClick = [this](TObject*) { UpdateDeleteButton(); };
  CookiesLb->OnKeyUp = [this](TObject*, int&, TShiftState) { UpdateDeleteButton(); };
  CookiesLb->OnMouseMove = [this](TObject*, TShiftState, int aX, int aY) {
    CookiesLbMouseMove(aX, aY);
    UpdateCursor();
  };
  const auto Moved = [this](TObject*, TShiftState, int, int) { UpdateCursor(); };
  OnMouseMove = Moved;
  ToolButtonPnl->OnMouseMove = Moved;
  CookiesPnl->OnMouseMove = Moved;
  ButtonPnl->OnMouseMove = Moved;
  CookiesHc->OnMouseMove = Moved;
  CookiesLb->OnData = [this](TWinControl*, int aIndex, QString& aData) {
    aData = aIndex >= 0 && aIndex < FCookieArray.size() ? FCookieArray[aIndex].name : QString();
  };
  CookiesLb->OnDataFind = [this](TWinControl*, const QString& aText) {
    for (int I = 0; I < FCookieArray.size(); ++I)
      if (FCookieArray[I].name.compare(aText, Qt::CaseInsensitive) == 0) return I;
    return -1;
  };
  CookiesLb->OnCustomDrawItem = [this](TWinControl*, int aIndex, const TRect& aRect, TOwnerDrawState aState,
                                       unsigned aAction) { DrawCookieItem(aIndex, aRect, aState, aAction); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

TCookieViewer::~TCookieViewer() = default;

ICookieViewerJobs* TCookieViewer::Jobs() const { return dynamic_cast<ICookieViewerJobs*>(MainDataModule()); }

void TCookieViewer::UpdateTranslation() {
  SetCaption(Slot(kCaptionSlot));
  OKBtn->SetCaption(Slot(kOkSlot));
  DeleteCookieBtn->SetHint(Slot(kDeleteHintSlot));
  for (int I = 0; I < CookiesHc->SectionCount() && I < kColumnCount; ++I)
    CookiesHc->Section(I)->SetText(kColumns[I].Slot != 0 ? Slot(kColumns[I].Slot) : QString());
}

void TCookieViewer::FormShow(TObject*) {
  UpdateTranslation();
  LoadWebGlyph(*DeleteCookieBtn, kDeleteIcon, DownloadManager());
  FLastCookieIdx = -1;
  FitWebRowHeight(*CookiesLb, 4);
  CookiesLb->SetCount(0);
  TSize CheckBox{};
  GetCheckBoxSize(CheckBox);
  // A style that cannot tell keeps the classic box.
  if (CheckBox.cx > 0 && CheckBox.cy > 0) FCheckBoxSize = CheckBox;
  CookiesHcResize();
  if (ICookieViewerJobs* Module = Jobs()) (void)Module->FlushCookieStore(true);
  Refresh();
}

void TCookieViewer::SetBusy(bool aStarted) {
  if (aStarted) {
    CookiesLb->SetEnabled(false);
    ToolButtonPnl->SetEnabled(false);
    FStatus = kCookieViewerBusy;
  } else {
    FStatus = kCookieViewerIdle;
  }
  UpdateDeleteButton();
  UpdateCursor();
}

void TCookieViewer::Refresh() {
  ICookieViewerJobs* Module = Jobs();
  SetBusy(Module != nullptr && Module->VisitAllCookies(Handle()));
}

void TCookieViewer::CookiesVisited() {
  TCEFCustomCookieArray Collected;
  if (ICookieViewerJobs* Module = Jobs(); Module != nullptr && Module->CopyToCookieArray(Collected)) {
    FCookieArray = std::move(Collected);
    CookiesLb->SetCount(static_cast<int>(FCookieArray.size()));
  }
  CookiesLb->SetEnabled(true);
  ToolButtonPnl->SetEnabled(true);
  SetBusy(false);
}

void TCookieViewer::DeleteCookieBtnClick(TObject*) {
  if (FCookieArray.isEmpty() || CookiesLb->SelCount() == 0 || !DeleteCookieBtn->Enabled()) return;
  TCEFCustomCookieArray Selected;
  for (int I = 0; I < FCookieArray.size(); ++I)
    if (CookiesLb->Selected(I)) Selected.append(FCookieArray[I]);
  if (Selected.isEmpty()) return;
  ICookieViewerJobs* Module = Jobs();
  SetBusy(Module != nullptr && Module->DeleteCookies(Handle(), Selected));
}

void TCookieViewer::CookiesDeleted() {
  // The list kept its selection while the job ran: the unselected rows stay.
  if (CookiesLb->SelCount() > 0) {
    TCEFCustomCookieArray Kept;
    for (int I = 0; I < FCookieArray.size(); ++I)
      if (!CookiesLb->Selected(I)) Kept.append(FCookieArray[I]);
    FCookieArray = std::move(Kept);
    CookiesLb->SetEnabled(true);
    ToolButtonPnl->SetEnabled(true);
    CookiesLb->SetCount(0);
    CookiesLb->SetCount(static_cast<int>(FCookieArray.size()));
    FStatus = kCookieViewerIdle;
  }
  UpdateDeleteButton();
  UpdateCursor();
  CookiesLb->Invalidate();
}

void TCookieViewer::UpdateDeleteButton() {
  DeleteCookieBtn->SetEnabled(ToolButtonPnl->Enabled() && CookiesLb->SelCount() > 0);
}

void TCookieViewer::UpdateCursor() {
  const int State = FStatus.load();
  SetScreenCursor(State == kCookieViewerSettingUp || State == kCookieViewerBusy ? crAppStart : crDefault);
}

void TCookieViewer::OKBtnClick(TObject*) {
  if (FLauncher) FLauncher->SetResultOk(true);
}

void TCookieViewer::CookiesHcResize() {
  if (CookiesHc->SectionCount() <= kFewestColumns) return;
  const auto Width = [this](int aIndex) { return CookiesHc->Section(aIndex)->Width(); };
  const int Free = CookiesHc->Width() - (3 * Width(4) + 2 * Width(7) + Width(9) + Width(10) + Width(11));
  const int Share = static_cast<int>(std::lround(Free / 4.0));
  for (int I = 0; I < 3; ++I) CookiesHc->Section(I)->SetWidth(Share);
  CookiesHc->Section(3)->SetWidth(Free - 3 * Width(0));
}

QStringList TCookieViewer::ColumnTexts(int aIndex) const {
  if (aIndex < 0 || aIndex >= FCookieArray.size()) return {};
  const TCookie& Cookie = FCookieArray[aIndex];
  return {Cookie.name,
          Cookie.value,
          Cookie.domain,
          Cookie.path,
          DateText(Cookie.creation),
          DateText(Cookie.last_access),
          Cookie.has_expires ? DateText(Cookie.expires) : QString(),
          QString(),
          QString(),
          SameSiteText(Cookie.same_site),
          PriorityText(Cookie.priority)};
}

QString TCookieViewer::CookieDetails(int aIndex) const {
  if (aIndex < 0 || aIndex >= FCookieArray.size()) return {};
  const TCookie& Cookie = FCookieArray[aIndex];
  const auto Line = [](int aSlot, const QString& aValue) { return Slot(aSlot) + QStringLiteral(" : ") + aValue; };
  QStringList Lines{Line(kColumns[0].Slot, Cookie.name),
                    Line(kColumns[1].Slot, Cookie.value),
                    Line(kColumns[2].Slot, Cookie.domain),
                    Line(kColumns[3].Slot, Cookie.path),
                    Line(kColumns[4].Slot, DateTimeText(Cookie.creation)),
                    Line(kColumns[5].Slot, DateTimeText(Cookie.last_access)),
                    Line(kColumns[kSecureColumn].Slot, BoolText(Cookie.secure)),
                    Line(kColumns[kHttpOnlyColumn].Slot, BoolText(Cookie.httponly))};
  if (Cookie.has_expires) Lines << Line(kColumns[6].Slot, DateTimeText(Cookie.expires));
  return Lines.join(QStringLiteral("\r\n"));
}

void TCookieViewer::CookiesLbMouseMove(int aX, int aY) {
  const int Index = CookiesLb->ItemAtPos(TPoint{aX, aY});
  const int Row = Index >= 0 && Index < FCookieArray.size() ? Index : -1;
  if (Row == FLastCookieIdx) return;
  FLastCookieIdx = Row;
  CookiesLb->SetHint(CookieDetails(Row));
  CookiesLb->SetShowHint(Row >= 0);
}

void TCookieViewer::DrawCookieItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction) {
  TCanvasLock Lock(CookiesLb->Canvas());
  if ((aAction & (win::ODA_DRAWENTIRE | win::ODA_SELECT)) == 0) return;
  const TWebRowColors Colors =
      DrawWebRowBackground(*CookiesLb, aRect, WebRowSelected(*CookiesLb, aIndex, aState), UseThemes());
  if (aIndex < 0 || aIndex >= FCookieArray.size() || CookiesHc->SectionCount() <= kFewestColumns) return;
  const QStringList Texts = ColumnTexts(aIndex);
  for (int I = 0; I < Texts.size() && I < CookiesHc->SectionCount(); ++I) {
    const THeaderSection& Section = *CookiesHc->Section(I);
    if (I == kSecureColumn || I == kHttpOnlyColumn) {
      const bool Checked = I == kSecureColumn ? FCookieArray[aIndex].secure : FCookieArray[aIndex].httponly;
      const int Left = Section.Left() + (Section.Width() - FCheckBoxSize.cx) / 2;
      const int Top = aRect.Top + (aRect.Bottom - aRect.Top - FCheckBoxSize.cy) / 2;
      const TRect Box{Left, Top, Left + FCheckBoxSize.cx, Top + FCheckBoxSize.cy};
      if (UseThemes())
        TCustomUxTheme::DrawCheckBoxBkg(Box, Box, CookiesLb->Canvas().Handle(), false, false, Checked, false);
      else
        (void)gfx::DrawFrameControl(CookiesLb->Canvas().Handle(), Box, gfx::DFC_BUTTON,
                                    gfx::DFCS_BUTTONCHECK | (Checked ? gfx::DFCS_CHECKED : 0));
      continue;
    }
    DrawWebRowText(*CookiesLb, Texts[I], TRect{Section.Left() + 3, aRect.Top + 1, Section.Right() - 3, aRect.Bottom - 1},
                   Colors.Text, kColumns[I].Centred ? gfx::DT_CENTER : gfx::DT_LEFT);
  }
}

void TCookieViewer::WndProc(TMessage& aMessage) {
  if (ICookieViewerJobs* Module = Jobs()) {
    if (aMessage.Msg == Module->CookiesVisitedMsg()) {
      CookiesVisited();
      return;
    }
    if (aMessage.Msg == Module->CookiesDeletedMsg()) {
      CookiesDeleted();
      return;
    }
  }
  TChildFormEx::WndProc(aMessage);
}

bool TCookieViewerLauncher::Execute(TCustomForm* aOwner, win::HWND aHandle) {
  FResultOk = false;
  FCfgHandle = aHandle;
  auto Form = std::make_unique<TCookieViewer>(aOwner != nullptr ? aOwner
                                                               : (Application() ? Application()->MainForm() : nullptr));
  Form->AfterConstruction();
  FDialog = Form.get();
  Form->SetLauncher(this);
  Form->SetPopupParent(aOwner);
  Form->AfterCreation();
  Form->ShowModal();
  SetScreenCursor(crDefault);
  FDialog = nullptr;
  return FResultOk;
}
