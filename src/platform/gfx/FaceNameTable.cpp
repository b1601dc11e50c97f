/*
 * Finds the DejaVu family for a requested face by a linear, case-insensitive search through a
 * fixed table. An unknown face gives an empty string, which MapFaceName takes as the sign to ask
 * FallbackFamily instead.
 */
#include "platform/gfx/FaceNameTable.h"

#include <array>

namespace gfx {
namespace {

constexpr auto kSans = "DejaVu Sans";
constexpr auto kSerif = "DejaVu Serif";
constexpr auto kMono = "DejaVu Sans Mono";

struct TFaceMapping {
  const char* Windows;
  const char* Here;
};

// The count is part of the type: one row too many does not compile, one too few leaves a last row
// of null names.
constexpr std::array<TFaceMapping, 29> kFaces = {{
    {"Tahoma", kSans},
    {"Segoe UI", kSans},
    {"MS Sans Serif", kSans},
    {"Microsoft Sans Serif", kSans},
    {"MS Shell Dlg", kSans},
    {"MS Shell Dlg 2", kSans},
    {"Arial", kSans},
    {"Verdana", kSans},
    {"Calibri", kSans},
    {"Helvetica", kSans},
    {"Trebuchet MS", kSans},
    {"Lucida Sans Unicode", kSans},
    {"System", kSans},
    {"sans-serif", kSans},
    {"Times New Roman", kSerif},
    {"Times", kSerif},
    {"Georgia", kSerif},
    {"Cambria", kSerif},
    {"MS Serif", kSerif},
    {"Book Antiqua", kSerif},
    {"Palatino Linotype", kSerif},
    {"serif", kSerif},
    {"Courier New", kMono},
    {"Courier", kMono},
    {"Consolas", kMono},
    {"Lucida Console", kMono},
    {"Fixedsys", kMono},
    {"Terminal", kMono},
    {"monospace", kMono},
}};

}  // namespace

QString DefaultFamilyOfFace(const QString& aFace) {
  const QString trimmed = aFace.trimmed();
  // Whole names are compared, so "MS Shell Dlg 2" needs its own row beside "MS Shell Dlg".
  for (const TFaceMapping& m : kFaces)
    if (trimmed.compare(QLatin1String(m.Windows), Qt::CaseInsensitive) == 0) return QString::fromLatin1(m.Here);
  return {};
}

QString FallbackFamily() { return QString::fromLatin1(kSans); }

}  // namespace gfx
