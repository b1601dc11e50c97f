#pragma once
// The loader a browser component test starts, kept apart from the component's
// headers: the loader's header and the core web view's both name the
// resource-context type, so no file includes both.
#include "platform/runtimes/webview2/api/uWebView2.h"
#include "webview2/WVTempRegistry.h"

#include <QString>
#include <memory>

class TWVLoader;

namespace webview2test {

class TStartedLoader {
 public:
  // A loader over the scripted runtime, its folders under aFolder, the runtime's
  // version recorded; not started.
  explicit TStartedLoader(const QString& aFolder);
  TStartedLoader(const TStartedLoader&) = delete;
  TStartedLoader& operator=(const TStartedLoader&) = delete;
  ~TStartedLoader();

  // The start sequence; with aWait until the environment arrived from the loop.
  [[nodiscard]] bool Start(bool aWait);
  [[nodiscard]] bool Initialized() const;
  [[nodiscard]] webview2::ICoreWebView2Environment* Environment() const;
  [[nodiscard]] QString ErrorMessage() const;
  // The switches the loader adds to the browser's command line.
  void SetAdditionalBrowserArguments(const QString& aArguments);

 private:
  TWVTempRegistry fRegistry;
  std::unique_ptr<TWVLoader> fLoader;
  bool fRecorded = false;
};

}  // namespace webview2test
