#pragma once
// The visitor a frame calls with its document in a render process: the Own
// structure (whose visit does nothing), the Fast form calling a procedure with the
// document, and the Fast form that also hands on the browser and frame it was made
// for.
#include <functional>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFDomInterfaces.h"

class ICefBrowser;
class ICefFrame;

class TCefDomVisitorOwn : public TCefBaseRefCountedOwn, public virtual ICefDomVisitor {
 public:
  TCefDomVisitorOwn();
  void Visit(const TRefPtr<ICefDomDocument>& aDocument) override;
};

using TCefDomVisitorProc = std::function<void(const TRefPtr<ICefDomDocument>& aDocument)>;
using TCefDomVisitorProc2 = std::function<void(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                               const TRefPtr<ICefDomDocument>& aDocument)>;

class TCefFastDomVisitor : public TCefDomVisitorOwn {
 public:
  // aProc must be set.
  explicit TCefFastDomVisitor(TCefDomVisitorProc aProc);
  void Visit(const TRefPtr<ICefDomDocument>& aDocument) override;

 private:
  const TCefDomVisitorProc FProc;
};

class TCefFastDomVisitor2 : public TCefDomVisitorOwn {
 public:
  // aProc must be set; the browser and frame are held until the visitor goes.
  TCefFastDomVisitor2(TRefPtr<ICefBrowser> aBrowser, TRefPtr<ICefFrame> aFrame, TCefDomVisitorProc2 aProc);
  void Visit(const TRefPtr<ICefDomDocument>& aDocument) override;

 private:
  const TRefPtr<ICefBrowser> FBrowser;
  const TRefPtr<ICefFrame> FFrame;
  const TCefDomVisitorProc2 FProc;
};
