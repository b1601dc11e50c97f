#pragma once
// Names of inner states for the diagnostic lines (threads information, resource
// and document descriptions), the wrap attribute of text areas, and the translated
// reason of an HTTP error status. Each state's numbering belongs to its owner; a
// number not listed gives the "unknown" name.
#include <QString>
#include <QtGlobal>

QString ThreadStatusToStr(int aStatus);
QString ChildThreadStatusToStr(int aStatus);
QString EngineThreadStatusToStr(int aStatus);
QString ManagerThreadStatusToStr(int aStatus);
QString ResourceStatusToStr(quint8 aStatus);
QString ImageTypeToStr(int aImageType);
QString EngineStatusToStr(int aStatus);
QString HTTPVersionToStr(quint8 aVersion);

// Wrap modes: 1 off, 2 soft, 3 hard; 0 for none or an unknown text.
QString TextAreaWrapToStr(quint8 aWrap);
quint8 StrToTextAreaWrap(const QString& aText);

// The reason of an HTTP error status in the current language, for error pages.
QString HTTPStatusText(int aStatus);
