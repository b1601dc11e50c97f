#pragma once
// One job of the WebView2 tab's worker thread: a downloaded favicon (request type
// 1) or large icon (2) to decode, or the page's HTML (4) whose head is read. The
// icon side is the tabs' shared resource; the HTML and the navigation id are
// written before the job is queued and never copied out.
#include <QString>

#include "web/common/uTabIconResource.h"

class QIODevice;

// The request types.
constexpr qint32 WV2_RSC_FAVICON = 1;
constexpr qint32 WV2_RSC_BIG_FAVICON = 2;
constexpr qint32 WV2_RSC_PAGE_HTML = 4;

class TPendingWV2RscItem final : public TTabIconResource {
 public:
  // The whole of aStream, read from its start; false (nothing changed) for a
  // missing or empty stream.
  [[nodiscard]] bool CopyFromStream(QIODevice* aStream);

  QString HTML;               // the page's HTML (type 4)
  quint64 NavigationID = 0;   // the page's navigation (type 4; carried only)
};
