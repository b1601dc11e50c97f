/*
 * Keeps a print layout in a plain struct and puts a COM object with one getter and setter pair per
 * field around it. The struct stands apart from the object because the page engine's PrintToPdf
 * takes it directly, with no COM interface involved. An owner that sets nothing still gets a
 * complete layout, since each number and flag has a default here.
 */
#pragma once
// The page set-up a print to PDF uses, as the owner fills it; each write logged.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webview2/api/uWebView2Settings.h"
#include "platform/runtimes/webview2/library/uRuntimeHost.h"

#include <QString>

namespace webview2::runtime {

// Sizes and margins in inches: a portrait letter page with 1 cm margins to start with.
struct TPrintValues {
  // 0 is portrait; put_Orientation accepts only 0 and 1.
  COREWEBVIEW2_PRINT_ORIENTATION orientation = 0;
  // A factor, not inches: 1.0 prints at full size.
  double scaleFactor = 1.0;
  double pageWidth = 8.5;
  double pageHeight = 11.0;
  // 0.4 inch is 1.016 cm, the rounded centimetre named above.
  double marginTop = 0.4;
  double marginBottom = 0.4;
  double marginLeft = 0.4;
  double marginRight = 0.4;
  bool shouldPrintBackgrounds = false;
  bool shouldPrintSelectionOnly = false;
  bool shouldPrintHeaderAndFooter = false;
  // Header and footer texts start empty, and the flag above starts off.
  QString headerTitle;
  QString footerUri;
};

class TPrintSettings final : public com::TComObject<TPrintSettings, ICoreWebView2PrintSettings> {
 public:
  // A reference to the live fields, not a snapshot: a later put_ call shows through it. Copy the
  // struct to keep a layout fixed while a print runs, and do not hold the reference beyond the
  // object's life.
  [[nodiscard]] const TPrintValues& Values() const { return fValues; }

  HRESULT get_Orientation(COREWEBVIEW2_PRINT_ORIENTATION* aValue) override;
  HRESULT put_Orientation(COREWEBVIEW2_PRINT_ORIENTATION aValue) override;
  HRESULT get_ScaleFactor(double* aValue) override;
  HRESULT put_ScaleFactor(double aValue) override;
  HRESULT get_PageWidth(double* aValue) override;
  HRESULT put_PageWidth(double aValue) override;
  HRESULT get_PageHeight(double* aValue) override;
  HRESULT put_PageHeight(double aValue) override;
  HRESULT get_MarginTop(double* aValue) override;
  HRESULT put_MarginTop(double aValue) override;
  HRESULT get_MarginBottom(double* aValue) override;
  HRESULT put_MarginBottom(double aValue) override;
  HRESULT get_MarginLeft(double* aValue) override;
  HRESULT put_MarginLeft(double aValue) override;
  HRESULT get_MarginRight(double* aValue) override;
  HRESULT put_MarginRight(double aValue) override;
  HRESULT get_ShouldPrintBackgrounds(BOOL* aValue) override;
  HRESULT put_ShouldPrintBackgrounds(BOOL aValue) override;
  HRESULT get_ShouldPrintSelectionOnly(BOOL* aValue) override;
  HRESULT put_ShouldPrintSelectionOnly(BOOL aValue) override;
  HRESULT get_ShouldPrintHeaderAndFooter(BOOL* aValue) override;
  HRESULT put_ShouldPrintHeaderAndFooter(BOOL aValue) override;
  HRESULT get_HeaderTitle(LPWSTR* aValue) override;
  HRESULT put_HeaderTitle(LPCWSTR aValue) override;
  HRESULT get_FooterUri(LPWSTR* aValue) override;
  HRESULT put_FooterUri(LPCWSTR aValue) override;

 private:
  // Sizes and margins are positive or zero; anything else is refused.
  static HRESULT SetLength(const char* aMember, double& aField, double aValue, bool aPositive);
  // Static like SetLength: both work only on the field handed in by reference, so one helper
  // serves several members.
  static HRESULT SetText(const char* aMember, QString& aField, LPCWSTR aValue);

  TLiveObject fLive;
  TPrintValues fValues;
};

}  // namespace webview2::runtime
