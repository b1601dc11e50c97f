#pragma once
// The time-zone dialog: the zones the system knows, sorted by their offset
// (eastern first), each shown by its display name; the launcher hands back
// the offset of the zone chosen (signed minutes east of UTC, also as sign,
// hours and minutes). The zones are the Windows zone ids that ICU maps, each
// as the record the Windows registry keeps for it.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/uFastList.h"
#include "platform/vcl/ListControls.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"
#include "ui/dialogs/uTimeZoneSource.h"

struct TSystemTime {
  std::uint16_t wYear = 0, wMonth = 0, wDayOfWeek = 0, wDay = 0;
  std::uint16_t wHour = 0, wMinute = 0, wSecond = 0, wMilliseconds = 0;
};

// The registry's "TZI" record of a zone (44 bytes, little-endian). Bias is the
// minutes to add to local time to get UTC (UTC+01:00 has -60).
struct TTZI {
  std::int32_t Bias = 0;
  std::int32_t StdBias = 0;
  std::int32_t DltBias = 0;
  TSystemTime StdDate;
  TSystemTime DltDate;
};
constexpr int kTZISize = 44;

// Reads at most 44 bytes into the record; false for more than 44.
[[nodiscard]] bool ReadTZI(const QByteArray& aBytes, TTZI& aTZI);
QByteArray WriteTZI(const TTZI& aTZI);

class TTimeZoneItem {
 public:
  QString Display;
  TTZI TZI;
};

class TTimeZonesDlgViewer;

class TTimeZonesDlg : public TChildForm {
 public:
  explicit TTimeZonesDlg(TComponent* AOwner);
  ~TTimeZonesDlg() override;
  void AfterConstruction() override;

  TTimeZonesDlgViewer* DlgViewer() const { return FDlgViewer; }
  void SetDlgViewer(TTimeZonesDlgViewer* aViewer) { FDlgViewer = aViewer; }
  const TFastList<TTimeZoneItem>& TimeZones() const { return *FTimeZonesList; }

  TPanel* ButtonPnl = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;
  TListBox* TimeZonesLb = nullptr;

  void OkBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);
  void TimeZonesLbClick(TObject* Sender);

 private:
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  // A zone that cannot be read is left out; the list is always sorted.
  void LoadTimeZones();
  void FillTimeZonesList();

  TTimeZonesDlgViewer* FDlgViewer = nullptr;
  std::unique_ptr<TFastList<TTimeZoneItem>> FTimeZonesList;
  int FOffset = 0;
  int FHours = 0;
  int FMinutes = 0;
  bool FPositiveSign = true;
};

class TTimeZonesDlgViewer {
 public:
  TTimeZonesDlgViewer() = default;
  TTimeZonesDlgViewer(const TTimeZonesDlgViewer&) = delete;
  TTimeZonesDlgViewer& operator=(const TTimeZonesDlgViewer&) = delete;

  // True when the user confirmed; false (the dialog freed) on any failure.
  bool Execute(TComponent* aOwner);

  TTimeZonesDlg* ChildDlg() const { return FChildDlg; }
  void SetChildDlg(TTimeZonesDlg* aValue) { FChildDlg = aValue; }
  int Offset() const { return FOffset; }
  void SetOffset(int aValue) { FOffset = aValue; }
  int Hours() const { return FHours; }
  void SetHours(int aValue) { FHours = aValue; }
  int Minutes() const { return FMinutes; }
  void SetMinutes(int aValue) { FMinutes = aValue; }
  bool PositiveSign() const { return FPositiveSign; }
  void SetPositiveSign(bool aValue) { FPositiveSign = aValue; }
  bool FormResult() const { return FFormResult; }
  void SetFormResult(bool aValue) { FFormResult = aValue; }

 private:
  TTimeZonesDlg* FChildDlg = nullptr;
  int FOffset = 0;
  int FHours = 0;
  int FMinutes = 0;
  bool FPositiveSign = true;
  bool FFormResult = false;
};
