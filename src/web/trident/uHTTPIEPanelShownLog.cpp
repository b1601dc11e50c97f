// What a legacy tab shows of its page, in the debug log: the address in its bar,
// its tab's caption, the lock and the private-mode hat.
#include <QLoggingCategory>

#include "ui/pages/uBrowserTabPage.h"
#include "web/common/uButtonBar.h"
#include "web/trident/uHTTPIEPanel.h"

// Quiet unless asked for ("quill.web.trident.shown.debug=true").
Q_LOGGING_CATEGORY(lcTridentShown, "quill.web.trident.shown", QtWarningMsg)

void THTTPIEPanel::LogShownPage() {
  if (!lcTridentShown().isDebugEnabled()) return;
  TBrowserTabPage* Page = ParentBrowserPage();
  const TButtonBar* Bar = ButtonBar();
  if (Page == nullptr || Bar == nullptr) return;
  QString Shown = QStringLiteral("legacy tab %1 shows \"%2\" captioned \"%3\"")
                      .arg(PageID())
                      .arg(Bar->URI(), Page->GetTabCaption(PageID()));
  if (Bar->ShowLock()) Shown += QStringLiteral(" with the lock");
  if (Bar->ShowHat()) Shown += QStringLiteral(" with the hat");
  if (Shown == FShownPage) return;
  FShownPage = Shown;
  qCDebug(lcTridentShown).noquote() << Shown;
}
