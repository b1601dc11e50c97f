#pragma once
// The binding's wrapper over the page set-up that printing to PDF takes. Every value
// reads 0 (empty text, false) when the wrapper holds nothing or the runtime fails,
// and writes then do nothing. Main thread only.
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2Settings.h"
#include "webview2/uWVTypes.h"

// Portrait or landscape, the runtime's value unchanged.
using TWVPrintOrientation = webview2::COREWEBVIEW2_PRINT_ORIENTATION;

class TCoreWebView2PrintSettings {
 public:
  explicit TCoreWebView2PrintSettings(webview2::ICoreWebView2PrintSettings* aBaseIntf);
  TCoreWebView2PrintSettings(const TCoreWebView2PrintSettings&) = delete;
  TCoreWebView2PrintSettings& operator=(const TCoreWebView2PrintSettings&) = delete;
  ~TCoreWebView2PrintSettings();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }
  [[nodiscard]] webview2::ICoreWebView2PrintSettings* BaseIntf() const { return FBaseIntf.Get(); }

  [[nodiscard]] TWVPrintOrientation Orientation() const;
  void SetOrientation(TWVPrintOrientation aValue);
  [[nodiscard]] double ScaleFactor() const;
  void SetScaleFactor(double aValue);
  [[nodiscard]] double PageWidth() const;
  void SetPageWidth(double aValue);
  [[nodiscard]] double PageHeight() const;
  void SetPageHeight(double aValue);
  [[nodiscard]] double MarginTop() const;
  void SetMarginTop(double aValue);
  [[nodiscard]] double MarginBottom() const;
  void SetMarginBottom(double aValue);
  [[nodiscard]] double MarginLeft() const;
  void SetMarginLeft(double aValue);
  [[nodiscard]] double MarginRight() const;
  void SetMarginRight(double aValue);
  [[nodiscard]] bool ShouldPrintBackgrounds() const;
  void SetShouldPrintBackgrounds(bool aValue);
  [[nodiscard]] bool ShouldPrintSelectionOnly() const;
  void SetShouldPrintSelectionOnly(bool aValue);
  [[nodiscard]] bool ShouldPrintHeaderAndFooter() const;
  void SetShouldPrintHeaderAndFooter(bool aValue);
  [[nodiscard]] wvstring HeaderTitle() const;
  void SetHeaderTitle(const wvstring& aValue);
  [[nodiscard]] wvstring FooterUri() const;
  void SetFooterUri(const wvstring& aValue);

 private:
  com::TComPtr<webview2::ICoreWebView2PrintSettings> FBaseIntf;
};
