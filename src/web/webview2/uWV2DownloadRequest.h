#pragma once
// A download a WebView2 page starts, as a tab and a popup window answer it: the
// external download manager takes it, it goes into the downloads folder under its
// cleaned name, or it waits behind the request's deferral for the user's choice of
// file. One waits at a time; a request not left waiting is let go at once, so the
// next download is handled again. A deferral still open when the holder goes is
// completed: the runtime never waits for an owner that has gone. Main thread.
#include <QString>
#include <functional>
#include <memory>

#include "platform/runtimes/webview2/api/uWebView2EventArgs.h"
#include "platform/win/WinTypes.h"

class IHTTPWV2PanelCalls;
class TCoreWebView2Deferral;
class TCoreWebView2DownloadStartingEventArgs;
class TDMSettings;

class TWV2DownloadRequest {
 public:
  // Whether an existing file may be replaced, asked with a caption and a text.
  using TAskReplace = std::function<bool(const QString& aCaption, const QString& aText)>;

  TWV2DownloadRequest();
  TWV2DownloadRequest(const TWV2DownloadRequest&) = delete;
  TWV2DownloadRequest& operator=(const TWV2DownloadRequest&) = delete;
  ~TWV2DownloadRequest();

  // Answers the runtime's download start. aPostAsk posts the owner's question for
  // the file (false when it could not). False when the request was left to the
  // runtime's own handling: another one waits, or its operation cannot be read.
  [[nodiscard]] bool Start(webview2::ICoreWebView2DownloadStartingEventArgs* aArgs, IHTTPWV2PanelCalls& aCalls,
                           TDMSettings& aSettings, const std::function<bool()>& aPostAsk);
  // The question's step: the save dialog over aParent, and whether a file there is
  // replaced. A chosen file becomes the result path; anything else cancels the
  // download. The deferral is completed and the request let go in every case.
  void AskPath(TDMSettings* aSettings, win::HWND aParent, const TAskReplace& aAskReplace);
  [[nodiscard]] bool Waiting() const { return static_cast<bool>(FArgs); }
  // Completes an open deferral and lets go of the request.
  void Release();

 private:
  std::unique_ptr<TCoreWebView2DownloadStartingEventArgs> FArgs;
  std::unique_ptr<TCoreWebView2Deferral> FDeferral;
};

// Completes an open deferral, whatever the answer is then, and frees it.
void ReleaseWV2Deferral(std::unique_ptr<TCoreWebView2Deferral>& aDeferral);
