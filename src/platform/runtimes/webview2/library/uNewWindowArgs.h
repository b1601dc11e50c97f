/*
 * Describes a requested window and carries the handlers' reply to it. The raiser fills
 * TNewWindowRequest, builds the arguments from it and hands them to the handlers. Once no deferral
 * is open it reads NewWindow() and Handled(). Reading them earlier could miss a reply that a
 * handler has postponed.
 */
#pragma once
// The arguments of a page's request for a new window, and the features it asked
// that window to have.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webview2/api/uWebView2CoreWebView.h"
#include "platform/runtimes/webview2/library/uDeferral.h"
#include "platform/runtimes/webview2/library/uRuntimeHost.h"
#include "platform/runtimes/webview2/library/uVersionOffer.h"

#include <QString>

namespace webview2::runtime {

// left and top mean something only with hasPosition, width and height only with hasSize. The four
// display flags start true, so a request that says nothing about them asks for every bar.
struct TWindowFeaturesData {
  bool hasPosition = false;
  bool hasSize = false;
  std::uint32_t left = 0;
  std::uint32_t top = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool menuBar = true;
  bool status = true;
  bool toolbar = true;
  bool scrollBars = true;
};

// Keeps its own copy of the data, so a handler that holds a reference to the features can still
// read them after the arguments are gone.
class TWindowFeatures final : public com::TComObject<TWindowFeatures, ICoreWebView2WindowFeatures> {
 public:
  explicit TWindowFeatures(const TWindowFeaturesData& aData) : fData(aData) {}

  HRESULT get_HasPosition(BOOL* aValue) override;
  HRESULT get_HasSize(BOOL* aValue) override;
  HRESULT get_Left(std::uint32_t* aValue) override;
  HRESULT get_Top(std::uint32_t* aValue) override;
  HRESULT get_Height(std::uint32_t* aValue) override;
  HRESULT get_Width(std::uint32_t* aValue) override;
  HRESULT get_ShouldDisplayMenuBar(BOOL* aValue) override;
  HRESULT get_ShouldDisplayStatus(BOOL* aValue) override;
  HRESULT get_ShouldDisplayToolbar(BOOL* aValue) override;
  HRESULT get_ShouldDisplayScrollBars(BOOL* aValue) override;

 private:
  TLiveObject fLive;
  const TWindowFeaturesData fData;
};

struct TNewWindowRequest {
  QString uri;
  QString name;  // the window name the page gave
  bool userInitiated = false;
  TWindowFeaturesData features;
};

// Combines the COM interface with TDeferringArgs, which supplies the Deferrals() that GetDeferral
// draws on. NewWindow() lends its pointer without adding a reference, so a caller that needs the
// view beyond the life of these arguments must retain it.
class TNewWindowRequestedArgs final
    : public com::TComObject<TNewWindowRequestedArgs, ICoreWebView2NewWindowRequestedEventArgs2>,
      public TDeferringArgs {
 public:
  explicit TNewWindowRequestedArgs(TNewWindowRequest aRequest);

  HRESULT QueryInterface(REFIID aIid, void** aObject) override;
  // What the handlers answered, read once the answer is final.
  [[nodiscard]] ICoreWebView2* NewWindow() const { return fNewWindow.Get(); }
  // Independent of NewWindow(): putting a view does not set this flag, and setting the flag needs
  // no view.
  [[nodiscard]] bool Handled() const { return fHandled; }

  HRESULT get_Uri(LPWSTR* aUri) override;
  HRESULT put_NewWindow(ICoreWebView2* aNewWindow) override;
  HRESULT get_NewWindow(ICoreWebView2** aNewWindow) override;
  HRESULT put_Handled(BOOL aHandled) override;
  HRESULT get_Handled(BOOL* aHandled) override;
  HRESULT get_IsUserInitiated(BOOL* aIsUserInitiated) override;
  HRESULT GetDeferral(ICoreWebView2Deferral** aDeferral) override;
  HRESULT get_WindowFeatures(ICoreWebView2WindowFeatures** aValue) override;
  HRESULT get_Name(LPWSTR* aValue) override;

 private:
  TLiveObject fLive;
  // Has to stay above fFeatures, which is built from it.
  const TNewWindowRequest fRequest;
  const TVersionOffer fVersions;
  const com::TComPtr<TWindowFeatures> fFeatures;
  // Holds a reference to the chosen view until it is replaced or the arguments die.
  com::TComPtr<ICoreWebView2> fNewWindow;
  // Stays false when no handler answers.
  bool fHandled = false;
};

}  // namespace webview2::runtime
