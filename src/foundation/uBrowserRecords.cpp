/*
 * Resets records by assigning default-constructed ones, so the header's member initialisers define
 * the cleared state.
 */
#include "foundation/uBrowserRecords.h"

void InitServerInfo(TServerInfo& aInfo) {
  const int ResponseCode = aInfo.ResponseCode;
  aInfo = TServerInfo{};
  aInfo.ResponseCode = ResponseCode;
}

void ClearHTTPResourceInfo(THTTPResourceInfo& aInfo) {
  // Carries ResponseCode across the reset; ThreadStatus is cleared with the rest.
  TServerInfo ServerInfo = aInfo.ServerInfo;
  InitServerInfo(ServerInfo);
  aInfo = THTTPResourceInfo{};
  aInfo.ServerInfo = ServerInfo;
}

void InitPopupFeatures(TCustomPopupFeatures& aFeatures) { aFeatures = TCustomPopupFeatures{}; }

void ClearFindResult(TCefFindResult& aResult) { aResult = TCefFindResult{}; }
