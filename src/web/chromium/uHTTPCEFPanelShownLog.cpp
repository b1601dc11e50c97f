// What a Chromium tab shows of its page, in the debug log: the address in its
// bar, the caption of its tab and the private-mode hat. The window draws these
// itself, so a run under a test X server reads them here.
#include <QLoggingCategory>

#include "ui/pages/uBrowserTabPage.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/common/uButtonBar.h"

// Quiet unless asked for ("quill.web.chromium.shown.debug=true").
Q_LOGGING_CATEGORY(lcWebChromiumShown, "quill.web.chromium.shown", QtWarningMsg)

void THTTPCEFPanel::LogShownPage() {
  if (!lcWebChromiumShown().isDebugEnabled()) return;
  TBrowserTabPage* Page = ParentBrowserPage();
  const TButtonBar* Bar = ButtonBar();
  if (Page == nullptr || Bar == nullptr) return;
  const QString Shown = QStringLiteral("tab %1 shows \"%2\" captioned \"%3\"%4")
                            .arg(PageID())
                            .arg(Bar->URI(), Page->GetTabCaption(PageID()),
                                 Bar->ShowHat() ? QStringLiteral(" with the hat") : QString());
  if (Shown == FShownPage) return;
  FShownPage = Shown;
  qCDebug(lcWebChromiumShown).noquote() << Shown;
}
