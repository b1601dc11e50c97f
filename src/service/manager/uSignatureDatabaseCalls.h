#pragma once
// The central service object's calls on the signature database (signatures.db)
// as the e-mail and news engines and the composers make them: direct or posted
// to the database thread as the e-mail calls are. The service object implements
// it; any thread.
#include "foundation/uMessageRecords.h"
#include "platform/win/WinTypes.h"

class TDownloadManager;

class ISignatureDatabaseCalls {
 public:
  virtual bool Signatures_GetSignatureInfoArray(TSignatureInfoArray& aSignatures) = 0;
  virtual bool Signatures_SetSignatureInfoArray(TSignatureInfoArray& aSignatures) = 0;
  // Posted; the signatures are then taken with Signatures_CopySignatureInfoArray.
  virtual void Signatures_GetSignatureInfoArray(win::HWND aHandle) = 0;
  virtual bool Signatures_CopySignatureInfoArray(TSignatureInfoArray& aSignatures) = 0;
  virtual void Signatures_FullCheck(win::HWND aHandle) = 0;

 protected:
  ~ISignatureDatabaseCalls() = default;
};

// The central object as its signature calls; nullptr for a null manager.
ISignatureDatabaseCalls* SignatureDatabaseCalls(TDownloadManager* aManager);
