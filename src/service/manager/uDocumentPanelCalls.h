#pragma once
// What the document panels ask of the central service object besides their
// settings: the start-up state, the HTTP settings and content-type actions, the
// downloads window, freeing fetched resources and drawing a listed image. The
// service object implements it; main thread.
#include <QString>
#include <QStringList>

#include "platform/win/Types.h"

class TDownloadManager;
struct THTTPConfigInfo;
namespace gfx {
class TDeviceContext;
}  // namespace gfx

class IDocumentPanelCalls {
 public:
  // The start-up handshake's ready mask so far.
  virtual int Status() = 0;
  // 0 show, 1 save, 2 save and open, 3 media player.
  virtual int GetContentTypeAction(const QString& aContentType) = 0;
  // The downloads window shown.
  virtual void ShowDownloadDlg() = 0;
  // The number of pictures in the image list.
  virtual int ImageCount() = 0;
  // Image aIndex of the image list drawn fitted into the rectangle, under the
  // list's lock; nothing for an index outside the list.
  virtual void FitImageOnRect(int aIndex, gfx::TDeviceContext* aDestHDC, const TRect& aDestRect) = 0;
  // Has the fetch dispatcher run the three sweeps on its own thread.
  virtual void SendFreeResources() = 0;
  // The HTTP settings with the content types and their actions, as copies.
  virtual void HTTP_GetConfigInfo(THTTPConfigInfo& aConfigInfo, QStringList& aContentTypes, QStringList& aActions) = 0;

 protected:
  ~IDocumentPanelCalls() = default;
};

// The central object as what the document panels ask; nullptr for a null manager.
IDocumentPanelCalls* DocumentPanelCalls(TDownloadManager* aManager);
