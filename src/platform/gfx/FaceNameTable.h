#pragma once
// The Linux families that stand for the Windows faces and the generic CSS families
// the program and its pages name ("Tahoma", "Times New Roman", "Courier New",
// "serif"...): the DejaVu families of their kind. Only QtCore, so that code
// without a GUI (the engine's documents, which pick fonts from their own list of
// installed families) maps names through the same table the drawing layer uses.
#include <QString>

namespace gfx {

// The family a known face maps to (letter case ignored, surrounding spaces
// trimmed); empty for a face the table does not know.
QString DefaultFamilyOfFace(const QString& aFace);
// The family of text whose face is unknown and not installed.
QString FallbackFamily();

}  // namespace gfx
