#pragma once
// The message viewer's worker: it keeps a copy of the MIME text handed over and
// parses it into its own message object, so that a large message never stops
// the main thread. The panel copies the text in (CopyFromStream), posts
// VIEWER_PROCESS_RESOURCE_MSG and, on VIEWER_RESOURCE_PROCESSED_MSG with wParam
// 1, takes the parsed message out (CopyToArticle). The text and the message are
// reused for every message shown.
#include <QByteArray>
#include <memory>

#include "mail/uViewerPanelThread.h"

class TArticle;

class TMessageViewerThread final : public TViewerPanelThread {
 public:
  explicit TMessageViewerThread(IWinControlTarget* aControl);
  ~TMessageViewerThread() override;

  // The own text becomes exactly aStream (nothing of an earlier, longer text
  // stays); waits while a parse runs. False without resources.
  [[nodiscard]] bool CopyFromStream(const QByteArray& aStream);
  // aDstArticle becomes a full copy of the parsed message.
  [[nodiscard]] bool CopyToArticle(TArticle* aDstArticle);

 protected:
  void CreateResources() override;
  void FreeResources() override;
  bool ProcessResource() override;

 private:
  // Guarded by ResourceCS.
  std::unique_ptr<TArticle> FArticle;
  std::unique_ptr<QByteArray> FStream;
};
