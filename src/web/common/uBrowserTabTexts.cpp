/*
 * Builds the caption of a browser tab from its page state and hands the bar its translated file
 * filters.
 */
#include "web/common/uBrowserTabTexts.h"

#include "i18n/uTranslations.h"
#include "web/common/uButtonBar.h"
#include "web/common/uButtonBarTables.h"

namespace {

constexpr int kSlotPDFFiles = 1376;
constexpr int kSlotImageFiles = 1302;
constexpr int kSlotMHTMLFiles = 1993;
constexpr int kSlotTextFiles = 1261;

}  // namespace

QString BrowserTabCaption(const QString& aPendingURI, const QString& aTitle, const QString& aCurrentURI,
                          bool aPrivateMode) {
  QString Caption = aPendingURI;
  if (Caption.isEmpty()) {
    // A title returns at once and skips the blank-page test below, so a page titled "about:blank"
    // keeps that caption.
    if (!aTitle.isEmpty()) return aPrivateMode ? aTitle + QStringLiteral(" - ") + Tr(kSlotPrivateMode) : aTitle;
    Caption = aCurrentURI;
  }
  // A pending "about:blank" gives an empty caption even when a title is set, because the title is
  // only looked at when no address is pending.
  return IsAboutBlankURI(Caption) ? QString() : Caption;
}

bool IsAboutBlankURI(const QString& aText) {
  return aText.trimmed().compare(QLatin1String("about:blank"), Qt::CaseInsensitive) == 0;
}

void SetBrowserTabFileFilters(TButtonBar& aBar) {
  const QString Html = Tr(kSlotHTMLFiles) + QStringLiteral("|*.htm;*.html|");
  const QString Shortcuts = Tr(kSlotInternetShortcuts) + QStringLiteral("|*.url|");
  const QString Mhtml = Tr(kSlotMHTMLFiles) + QStringLiteral("|*.mht|");
  // No closing separator, as this entry ends the save filter; the open filter adds one before its
  // last entry.
  const QString Text = Tr(kSlotTextFiles) + QStringLiteral("|*.txt");
  aBar.SetOpenFileFilter(Html + Shortcuts + Tr(kSlotPDFFiles) + QStringLiteral("|*.pdf|") + Tr(kSlotImageFiles) +
                         QStringLiteral("|*.jpg;*.jpeg;*.png;*.gif;*.bmp;*.ico;*.svg|") + Mhtml + Text +
                         QStringLiteral("|") + Tr(kSlotAllFiles) + QStringLiteral("|*.*"));
  aBar.SetSaveFileFilter(Html + Shortcuts + Mhtml + Text);
}
