#pragma once
// The fonts a browser starts with; empty families and sizes of 0 leave the
// runtime's own.
#include <QString>

#include <cstdint>

#include "chromium/wrappers/uCEFTypes.h"

struct TChromiumFontOptions {
  QString StandardFontFamily;
  QString CursiveFontFamily;
  QString SansSerifFontFamily;
  std::int32_t MinimumLogicalFontSize = 0;
  QString FantasyFontFamily;
  QString SerifFontFamily;
  std::int32_t DefaultFixedFontSize = 0;
  std::int32_t DefaultFontSize = 0;
  TCefState RemoteFonts = TCefState::STATE_DEFAULT;
  QString FixedFontFamily;
  std::int32_t MinimumFontSize = 0;
};
