#pragma once
// For the tests of the handlers the client hands out: a handler's structure
// held the way the runtime holds it, a bare structure in the runtime's place,
// and a recording component whose forwards also write what a real component
// writes into the records it is handed.
#include <optional>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFRenderHandler.h"
#include "support/chromium/RecordingChromiumEvents.h"

// The structure of aHandler with the runtime's reference, given back at the
// end.
template <class TStruct>
class TRuntimeHold {
 public:
  template <class THandler>
  explicit TRuntimeHold(const TRefPtr<THandler>& aHandler) : FStruct(reinterpret_cast<TStruct*>(aHandler->Wrap())) {}
  TRuntimeHold(const TRuntimeHold&) = delete;
  TRuntimeHold& operator=(const TRuntimeHold&) = delete;
  ~TRuntimeHold() { FStruct->base.release(&FStruct->base); }
  TStruct* operator->() const { return FStruct; }
  [[nodiscard]] TStruct* get() const { return FStruct; }

 private:
  TStruct* FStruct;
};

// A counted structure of aSize bytes whose members are all unset: a frame or a
// browser handed to a callback, or a structure that is not the handler it
// claims.
class TRuntimeObject : public TCefBaseRefCountedOwn {
 public:
  explicit TRuntimeObject(std::size_t aSize) : TCefBaseRefCountedOwn(aSize) {}
  // The structure with one reference that the receiver takes over.
  template <class TStruct>
  [[nodiscard]] TStruct* Give() {
    return reinterpret_cast<TStruct*>(Wrap());
  }
};

// An accessibility handler of the program's.
class TTestAccessibilityHandler : public TCefBaseRefCountedOwn, public virtual ICefAccessibilityHandler {
 public:
  TTestAccessibilityHandler() : TCefBaseRefCountedOwn(sizeof(cef_base_ref_counted_t)) {}
};

// The arguments of each call of aOperation from the aFrom-th on, joined by commas.
[[nodiscard]] inline QStringList ArgumentsOf(const TRecordingChromiumEvents& aEvents, const QString& aOperation,
                                             int aFrom) {
  QStringList found;
  for (const TChromiumEventCall& call : aEvents.Calls())
    if (call.Name == aOperation) found << call.Arguments.mid(aFrom).join(QLatin1Char(','));
  return found;
}

// Every call as "Name(its arguments after the browser)".
[[nodiscard]] inline QStringList CallsPastTheBrowser(const TRecordingChromiumEvents& aEvents) {
  QStringList seen;
  for (const TChromiumEventCall& call : aEvents.Calls())
    seen << call.Name + QLatin1Char('(') + call.Arguments.mid(1).join(QLatin1Char(',')) + QLatin1Char(')');
  return seen;
}

// Records as its base does; the in/out answers set here are written too.
class TWritingChromiumEvents : public TRecordingChromiumEvents {
 public:
  std::optional<TCefRect> ViewRect;
  TRefPtr<ICefAccessibilityHandler> Accessibility;
  std::optional<int> SampleRate;
  bool AudioAnswer = false;
  TCefSize PaperSize{};

  void DoGetViewRect(const TRefPtr<ICefBrowser>& browser, TCefRect& rect) override {
    TRecordingChromiumEvents::DoGetViewRect(browser, rect);
    if (ViewRect) rect = *ViewRect;
  }
  void DoGetAccessibilityHandler(TRefPtr<ICefAccessibilityHandler>& aAccessibilityHandler) override {
    TRecordingChromiumEvents::DoGetAccessibilityHandler(aAccessibilityHandler);
    aAccessibilityHandler = Accessibility;
  }
  void DoGetAudioParameters(const TRefPtr<ICefBrowser>& browser, TCefAudioParameters& params, bool& aResult) override {
    TRecordingChromiumEvents::DoGetAudioParameters(browser, params, aResult);
    if (SampleRate) params.sample_rate = *SampleRate;
    aResult = AudioAnswer;
  }
  TCefSize DoGetPDFPaperSize(const TRefPtr<ICefBrowser>& browser, int deviceUnitsPerInch) override {
    (void)TRecordingChromiumEvents::DoGetPDFPaperSize(browser, deviceUnitsPerInch);
    return PaperSize;
  }
};
