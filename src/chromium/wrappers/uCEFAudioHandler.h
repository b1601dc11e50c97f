#pragma once
// The audio handler: the runtime asks for the output parameters of a browser's
// audio and then streams it (start, packets of samples, stop, error). The Own
// class does nothing; the Custom class forwards to the browser component.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"

class TCefAudioHandlerOwn : public TCefBaseRefCountedOwn, public virtual ICefAudioHandler {
 public:
  TCefAudioHandlerOwn();
  void GetAudioParameters(const TRefPtr<ICefBrowser>& aBrowser, TCefAudioParameters& aParams, bool& aResult) override;
  void OnAudioStreamStarted(const TRefPtr<ICefBrowser>& aBrowser, const TCefAudioParameters& aParams,
                            int aChannels) override;
  void OnAudioStreamPacket(const TRefPtr<ICefBrowser>& aBrowser, const float** aData, int aFrames,
                           std::int64_t aPts) override;
  void OnAudioStreamStopped(const TRefPtr<ICefBrowser>& aBrowser) override;
  void OnAudioStreamError(const TRefPtr<ICefBrowser>& aBrowser, const QString& aMessage) override;
  void RemoveReferences() override {}
};

class TCustomAudioHandler : public TCefAudioHandlerOwn {
 public:
  explicit TCustomAudioHandler(TCefEventsCellRef aEvents);
  ~TCustomAudioHandler() override;
  void GetAudioParameters(const TRefPtr<ICefBrowser>& aBrowser, TCefAudioParameters& aParams, bool& aResult) override;
  void OnAudioStreamStarted(const TRefPtr<ICefBrowser>& aBrowser, const TCefAudioParameters& aParams,
                            int aChannels) override;
  void OnAudioStreamPacket(const TRefPtr<ICefBrowser>& aBrowser, const float** aData, int aFrames,
                           std::int64_t aPts) override;
  void OnAudioStreamStopped(const TRefPtr<ICefBrowser>& aBrowser) override;
  void OnAudioStreamError(const TRefPtr<ICefBrowser>& aBrowser, const QString& aMessage) override;
  void RemoveReferences() override;

 private:
  TCefEventsLink FEvents;
};
