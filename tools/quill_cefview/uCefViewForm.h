#pragma once
// A window that shows one page through the browser component: a linked host control
// over the form's client area and the component that makes its browser inside it.
// The component's events come on the runtime's threads; the form takes what it shows
// (the caption, its report lines, its close) to the main thread. Closing the form
// closes the browser first and ends once the runtime has let it go.
#include <QString>
#include <functional>

#include "platform/vcl/Forms.h"

class TCEFLinkedWindowParent;
class TChromium;

class TCefViewForm : public TCustomForm {
 public:
  explicit TCefViewForm(TComponent* AOwner) : TCustomForm(AOwner) {}
  ~TCefViewForm() override;
  // The form's controls, once the form itself is made.
  void AfterConstruction() override;

  [[nodiscard]] TChromium* Chromium() const { return FChromium; }
  [[nodiscard]] TCEFLinkedWindowParent* Host() const { return FHost; }
  // Makes the browser in the host with aURL as its first page; false when the
  // component refused (no runtime context yet, or a browser already).
  [[nodiscard]] bool Open(const QString& aURL);
  // The browser has been closed and the runtime has let it go.
  [[nodiscard]] bool BrowserGone() const { return FBrowserGone; }

  // What happened, as one line each, on the main thread: "title <text>",
  // "load-end <status> <address>", "load-error <code> <address>", "closed".
  std::function<void(const QString& aLine)> OnReport;

  bool CloseQuery() override;

 private:
  // Runs aTask on the main thread later, unless the form is gone by then.
  void Post(std::function<void()> aTask);
  void Report(const QString& aLine);

  TCEFLinkedWindowParent* FHost = nullptr;
  TChromium* FChromium = nullptr;
  // Main thread only.
  bool FClosing = false;
  bool FBrowserGone = false;
};
