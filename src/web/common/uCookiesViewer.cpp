#include "web/common/uCookiesViewer.h"

#include <algorithm>

#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "service/manager/uCookiesViewerCalls.h"
#include "storage/core/uMessageNumbers.h"
#include "ui/dialogs/uDialogControls.h"
#include "web/common/uWebDialogLook.h"

namespace {

constexpr int kColumnSlots[] = {89, 768, 104, 769, 770, 771};  // domain, path, name, value, created, expiry
constexpr int kColumnCount = 6;
constexpr int kValueColumn = 3;
constexpr int kColumnWidth = 110;  // every column but the value's, at 96 dots per inch
constexpr int kClearSlot = 772;
constexpr int kCaptionSlot = 773;
constexpr int kDeleteHintSlot = 1169;
constexpr int kDeletedAllSlot = 30;
constexpr int kDeleteAllFailedSlot = 31;
constexpr int kDeletedOneSlot = 32;
constexpr int kDeleteOneFailedSlot = 33;
constexpr int kDeleteIcon = 178;

QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

QString CookieTime(double aValue) { return aValue != 0 ? LocalDateTimeText(aValue) : QString(); }

}  // namespace

TCookiesForm::TCookiesForm(TComponent* AOwner) : TChildFormEx(AOwner) {
  SetCaption(QStringLiteral("CookiesForm"));
  SetPosition(poScreenCenter);
  SetColor(clBtnFace);
  SetClientWidth(732);
  SetClientHeight(255);
  SetConstraints(TSizeConstraints{700, 0, 0, 0});
  Panel1 = MakeDialogPanel(*this, *this, alTop, 30, TPadding{4, 4, 20, 4});
  DeleteCookieBtn = MakeWebToolButton(*this, *Panel1, QString());
  ClearCookiesBtn = MakeDialogButton(*this, *Panel1, alRight, 129, 22);
  CookiesSG = TComponent::CreateOwned<TStringGridEx>(*this);
  CookiesSG->SetParent(this);
  CookiesSG->SetAlign(alClient);
  CookiesSG->SetColCount(kColumnCount);
  CookiesSG->SetFixedCols(0);
  CookiesSG->SetRowCount(2);
  CookiesSG->SetFixedRows(1);
  CookiesSG->SetDefaultRowHeight(17);
  CookiesSG->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRowSelect | goRangeSelect);
  CookiesSG->SetScrollBars(ssVertical);
  CookiesSG->Font().Assign(DialogFont());
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);
  FCalls = CreateCookiesViewerCalls(DownloadManager());

  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnResize = [this](TObject* Sender) { FormResize(Sender); };
  OnCloseQuery = [this](TObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
  OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
  DeleteCookieBtn->OnClick = [this](TObject* Sender) { DeleteCookieBtnClick(Sender); };
  ClearCookiesBtn->OnClick = [this](TObject* Sender) { ClearCookiesBtnClick(Sender); };
  FillGrid();
}

TCookiesForm::~TCookiesForm() = default;

void TCookiesForm::UpdateTranslation() {
  for (int I = 0; I < kColumnCount; ++I) CookiesSG->SetCells(I, 0, Slot(kColumnSlots[I]));
  ClearCookiesBtn->SetCaption(Slot(kClearSlot));
  SetCaption(Slot(kCaptionSlot));
  DeleteCookieBtn->SetHint(Slot(kDeleteHintSlot));
}

void TCookiesForm::FormShow(TObject*) {
  LoadWebGlyph(*DeleteCookieBtn, kDeleteIcon, DownloadManager());
  UpdateTranslation();
}

void TCookiesForm::FormResize(TObject*) { SetColumnWidths(); }

void TCookiesForm::FormCloseQuery(TObject*, bool& CanClose) {
  if (FCookiesFormViewer) FCookiesFormViewer->SetCookiesForm(nullptr);
  CanClose = true;
}

void TCookiesForm::FormClose(TObject*, TCloseAction& Action) { Action = caFree; }

void TCookiesForm::SetBusy(bool aBusy) {
  Panel1->SetEnabled(!aBusy);
  SetScreenCursor(aBusy ? crAppStart : crDefault);
}

void TCookiesForm::UpdateData() {
  FCookieList.ClearAndFree();
  FillGrid();
  // Without the service object no answer would come to end the wait.
  if (!FCalls) return;
  FCalls->GetAllCookies(Handle());
  SetBusy(true);
}

void TCookiesForm::FillGrid() {
  const int Count = FCookieList.Count();
  CookiesSG->SetRowCount(std::max(Count + 1, 2));
  for (int Row = 1; Row < CookiesSG->RowCount(); ++Row) {
    const TBrowserCookie* Cookie = Row - 1 < Count ? FCookieList[Row - 1] : nullptr;
    const QString Texts[kColumnCount] = {Cookie ? Cookie->Domain : QString(),
                                         Cookie ? Cookie->Path : QString(),
                                         Cookie ? Cookie->Name : QString(),
                                         Cookie ? Cookie->Value : QString(),
                                         Cookie ? CookieTime(Cookie->Creation) : QString(),
                                         Cookie ? CookieTime(Cookie->Expires) : QString()};
    for (int Col = 0; Col < kColumnCount; ++Col) CookiesSG->SetCells(Col, Row, Texts[Col]);
  }
  SetColumnWidths();
}

void TCookiesForm::SetColumnWidths() {
  const int Ppi = GetScreenPixelsPerInch();
  const int Width = Ppi > 0 ? kColumnWidth * Ppi / 96 : kColumnWidth;
  for (int Col = 0; Col < kColumnCount; ++Col)
    if (Col != kValueColumn) CookiesSG->SetColWidths(Col, Width);
  CookiesSG->SetColWidths(kValueColumn, std::max(CookiesSG->AvailableWidth() - 5 * Width - 1, 0));
}

void TCookiesForm::DeleteCookieBtnClick(TObject*) {
  if (!FCalls) return;
  // The top row of a range only: the rows below it stay.
  const int Index = CookiesSG->Selection().Top - 1;
  if (Index < 0 || Index >= FCookieList.Count()) return;
  SetBusy(true);
  FCalls->Cookies_DeleteByID(Handle(), FCookieList[Index]->ID);
}

void TCookiesForm::ClearCookiesBtnClick(TObject*) {
  if (!FCalls) return;
  SetBusy(true);
  FCalls->Cookies_Delete(Handle());
}

void TCookiesForm::CookiesRead(bool aSuccess) {
  if (aSuccess && FCalls) {
    FCookieList.ClearAndFree();
    if (!FCalls->CopyCookieResults(FCookieList)) FCookieList.ClearAndFree();
    FillGrid();
  }
  SetBusy(false);
}

void TCookiesForm::CookieDeleted(bool aSuccess, qint64 aID) {
  SetBusy(false);
  if (!aSuccess) {
    ShowErrorMsg(Caption(), Slot(kDeleteOneFailedSlot));
    return;
  }
  for (int I = FCookieList.Count() - 1; I >= 0; --I) {
    if (FCookieList[I]->ID != aID) continue;
    std::unique_ptr<TBrowserCookie> Deleted(FCookieList[I]);
    FCookieList.Delete(I);
    break;
  }
  FillGrid();
  ShowInfoMsg(Caption(), Slot(kDeletedOneSlot));
}

void TCookiesForm::CookiesDeleted(bool aSuccess) {
  SetBusy(false);
  if (!aSuccess) {
    ShowErrorMsg(Caption(), Slot(kDeleteAllFailedSlot));
    return;
  }
  FCookieList.ClearAndFree();
  FillGrid();
  ShowInfoMsg(Caption(), Slot(kDeletedAllSlot));
}

void TCookiesForm::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case COOKIESDB_SELECT_ALL_DONE_MSG: CookiesRead(aMessage.WParam != 0); return;
    case COOKIESDB_DELETED_MSG: CookieDeleted(aMessage.WParam != 0, static_cast<qint64>(aMessage.LParam)); return;
    case COOKIESDB_ALL_DELETED_MSG: CookiesDeleted(aMessage.WParam != 0); return;
    default: TChildFormEx::WndProc(aMessage);
  }
}

bool TCookiesFormViewer::Execute(TCustomForm* aOwner) {
  TCustomForm* Owner = aOwner != nullptr ? aOwner : (Application() ? Application()->MainForm() : nullptr);
  auto Form = std::make_unique<TCookiesForm>(Owner);
  Form->AfterConstruction();
  FCookiesForm = Form.get();
  Form->SetCookiesFormViewer(this);
  Form->SetPopupParent(aOwner);
  Form->UpdateData();
  Form->AfterCreation();
  Form->ShowModal();
  SetScreenCursor(crDefault);
  FCookiesForm = nullptr;
  return true;
}
