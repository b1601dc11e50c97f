/*
 * Turns a class id into a factory and the factory into a control or a URL history. GetClassObject
 * checks the id and returns a TFactory that keeps it; CreateInstance later chooses by that id what
 * to make, so an unknown id fails before a factory exists.
 */
#include "platform/runtimes/webbrowser/library/uClassFactory.h"

#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webbrowser/api/uUrlLayer.h"
#include "platform/runtimes/webbrowser/api/uWebBrowser.h"
#include "platform/runtimes/webbrowser/library/uControl.h"
#include "platform/runtimes/webbrowser/library/uUrlHistory.h"

namespace webbrowser::runtime {

namespace {

class TFactory final : public com::TComObject<TFactory, IClassFactory> {
 public:
  explicit TFactory(const GUID& aClsid) : fClsid(aClsid) {}

  HRESULT CreateInstance(IUnknown* aOuter, REFIID aIid, void** aObject) override {
    return Guarded("CreateInstance", [&] {
      if (!aObject) return com::E_POINTER;
      *aObject = nullptr;
      if (aOuter) return CLASS_E_NOAGGREGATION;
      // The URL history is made before the thread is looked up, so it needs no message loop.
      if (fClsid == kUrlHistoryClsid) return com::MakeComObject<TUrlHistory>()->QueryInterface(aIid, aObject);
      com::IMessageLoops* loops = MessageLoops();
      // Its events come from its thread's loop: nothing is made without one.
      const std::uint64_t thread = loops ? loops->CurrentThread() : 0;
      // Zero stands both for no loop service and for a service that reports thread 0; the caller's
      // pointer is already null by then.
      if (thread == 0) return com::E_FAIL;
      CallLog().Record(QStringLiteral("WebBrowser"), QStringLiteral("Create"));
      return com::MakeComObject<TControl>(thread)->QueryInterface(aIid, aObject);
    });
  }

 private:
  const GUID fClsid;
  TLiveObject fLive;
};

}  // namespace

HRESULT GetClassObject(const GUID& aClsid, REFIID aIid, void** aObject) {
  if (!aObject) return com::E_POINTER;
  *aObject = nullptr;
  if (aClsid != kWebBrowserClsid && aClsid != kUrlHistoryClsid) return CLASS_E_CLASSNOTAVAILABLE;
  return com::MakeComObject<TFactory>(aClsid)->QueryInterface(aIid, aObject);
}

}  // namespace webbrowser::runtime
