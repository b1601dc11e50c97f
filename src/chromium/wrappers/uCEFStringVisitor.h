#pragma once
// The visitor that receives a frame's source or text: the Own structure (which
// ignores the text), the Fast form calling a procedure and the Custom form handing
// the text to the browser component once.
#include <functional>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFCallbackInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"

class TCefStringVisitorOwn : public TCefBaseRefCountedOwn, public virtual ICefStringVisitor {
 public:
  TCefStringVisitorOwn();
  void Visit(const QString& aText) override;
};

using TCefStringVisitorProc = std::function<void(const QString& aText)>;

class TCefFastStringVisitor : public TCefStringVisitorOwn {
 public:
  // aVisit must be set.
  explicit TCefFastStringVisitor(TCefStringVisitorProc aVisit);
  void Visit(const QString& aText) override;

 private:
  const TCefStringVisitorProc FVisit;
};

class TCustomCefStringVisitor : public TCefStringVisitorOwn {
 public:
  explicit TCustomCefStringVisitor(TCefEventsCellRef aEvents);
  // The first call reaches the component, whether it then succeeds or throws; a
  // failure is reported here and goes no further.
  void Visit(const QString& aText) override;

 private:
  TCefEventsLink FEvents;
};
