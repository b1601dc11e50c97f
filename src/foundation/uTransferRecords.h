#pragma once
// The remaining shared records: the FTP transfer list, a Telnet target, a playlist
// entry's attributes, an HTML-to-RTF result, a download's progress and the
// parameters an own-engine document is created with. Records are values (copy
// with =); lists and drawing targets they point to belong to their creators.
#include <QList>
#include <QString>
#include <QStringList>

#include "foundation/uRecordTypes.h"

namespace gfx {
class TDeviceContext;
}

// One file in the FTP client's transfer list.
struct TSelectedFileInfo {
  QString Name;
  QString SrcPath;
  QString DstPath;
  quint32 ID = 0xFFFFFFFF;  // no id
  qint64 Size = 0;
  qint64 WorkCount = 0;  // bytes transferred so far
  TDateTime StartDT = 0;
  quint8 Status = 0;
};
using TSelectedFileInfoArray = QList<TSelectedFileInfo>;

struct TTelnetServerInfo {
  QString Address;
  int Port = 0;
};

// The attributes of one EXTINF line of an M3U playlist: "tvg-id", "tvg-name",
// "tvg-shift", "tvg-logo", "group-title", "audio-track", and the text after the
// comma.
struct TExtInf {
  int duration = 0;  // seconds
  QString tvg_id;
  QString tvg_name;
  int tvg_shift = 0;
  QString tvg_logo;
  QString group_title;
  QString audio_track;
  QString title;
};

// An own-engine node tree converted to RTF; the caller owns both tables.
struct TRTFConversionInfo {
  QString Text;
  QStringList* FontNames = nullptr;  // the font table in index order
  QStringList* ColorList = nullptr;  // the colour table in index order
  bool ResetParagraph = false;
};

// A progress snapshot of one user download.
struct TDownloaderThreadInfo {
  // The download's ID, by which commands address it (a list index moves when rows
  // are removed in between).
  quint16 ID = 0;
  qint64 WorkCount = 0;
  qint64 WorkCountMax = 0;
  QString URI;
  QString FileName;
  QString FullPath;
  QString Directory;
  QString LastError;
  quint32 ThreadCounter = 0;
  TDateTime StartTime = 0;
  int Status = 0;
  int ItemType = 0;
  qint64 CEFSpeed = 0;
  bool Downloading = false;
};

// The parameters an own-engine document is created with.
struct TDocParameters {
  int ImageWidth = 1024;
  int ImageHeight = 768;
  int DCWidth = 1024;
  int DCHeight = 768;
  int UsedPPI = 96;
  int ScreenPPI = 96;
  bool UseMinFontHeight = false;
  bool IsReloading = false;
  bool IsGlovalVarsOwner = false;  // the document owns the engine's lookup tables
  bool IsSignatureHTML = false;
  bool LoadExternalLinks = false;
  gfx::TDeviceContext* MemDC = nullptr;
  int DestScanlineSize = 0;
  void* DestBufferBits = nullptr;
  int MediaType = 32;  // the style engine's code of "screen"
  int MinFontHeight = 9;
  quint32 MaxCSSImportLevel = 50;
  quint32 TimerInterval = 1000;      // milliseconds
  quint32 TimerInitialDelay = 1000;  // milliseconds
  QString DefaultFont = QStringLiteral("Times New Roman");
  QString SerifFamilyFont = QStringLiteral("Times New Roman");
  QString SansserifFamilyFont = QStringLiteral("Arial");
  QString CursiveFamilyFont = QStringLiteral("Times New Roman");
  QString FantasyFamilyFont = QStringLiteral("Terminal");
  QString MonospaceFamilyFont = QStringLiteral("Courier New");
  QString ShelldlgFont = QStringLiteral("Microsoft Sans Serif");
  QString Shelldlg2Font = QStringLiteral("Tahoma");  // the "MS Shell Dlg 2" alias
  QString SimbolFont = QStringLiteral("Marlett");
  QString Referer;
};

void ClearSelectedFileInfo(TSelectedFileInfo& aInfo);
void CopySelectedFileInfo(const TSelectedFileInfo& aSrc, TSelectedFileInfo& aDst);
// The defaults with the screen's pixels per inch at the time of the call;
// LoadExternalLinks keeps its value.
void InitDocParameters(TDocParameters& aParams);
