#pragma once
// The small PDF file a scripted print-to-PDF writes: one page of the asked size that
// shows the page's title, a real file any PDF reader opens.
#include <QString>

namespace engine {

// Page sizes are in points (1/72 inch); 0 takes US Letter. False, with the reason,
// when aPath is not an absolute path in an existing folder or cannot be written (no
// partial file is left behind).
[[nodiscard]] bool WriteSmallPdf(const QString& aPath, const QString& aTitle, double aWidth, double aHeight,
                                 QString& aError);

}  // namespace engine
