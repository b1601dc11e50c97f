#pragma once
// The detailed listings of the interactive FTP session: MLSD's facts (RFC 3659),
// and for LIST the Unix "ls -l" and MS-DOS forms (FtpListParser.h) and EPLF. Every
// line comes from the server and is trusted in nothing: a line that reads as none
// of the forms is skipped and handed back for the log, names are one path segment
// (never empty, never holding "/" or NUL).
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace net {

// The kinds of entry a listing tells apart; a link whose target is a folder is
// known only from MLSD.
enum class TFtpDirItemType {
  ditDirectory,
  ditFile,
  ditSymbolicLink,
  ditSymbolicLinkDir,
  ditBlockDev,
  ditCharDev,
  ditFIFO,
  ditSocket,
};

struct TFtpDirItem {
  QString FileName;
  TFtpDirItemType ItemType = TFtpDirItemType::ditFile;
  qint64 Size = 0;           // 0 when the line gives none
  QDateTime ModifiedDate;    // UTC; invalid when the line gives none
};

// One MLSD line: "fact=value;fact=value; name". The current and parent folder
// entries (type=cdir, type=pdir) are not entries: false.
[[nodiscard]] bool ParseMlsdLine(const QByteArray& aLine, TFtpDirItem& aItem);
// One EPLF line: "+fact,fact,...\tname".
[[nodiscard]] bool ParseEplfLine(const QByteArray& aLine, TFtpDirItem& aItem);
// One LIST line in any of the forms read here.
[[nodiscard]] bool ParseListLine(const QByteArray& aLine, const QDateTime& aNow, TFtpDirItem& aItem);

// Every entry of a listing (lines ended by CR LF or LF); "." and ".." are left
// out. Lines that are neither entries nor a "total" line go to aSkipped.
QList<TFtpDirItem> ParseFtpDirListing(const QByteArray& aText, bool aMlsd, const QDateTime& aNow,
                                      QStringList* aSkipped = nullptr);

}  // namespace net
