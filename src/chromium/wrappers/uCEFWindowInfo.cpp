#include "chromium/wrappers/uCEFWindowInfo.h"

#include "chromium/wrappers/uCEFStrings.h"

namespace {

void Reset(cef_window_info_t& aInfo, cef_window_handle_t aParent, const QString& aName, std::uint32_t aExStyle) {
  aInfo = cef_window_info_t{};
  aInfo.ex_style = aExStyle;
  aInfo.window_name = TextToCefString(aName);
  aInfo.parent_window = aParent;
}

}  // namespace

void InitWindowInfoAsChild(cef_window_info_t& aInfo, cef_window_handle_t aParent, const TCefWindowRect& aRect,
                           const QString& aName, std::uint32_t aExStyle) {
  Reset(aInfo, aParent, aName, aExStyle);
  aInfo.style = CEF_CHILD_WINDOW_STYLE;
  aInfo.bounds = {aRect.Left, aRect.Top, aRect.Right - aRect.Left, aRect.Bottom - aRect.Top};
}

void InitWindowInfoAsPopUp(cef_window_info_t& aInfo, cef_window_handle_t aParent, const QString& aName,
                           std::uint32_t aExStyle) {
  Reset(aInfo, aParent, aName, aExStyle);
  aInfo.style = CEF_POPUP_WINDOW_STYLE;
  aInfo.bounds = {CEF_CW_USEDEFAULT, CEF_CW_USEDEFAULT, CEF_CW_USEDEFAULT, CEF_CW_USEDEFAULT};
}

void InitWindowInfoAsWindowless(cef_window_info_t& aInfo, cef_window_handle_t aParent, const QString& aName,
                                std::uint32_t aExStyle) {
  Reset(aInfo, aParent, aName, aExStyle);
  aInfo.windowless_rendering_enabled = 1;
}
