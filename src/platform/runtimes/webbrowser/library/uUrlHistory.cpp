/*
 * Passes the history interface's calls on to the process's one URL layer, so an address added
 * through one object is found through another.
 */
#include "platform/runtimes/webbrowser/library/uUrlHistory.h"

#include "platform/runtimes/webbrowser/library/uUrlLayerState.h"

namespace webbrowser::runtime {

HRESULT TUrlHistory::AddUrl(LPCWSTR aUrl, LPCWSTR, std::uint32_t) {
  if (!aUrl || !*aUrl) return com::E_INVALIDARG;
  UrlLayer().AddHistory(QString::fromUtf16(aUrl));
  return com::S_OK;
}

HRESULT TUrlHistory::QueryUrl(LPCWSTR aUrl) {
  if (!aUrl) return com::E_INVALIDARG;
  // S_FALSE is a success code; compare with S_OK.
  return UrlLayer().InHistory(QString::fromUtf16(aUrl)) ? com::S_OK : com::S_FALSE;
}

HRESULT TUrlHistory::ClearHistory() {
  UrlLayer().ClearHistory();
  return com::S_OK;
}

}  // namespace webbrowser::runtime
