#pragma once
// A page printed on the printer the user picks: the print dialog opens over the view
// without blocking the loop, and the printer stays until the engine has printed.
class QWebEngineView;

namespace qtengine {

// The object name of the print dialog while it shows.
inline constexpr const char* CPrintDialogName = "QuillPrintDialog";

void PrintWithDialog(QWebEngineView& aView);

}  // namespace qtengine
