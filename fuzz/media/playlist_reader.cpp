// Feeds any bytes to the playlist readers under each of the four formats' names,
// from a file and from the network: nothing may crash, overrun or hang, the limits
// hold, and a remote playlist never yields a local file.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "media/uPlaylistReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray Data(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  static const char* const kSources[] = {"/music/list.m3u", "http://radio.test/a/list.pls",
                                         "https://radio.test/list.xspf", "/music/list.wpl", "list"};
  for (const char* Source : kSources) {
    for (const bool Remote : {false, true}) {
      TPlaylist Playlist;
      QString Error;
      const bool Read = ReadPlaylist(Data, QString::fromLatin1(Source), Remote, Playlist, Error);
      if (Read == Playlist.Items.isEmpty()) std::abort();
      if (Read != Error.isEmpty()) std::abort();
      if (Playlist.Items.size() > kMaxPlaylistItems) std::abort();
      for (const TPlaylistItem& Item : Playlist.Items) {
        if (Item.URI.isEmpty()) std::abort();
        if (Remote && Item.URI.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) std::abort();
      }
    }
  }
  return 0;
}
