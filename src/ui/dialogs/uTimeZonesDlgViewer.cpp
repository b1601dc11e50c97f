/*
 * Converts TZI records to and from bytes and runs the modal dialog that lists the zones. Execute
 * creates the dialog, whose AfterConstruction loads, sorts and shows the zones, and links it to
 * the viewer before showing it. A click on a row stores its offset in the dialog; only OK copies
 * it to the viewer and sets the result to true, while Cancel writes zeros and false. The caller
 * reads the viewer's offset after Execute returns true.
 */
#include "ui/dialogs/uTimeZonesDlgViewer.h"

#include <QtEndian>
#include <algorithm>
#include <exception>
#include <memory>

#include "foundation/uDateTime.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "ui/controls/uUiLog.h"

namespace {

constexpr int kCaptionSlot = 981;
constexpr int kOkSlot = 187;
constexpr int kCancelSlot = 186;

void ReadTime(const uchar* aBytes, TSystemTime& aTime) {
  // The order here is the position of each field in the record's bytes and must match WriteTime.
  std::uint16_t* Words[] = {&aTime.wYear, &aTime.wMonth, &aTime.wDayOfWeek, &aTime.wDay,
                            &aTime.wHour, &aTime.wMinute, &aTime.wSecond,   &aTime.wMilliseconds};
  for (int Index = 0; Index < 8; ++Index) *Words[Index] = qFromLittleEndian<std::uint16_t>(aBytes + 2 * Index);
}

void WriteTime(uchar* aBytes, const TSystemTime& aTime) {
  const std::uint16_t Words[] = {aTime.wYear, aTime.wMonth,  aTime.wDayOfWeek, aTime.wDay,
                                 aTime.wHour, aTime.wMinute, aTime.wSecond,    aTime.wMilliseconds};
  for (int Index = 0; Index < 8; ++Index) qToLittleEndian(Words[Index], aBytes + 2 * Index);
}

}  // namespace

bool ReadTZI(const QByteArray& aBytes, TTZI& aTZI) {
  // Leaves aTZI untouched when the value is too long.
  if (aBytes.size() > kTZISize) return false;
  // A shorter value fills the record's start; the rest stays zero.
  uchar Raw[kTZISize] = {};
  std::copy(aBytes.begin(), aBytes.end(), reinterpret_cast<char*>(Raw));
  aTZI.Bias = qFromLittleEndian<std::int32_t>(Raw);
  aTZI.StdBias = qFromLittleEndian<std::int32_t>(Raw + 4);
  aTZI.DltBias = qFromLittleEndian<std::int32_t>(Raw + 8);
  // Three 4-byte biases end at 12; eight 2-byte words take 16 more, so the second date starts at
  // 28 and ends at 44.
  ReadTime(Raw + 12, aTZI.StdDate);
  ReadTime(Raw + 28, aTZI.DltDate);
  return true;
}

QByteArray WriteTZI(const TTZI& aTZI) {
  QByteArray Bytes(kTZISize, '\0');
  auto* Raw = reinterpret_cast<uchar*>(Bytes.data());
  qToLittleEndian(aTZI.Bias, Raw);
  qToLittleEndian(aTZI.StdBias, Raw + 4);
  qToLittleEndian(aTZI.DltBias, Raw + 8);
  WriteTime(Raw + 12, aTZI.StdDate);
  WriteTime(Raw + 28, aTZI.DltDate);
  return Bytes;
}

// --- TTimeZonesDlg

TTimeZonesDlg::TTimeZonesDlg(TComponent* AOwner) : TChildForm(AOwner) {
  SetCaption(QStringLiteral("Time zones"));
  SetBorderStyle(bsSizeable);
  SetBorderIcons(biSystemMenu);
  SetBounds(0, 0, 440, 380);
  ButtonPnl = TComponent::CreateOwned<TPanel>(*this);
  ButtonPnl->SetParent(this);
  ButtonPnl->SetShowCaption(false);
  ButtonPnl->SetParentColor(true);
  ButtonPnl->SetHeight(41);
  ButtonPnl->SetAlign(alBottom);
  ButtonPnl->SetPadding(TPadding{8, 8, 8, 8});
  CancelBtn = TComponent::CreateOwned<TButton>(*this);
  CancelBtn->SetParent(ButtonPnl);
  CancelBtn->SetCaption(QStringLiteral("Cancel"));
  CancelBtn->SetAlign(alRight);
  OkBtn = TComponent::CreateOwned<TButton>(*this);
  OkBtn->SetParent(ButtonPnl);
  OkBtn->SetCaption(QStringLiteral("Ok"));
  OkBtn->SetAlign(alRight);
  OkBtn->SetAlignWithMargins(true);
  OkBtn->SetMargins(TMargins{0, 0, 8, 0});
  TimeZonesLb = TComponent::CreateOwned<TListBox>(*this);
  TimeZonesLb->SetParent(this);
  TimeZonesLb->SetAlign(alClient);
  // Comes after the children are built so that they are scaled too: the sizes above are for 96
  // dots per inch.
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);

  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
  OkBtn->OnClick = [this](TObject* Sender) { OkBtnClick(Sender); };
  CancelBtn->OnClick = [this](TObject* Sender) { CancelBtnClick(Sender); };
  TimeZonesLb->OnClick = [this](TObject* Sender) { TimeZonesLbClick(Sender); };
  // OkBtnClick reads no row itself; it hands over what TimeZonesLbClick stored last.
  TimeZonesLb->OnDblClick = [this](TObject* Sender) { OkBtnClick(Sender); };
}

TTimeZonesDlg::~TTimeZonesDlg() {
  // Frees the items that LoadTimeZones released into the list; the list is null if
  // AfterConstruction never ran.
  if (FTimeZonesList) FTimeZonesList->ClearAndFree();
}

void TTimeZonesDlg::AfterConstruction() {
  TChildForm::AfterConstruction();
  FTimeZonesList = std::make_unique<TFastList<TTimeZoneItem>>();
  LoadTimeZones();
  FillTimeZonesList();
}

void TTimeZonesDlg::LoadTimeZones() {
  const std::vector<TTimeZoneEntry> Entries = CurrentTimeZones();
  std::vector<std::unique_ptr<TTimeZoneItem>> Items;
  for (const TTimeZoneEntry& Entry : Entries) {
    auto Item = std::make_unique<TTimeZoneItem>();
    // A zone that cannot be read is skipped; the others still load.
    if (!Entry.Readable || !ReadTZI(Entry.TZI, Item->TZI)) {
      qCWarning(lcUi) << "a time zone could not be read:" << Entry.Display;
      continue;
    }
    Item->Display = Entry.Display;
    Items.push_back(std::move(Item));
  }
  // Smaller bias first means east first: -330 (UTC+05:30) comes before 300 (UTC-05:00). Zones with
  // equal bias keep the source's order.
  std::stable_sort(Items.begin(), Items.end(), [](const auto& A, const auto& B) { return A->TZI.Bias < B->TZI.Bias; });
  for (auto& Item : Items) FTimeZonesList->Add(Item.release());
}

void TTimeZonesDlg::FillTimeZonesList() {
  QStringList Lines;
  // Keeps the lines in the order of the items, since TimeZonesLbClick uses the row's index to find
  // the zone.
  for (int Index = 0; Index < FTimeZonesList->Count(); ++Index) Lines << (*FTimeZonesList)[Index]->Display;
  TimeZonesLb->Clear();
  TimeZonesLb->SetItems(Lines);
}

void TTimeZonesDlg::FormShow(TObject*) {
  SetCaption(GlobalTranslations().GetItem(kCaptionSlot));
  OkBtn->SetCaption(GlobalTranslations().GetItem(kOkSlot));
  CancelBtn->SetCaption(GlobalTranslations().GetItem(kCancelSlot));
}

void TTimeZonesDlg::TimeZonesLbClick(TObject*) {
  const int Index = TimeZonesLb->ItemIndex();
  // Without a valid row the earlier choice stays.
  if (Index < 0 || Index >= FTimeZonesList->Count()) return;
  // Bias counts the opposite way: -330 becomes 330 minutes east, split into 5 hours, 30 minutes
  // and a plus.
  FOffset = -(*FTimeZonesList)[Index]->TZI.Bias;
  SplitUTCOffset(FOffset, FHours, FMinutes, FPositiveSign);
}

void TTimeZonesDlg::OkBtnClick(TObject*) {
  if (FDlgViewer) {
    FDlgViewer->SetOffset(FOffset);
    FDlgViewer->SetHours(FHours);
    FDlgViewer->SetMinutes(FMinutes);
    FDlgViewer->SetPositiveSign(FPositiveSign);
    FDlgViewer->SetFormResult(true);
  }
  Close();
}

void TTimeZonesDlg::CancelBtnClick(TObject*) {
  if (FDlgViewer) {
    // Clears what an earlier OK may have left in the same viewer.
    FDlgViewer->SetOffset(0);
    FDlgViewer->SetHours(0);
    FDlgViewer->SetMinutes(0);
    FDlgViewer->SetPositiveSign(true);
    FDlgViewer->SetFormResult(false);
  }
  Close();
}

void TTimeZonesDlg::FormClose(TObject*, TCloseAction& Action) {
  if (FDlgViewer) FDlgViewer->SetChildDlg(nullptr);
  Action = caFree;
}

// --- TTimeZonesDlgViewer

bool TTimeZonesDlgViewer::Execute(TComponent* aOwner) {
  std::unique_ptr<TTimeZonesDlg> Dialog;
  TComponent* Owner = aOwner != nullptr ? aOwner : (Application() ? Application()->MainForm() : nullptr);
  Dialog = std::make_unique<TTimeZonesDlg>(Owner);
  // Runs before the dialog is shown, as TimeZonesLbClick and TimeZones() use the list without
  // checking that it exists.
  Dialog->AfterConstruction();
  FChildDlg = Dialog.get();
  // Null when aOwner is null or no form, even if the main form became the owner.
  Dialog->SetPopupParent(dynamic_cast<TCustomForm*>(aOwner));
  // Must be set before ShowModal: without a viewer the OK button closes the dialog and its choice
  // is lost.
  Dialog->SetDlgViewer(this);
  Dialog->ShowModal();
  FChildDlg = nullptr;
  return FFormResult;
}
