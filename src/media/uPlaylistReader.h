#pragma once
// The media player's playlist readers: M3U and M3U8, PLS, XSPF and WPL/SMIL read
// into one list of addresses. A playlist comes from a file or from the network and
// is never trusted: its size and entry count are bounded, an entry relative to the
// playlist is resolved against the playlist's own address, and a playlist from the
// network may not make the player open files of this computer. QtCore only; any
// thread.
#include <QByteArray>
#include <QList>
#include <QString>

// A playlist is a few kilobytes; a bigger one is no playlist we should parse.
constexpr qsizetype kMaxPlaylistBytes = 4 * 1024 * 1024;
// Entries kept of one playlist: far more than anyone plays in a row.
constexpr qsizetype kMaxPlaylistItems = 10000;

enum class TPlaylistFormat { pfUnknown, pfM3U, pfPLS, pfXSPF, pfWPL };

struct TPlaylistItem {
  QString URI;      // the full address: file:, http: ...
  QString Title;    // empty when the playlist gives none
  qint64 DurationMs = -1;  // -1 when unknown
  // A picture of the entry (a stream's logo); empty when the playlist names none.
  QString Image;
  bool operator==(const TPlaylistItem&) const = default;
};

struct TPlaylist {
  QString Title;
  // The playlist's own picture, for entries without one.
  QString Image;
  QList<TPlaylistItem> Items;
  // Entries left out: local ones of a remote playlist, and those past the limit.
  int Refused = 0;
};

// The format by the text's first bytes, else by the address's extension.
TPlaylistFormat DetectPlaylistFormat(const QByteArray& aData, const QString& aSourceURI);

// True when the address or content type names a playlist the readers know.
bool IsPlaylistName(const QString& aFileName);
bool IsPlaylistContentType(const QString& aContentType);

// Reads aData, which came from aSourceURI (a file name or an address); with
// aRemoteSource entries naming local files are refused. False with aError when the
// data is no playlist, too big, or names nothing that may be played.
[[nodiscard]] bool ReadPlaylist(const QByteArray& aData, const QString& aSourceURI, bool aRemoteSource,
                                TPlaylist& aPlaylist, QString& aError);
