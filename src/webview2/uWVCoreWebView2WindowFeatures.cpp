#include "webview2/uWVCoreWebView2WindowFeatures.h"

#include "webview2/uWVWrapperCalls.h"

using namespace webview2;

using TFeatures = TCoreWebView2WindowFeatures;

TFeatures::TCoreWebView2WindowFeatures(ICoreWebView2WindowFeatures* aBaseIntf)
    : FBaseIntf(com::TComPtr<ICoreWebView2WindowFeatures>::Retain(aBaseIntf)) {}
TFeatures::~TCoreWebView2WindowFeatures() = default;

bool TFeatures::HasPosition() const {
  return wvcall::ReadBool("TCoreWebView2WindowFeatures.HasPosition", FBaseIntf,
                          &ICoreWebView2WindowFeatures::get_HasPosition);
}
bool TFeatures::HasSize() const {
  return wvcall::ReadBool("TCoreWebView2WindowFeatures.HasSize", FBaseIntf, &ICoreWebView2WindowFeatures::get_HasSize);
}
std::uint32_t TFeatures::Left() const {
  return wvcall::Read("TCoreWebView2WindowFeatures.Left", FBaseIntf, &ICoreWebView2WindowFeatures::get_Left);
}
std::uint32_t TFeatures::Top() const {
  return wvcall::Read("TCoreWebView2WindowFeatures.Top", FBaseIntf, &ICoreWebView2WindowFeatures::get_Top);
}
std::uint32_t TFeatures::Width() const {
  return wvcall::Read("TCoreWebView2WindowFeatures.Width", FBaseIntf, &ICoreWebView2WindowFeatures::get_Width);
}
std::uint32_t TFeatures::Height() const {
  return wvcall::Read("TCoreWebView2WindowFeatures.Height", FBaseIntf, &ICoreWebView2WindowFeatures::get_Height);
}
bool TFeatures::ShouldDisplayMenuBar() const {
  return wvcall::ReadBool("TCoreWebView2WindowFeatures.ShouldDisplayMenuBar", FBaseIntf,
                          &ICoreWebView2WindowFeatures::get_ShouldDisplayMenuBar);
}
bool TFeatures::ShouldDisplayStatus() const {
  return wvcall::ReadBool("TCoreWebView2WindowFeatures.ShouldDisplayStatus", FBaseIntf,
                          &ICoreWebView2WindowFeatures::get_ShouldDisplayStatus);
}
bool TFeatures::ShouldDisplayToolbar() const {
  return wvcall::ReadBool("TCoreWebView2WindowFeatures.ShouldDisplayToolbar", FBaseIntf,
                          &ICoreWebView2WindowFeatures::get_ShouldDisplayToolbar);
}
bool TFeatures::ShouldDisplayScrollBars() const {
  return wvcall::ReadBool("TCoreWebView2WindowFeatures.ShouldDisplayScrollBars", FBaseIntf,
                          &ICoreWebView2WindowFeatures::get_ShouldDisplayScrollBars);
}

void TFeatures::CopyToRecord(TWVWindowFeatures& aWindowFeatures) const {
  aWindowFeatures.HasPosition = HasPosition();
  aWindowFeatures.HasSize = HasSize();
  aWindowFeatures.Left = Left();
  aWindowFeatures.Top = Top();
  aWindowFeatures.Width = Width();
  aWindowFeatures.Height = Height();
  aWindowFeatures.ShouldDisplayMenuBar = ShouldDisplayMenuBar();
  aWindowFeatures.ShouldDisplayStatus = ShouldDisplayStatus();
  aWindowFeatures.ShouldDisplayToolbar = ShouldDisplayToolbar();
  aWindowFeatures.ShouldDisplayScrollBars = ShouldDisplayScrollBars();
}
