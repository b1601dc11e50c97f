#pragma once
// The central service object's calls on the stored web logins (web.db) as the
// login dialog makes them: each posted to the database thread, which answers the
// dialog's window; the check's result is then copied out. The service object
// implements it; main thread.
#include <QString>

#include "platform/win/WinTypes.h"

class TDownloadManager;
struct THostAutoFillResultItem;

class IWebLoginCalls {
 public:
  virtual int Web_CheckAutofill(const QString& aHost, const QString& aUsername, const QString& aPassword,
                                const QString& aRealm, int aPort, win::HWND aHandle) = 0;
  virtual int Web_InsertAutofill(int aHostID, const QString& aHost, int aPort, const QString& aRealm, int aAutofill,
                                 int aFieldType, const QString& aName1, const QString& aValue1, const QString& aName2,
                                 const QString& aValue2, win::HWND aHandle) = 0;
  virtual int Web_UpdateAutofill(int aID, int aHostID, int aFieldType, const QString& aName1, const QString& aValue1,
                                 const QString& aName2, const QString& aValue2, win::HWND aHandle) = 0;
  virtual bool Web_CopyCheckAutofillResults(int aReqID, THostAutoFillResultItem& aResult) = 0;

 protected:
  ~IWebLoginCalls() = default;
};

// The central object as its web-login calls; nullptr for a null manager.
IWebLoginCalls* WebLoginCalls(TDownloadManager* aManager);
