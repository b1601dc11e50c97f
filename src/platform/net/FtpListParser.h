#pragma once
// Reads the text an FTP server sends for LIST: the Unix "ls -l" form (vsftpd,
// pyftpdlib and most servers) and the MS-DOS form (IIS). The text comes from the
// server and is trusted in nothing: a line that does not read as one of the forms
// is skipped, sizes are bounded, names keep their inner and trailing spaces.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace net {

enum class TFtpItemKind { fkFile, fkDirectory, fkLink, fkOther };

struct TFtpListItem {
  QString Name;
  TFtpItemKind Kind = TFtpItemKind::fkOther;
  qint64 Size = -1;    // -1 when the line gives none (a folder in the MS-DOS form)
  QDateTime Modified;  // UTC as the server wrote it; invalid when unreadable
  QString LinkTarget;  // a link's target, when the line names it
};

// One line without its line end. aNow dates the Unix form's year-less entries
// (they lie within the last twelve months of it). False for a line that is not
// an entry (a "total" line, blank, unreadable).
[[nodiscard]] bool ParseFtpListLine(const QByteArray& aLine, const QDateTime& aNow, TFtpListItem& aItem);

// Every entry of a listing (lines ended by CR LF or LF), "." and ".." left out.
QList<TFtpListItem> ParseFtpListing(const QByteArray& aText, const QDateTime& aNow);

}  // namespace net
