#include "html/css/uValueTexts.h"

QString DocModeToStr(quint8 aMode) {
  switch (aMode) {
    case 0:
      return QStringLiteral("ALMOST");
    case 1:
      return QStringLiteral("STRICT");
    case 2:
      return QStringLiteral("LOOSE");
    default:
      return {};
  }
}

QString DocTypeRootToStr(quint8 aKind) {
  switch (aKind) {
    case 1:
      return QStringLiteral("HTML");
    case 2:
      return QStringLiteral("MATH");
    case 3:
      return QStringLiteral("SVG");
    default:
      return {};
  }
}

QString DocTypeIdKindToStr(quint8 aKind) {
  switch (aKind) {
    case 1:
      return QStringLiteral("PUBLIC");
    case 2:
      return QStringLiteral("SYSTEM");
    default:
      return {};
  }
}
