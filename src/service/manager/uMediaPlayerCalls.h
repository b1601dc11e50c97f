#pragma once
// What the media player asks of the central service object: its logo and remote
// playlists fetched as resources, and copies of fetched pictures. The service
// object implements it; main thread.
#include <QByteArray>
#include <QString>

class IResourceWindowOwner;
class TDownloadManager;
class TResourceElement;

class IMediaPlayerCalls {
 public:
  // The fetched picture of that resource copied into aDstResource; false when none is listed.
  virtual bool CopyImageResource(qint32 aResourceID, TResourceElement* aDstResource) = 0;
  // aResourceID gets the element the player waits for; -1 when none.
  virtual bool MultiMediaPlayer_LoadLogo(const QString& aURI, IResourceWindowOwner* aPlayer, qint32& aResourceID) = 0;
  // A remote playlist (ftp, http, https) for the player, which hears of it by
  // RESOURCE_FINISHED_PLAYER_MSG; aResourceID gets the element, -1 when none.
  virtual bool MultiMediaPlayer_LoadPlaylist(const QString& aURI, IResourceWindowOwner* aPlayer,
                                             qint32& aResourceID) = 0;
  // Takes the player's playlist element out of the text list: its bytes as they
  // came and the server's HTTP status (0 when it gave none). False when no such
  // element is left. A player that goes calls it too, so the element goes with it.
  virtual bool MultiMediaPlayer_TakePlaylist(qint32 aResourceID, QByteArray& aData, int& aResponseCode) = 0;

 protected:
  ~IMediaPlayerCalls() = default;
};

// The central object as its media-player calls; nullptr for a null manager.
IMediaPlayerCalls* MediaPlayerCalls(TDownloadManager* aManager);
