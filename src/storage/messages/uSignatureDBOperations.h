#pragma once
// What the signatures.db thread does for the central service object on the
// caller's thread: the two whole-table operations hold the file's named mutex,
// the copy takes only the thread's result lock. Its database thread implements it.
#include "foundation/uMessageRecords.h"

class ISignatureDBOperations {
 public:
  virtual bool GetSignatureInfoArray(TSignatureInfoArray& aSignatureInfoArray) = 0;
  // Inserts the new, rewrites the changed and deletes the removed signatures.
  virtual bool SetSignatureInfoArray(TSignatureInfoArray& aSignatureInfoArray) = 0;
  // The signatures SIGNATURES_LOAD_MSG read last.
  virtual bool CopyToSignatureInfoArray(TSignatureInfoArray& aRsltArray) = 0;

 protected:
  ~ISignatureDBOperations() = default;
};
