#pragma once
// A page printed on the printer the user picks: the print dialog opens over the view
// without blocking the loop, and the printer stays until the engine has printed.
#include <QPageLayout>
#include <optional>

class QWebEngineView;

namespace qtengine {

// The object name of the print dialog while it shows.
inline constexpr const char* CPrintDialogName = "QuillPrintDialog";

// aLayout: the page set-up the user chose before (none: the printer's own).
void PrintWithDialog(QWebEngineView& aView, const std::optional<QPageLayout>& aLayout = std::nullopt);

}  // namespace qtengine
