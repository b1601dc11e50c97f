#pragma once
// Windows face names in fonts that exist here. The program asks for "Tahoma",
// "Segoe UI", "Courier New" and the like; Debian brings the DejaVu families. A
// face that is installed is used as it is; a known Windows face maps to the
// DejaVu family of its kind (the table of FaceNameTable.h); anything else gets
// DejaVu Sans, so text never falls to whatever fontconfig happens to pick.
#include <QFont>
#include <QString>

#include "platform/gfx/GdiTypes.h"

namespace gfx {

QString MapFaceName(const QString& face);

// Height < 0 is the character (em) height in pixels, > 0 the cell height, 0 a
// default of 12 pixels. Width, escapement and orientation are not honoured.
// Text of a non-antialiased quality is drawn without smoothing.
QFont QFontFromLogFont(const LOGFONTW& logFont);

}  // namespace gfx
