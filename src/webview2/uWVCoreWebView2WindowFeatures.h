#pragma once
// The binding's wrapper over the position, size and decorations a page asked for when
// it opened a new window, and the record the popup window copies them into. Main
// thread only.
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2EventArgs.h"

#include <cstdint>

struct TWVWindowFeatures {
  bool HasPosition = false;
  bool HasSize = false;
  std::uint32_t Left = 0;
  std::uint32_t Top = 0;
  std::uint32_t Width = 0;
  std::uint32_t Height = 0;
  bool ShouldDisplayMenuBar = false;
  bool ShouldDisplayStatus = false;
  bool ShouldDisplayToolbar = false;
  bool ShouldDisplayScrollBars = false;
};

class TCoreWebView2WindowFeatures {
 public:
  explicit TCoreWebView2WindowFeatures(webview2::ICoreWebView2WindowFeatures* aBaseIntf);
  TCoreWebView2WindowFeatures(const TCoreWebView2WindowFeatures&) = delete;
  TCoreWebView2WindowFeatures& operator=(const TCoreWebView2WindowFeatures&) = delete;
  ~TCoreWebView2WindowFeatures();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }
  [[nodiscard]] webview2::ICoreWebView2WindowFeatures* BaseIntf() const { return FBaseIntf.Get(); }

  [[nodiscard]] bool HasPosition() const;
  [[nodiscard]] bool HasSize() const;
  [[nodiscard]] std::uint32_t Left() const;
  [[nodiscard]] std::uint32_t Top() const;
  [[nodiscard]] std::uint32_t Width() const;
  [[nodiscard]] std::uint32_t Height() const;
  [[nodiscard]] bool ShouldDisplayMenuBar() const;
  [[nodiscard]] bool ShouldDisplayStatus() const;
  [[nodiscard]] bool ShouldDisplayToolbar() const;
  [[nodiscard]] bool ShouldDisplayScrollBars() const;

  // Every field from the property of its name (false and 0 for what cannot be read).
  void CopyToRecord(TWVWindowFeatures& aWindowFeatures) const;

 private:
  com::TComPtr<webview2::ICoreWebView2WindowFeatures> FBaseIntf;
};
