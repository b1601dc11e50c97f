// The WebView2 tab's page printed to a PDF file: where it goes (the shared save
// question), the engine's print settings from the program's PDF settings, and the
// box that tells how it went once the browser has written it.
#include "foundation/uDisplayMetrics.h"
#include "foundation/uUnitConversions.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "service/manager/uManagerSettings.h"
#include "service/settings/uDMSettings.h"
#include "web/common/uPageFiles.h"
#include "web/webview2/uHTTPWV2Panel.h"
#include "web/webview2/uHTTPWV2PanelLog.h"
#include "webview2/uWVBrowser.h"
#include "webview2/uWVCoreWebView2PrintSettings.h"

namespace {

constexpr int kSlotPrintToPDF = 1373;  // "Print to PDF"
constexpr int kSlotPDFCreated = 1374;  // "PDF created successfully"
constexpr int kSlotPDFFailed = 1375;   // "There was an error creating the PDF file."
constexpr int kSlotPDFFiles = 1376;    // "PDF files"
constexpr double kMillimetresPerInch = 25.4;
constexpr TWVPrintOrientation kPortrait = 0;
constexpr TWVPrintOrientation kLandscape = 1;

}  // namespace

void WV2ApplyPdfSettings(TDMSettings& aSettings, const QString& aTitle, const QString& aURI,
                         TCoreWebView2PrintSettings& aPrint) {
  int Width = 0;
  int Height = 0;
  GetPaperSize(aSettings.WV2WBpage_size(), Width, Height);
  aPrint.SetPageWidth(Width / kMillimetresPerInch);
  aPrint.SetPageHeight(Height / kMillimetresPerInch);
  aPrint.SetOrientation(aSettings.WV2WBlandscape() ? kLandscape : kPortrait);
  aPrint.SetScaleFactor(aSettings.WV2WBScaleFactor() / 100.0);
  aPrint.SetMarginTop(PointsToInches(aSettings.WV2WBmargin_top()));
  aPrint.SetMarginBottom(PointsToInches(aSettings.WV2WBmargin_bottom()));
  aPrint.SetMarginLeft(PointsToInches(aSettings.WV2WBmargin_left()));
  aPrint.SetMarginRight(PointsToInches(aSettings.WV2WBmargin_right()));
  aPrint.SetShouldPrintBackgrounds(aSettings.WV2WBbackgrounds_enabled());
  aPrint.SetShouldPrintSelectionOnly(aSettings.WV2WBPrintSelectionOnly());
  aPrint.SetShouldPrintHeaderAndFooter(aSettings.WV2WBheader_footer_enabled());
  aPrint.SetHeaderTitle(aTitle);
  aPrint.SetFooterUri(aURI);
}

void THTTPWV2Panel::ButtonBarPrintToPDF(TObject*) {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (!FWebBrowser || Settings == nullptr) return;
  QString Path;
  if (!ChoosePageFilePath(ParentFormHandle(), CurrentTitle(), Tr(kSlotPDFFiles), QStringLiteral("pdf"),
                          Settings->DownloadsDir(),
                          [this](const QString& aCaption, const QString& aText) { return ShowQuestionMsg(aCaption, aText); },
                          Path))
    return;
  if (TCoreWebView2PrintSettings* Print = FWebBrowser->CoreWebView2PrintSettings(); Print != nullptr && Print->Initialized())
    WV2ApplyPdfSettings(*Settings, CurrentTitle(), CurrentURI(), *Print);
  if (!FWebBrowser->PrintToPdf(Path)) ShowErrorMsg(Tr(kSlotPrintToPDF), Tr(kSlotPDFFailed));
}

void THTTPWV2Panel::PrintToPdfCompleted(bool aSuccess) {
  if (Leaving()) return;
  // The box opens once the browser's answer has returned.
  if (!win::PostMessage(Handle(), WV2_WEB_PDF_PRINTED, aSuccess ? 1 : 0, 0))
    qCInfo(lcWebWebView2) << "the PDF's outcome was not shown";
}

void THTTPWV2Panel::ShowPdfPrinted(bool aSuccess) {
  if (aSuccess)
    ShowInfoMsg(Tr(kSlotPrintToPDF), Tr(kSlotPDFCreated));
  else
    ShowErrorMsg(Tr(kSlotPrintToPDF), Tr(kSlotPDFFailed));
}
