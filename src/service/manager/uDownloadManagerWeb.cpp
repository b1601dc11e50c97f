// The web logins of web.db, passed on to its database thread unchanged.
#include "service/manager/uDownloadManager.h"
#include "storage/core/uWebDBThread.h"

namespace {

template <class TCall>
int WebRequest(const TThreadInUse<TWebDBThread>& aThread, const TCall& aCall) {
  return aThread ? aCall(*aThread) : -1;
}

template <class TCall>
bool WebCall(const TThreadInUse<TWebDBThread>& aThread, const TCall& aCall) {
  return aThread && aCall(*aThread);
}

}  // namespace

int TDownloadManager::Web_SelectAllHosts(win::HWND aHandle) {
  return WebRequest(WebDBThread(), [&](TWebDBThread& T) { return T.SelectAllHosts(aHandle); });
}

int TDownloadManager::Web_SelectHost(const QString& aHost, int aPort, const QString& aRealm, win::HWND aHandle) {
  return WebRequest(WebDBThread(), [&](TWebDBThread& T) { return T.SelectHost(aHost, aPort, aRealm, aHandle); });
}

int TDownloadManager::Web_SelectHost(int aHostID, win::HWND aHandle) {
  return WebRequest(WebDBThread(), [&](TWebDBThread& T) { return T.SelectHost(aHostID, aHandle); });
}

int TDownloadManager::Web_InsertHost(const QString& aHost, int aPort, const QString& aRealm, int aAutofill,
                                     win::HWND aHandle) {
  return WebRequest(WebDBThread(),
                    [&](TWebDBThread& T) { return T.InsertHost(aHost, aPort, aRealm, aAutofill, aHandle); });
}

int TDownloadManager::Web_UpdateHost(int aID, int aAutofill, win::HWND aHandle) {
  return WebRequest(WebDBThread(), [&](TWebDBThread& T) { return T.UpdateHost(aID, aAutofill, aHandle); });
}

int TDownloadManager::Web_CheckAutofill(const QString& aHost, const QString& aUsername, const QString& aPassword,
                                        const QString& aRealm, int aPort, win::HWND aHandle) {
  return WebRequest(WebDBThread(), [&](TWebDBThread& T) {
    return T.CheckAutofill(aHost, aUsername, aPassword, aRealm, aPort, aHandle);
  });
}

int TDownloadManager::Web_SelectAutofill(const QString& aHost, const QString& aRealm, int aPort, win::HWND aHandle) {
  return WebRequest(WebDBThread(), [&](TWebDBThread& T) { return T.SelectAutofill(aHost, aRealm, aPort, aHandle); });
}

int TDownloadManager::Web_SelectAutofill(int aHostID, win::HWND aHandle) {
  return WebRequest(WebDBThread(), [&](TWebDBThread& T) { return T.SelectAutofill(aHostID, aHandle); });
}

int TDownloadManager::Web_InsertAutofill(int aHostID, const QString& aHost, int aPort, const QString& aRealm,
                                         int aAutofill, int aFieldType, const QString& aName1, const QString& aValue1,
                                         const QString& aName2, const QString& aValue2, win::HWND aHandle) {
  return WebRequest(WebDBThread(), [&](TWebDBThread& T) {
    return T.InsertAutofill(aHostID, aHost, aPort, aRealm, aAutofill, aFieldType, aName1, aValue1, aName2, aValue2,
                            aHandle);
  });
}

int TDownloadManager::Web_UpdateAutofill(int aID, int aHostID, int aFieldType, const QString& aName1,
                                         const QString& aValue1, const QString& aName2, const QString& aValue2,
                                         win::HWND aHandle) {
  return WebRequest(WebDBThread(), [&](TWebDBThread& T) {
    return T.UpdateAutofill(aID, aHostID, aFieldType, aName1, aValue1, aName2, aValue2, aHandle);
  });
}

bool TDownloadManager::Web_DeleteHost(int aID, win::HWND aHandle) {
  return WebCall(WebDBThread(), [&](TWebDBThread& T) { return T.DeleteHost(aID, aHandle); });
}

bool TDownloadManager::Web_DeleteAllHosts(win::HWND aHandle) {
  return WebCall(WebDBThread(), [&](TWebDBThread& T) { return T.DeleteAllHosts(aHandle); });
}

bool TDownloadManager::Web_DeleteAutofill(int aID, win::HWND aHandle) {
  return WebCall(WebDBThread(), [&](TWebDBThread& T) { return T.DeleteAutofill(aID, aHandle); });
}

bool TDownloadManager::Web_DeleteAllAutoFill(win::HWND aHandle) {
  return WebCall(WebDBThread(), [&](TWebDBThread& T) { return T.DeleteAllAutoFill(aHandle); });
}

bool TDownloadManager::Web_DeleteLoginAutoFill(win::HWND aHandle) {
  return WebCall(WebDBThread(), [&](TWebDBThread& T) { return T.DeleteLoginAutoFill(aHandle); });
}

bool TDownloadManager::Web_CopySelectHostResults(int aReqID, THostData& aHost) {
  return WebCall(WebDBThread(), [&](TWebDBThread& T) { return T.CopySelectHostResults(aReqID, aHost); });
}

bool TDownloadManager::Web_CopySelectAllHostsResults(int aReqID, THostCfgArray& aResult) {
  return WebCall(WebDBThread(), [&](TWebDBThread& T) { return T.CopySelectAllHostsResults(aReqID, aResult); });
}

bool TDownloadManager::Web_CopyCheckAutofillResults(int aReqID, THostAutoFillResultItem& aResult) {
  return WebCall(WebDBThread(), [&](TWebDBThread& T) { return T.CopyCheckAutofillResults(aReqID, aResult); });
}

bool TDownloadManager::Web_CopyAutofillResults(int aReqID, TAutoFillResultsArray& aArray) {
  return WebCall(WebDBThread(), [&](TWebDBThread& T) { return T.CopyAutofillResults(aReqID, aArray); });
}
