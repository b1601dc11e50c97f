#pragma once
// The saved description of one IRC server connection: where to connect, how to
// present oneself and which text encoding to speak. It is an entry of the IRC
// bookmark tree (a row of ircbookmarks.db), the live profile of a chat tab and the
// connection thread's private copy. The password is plain in memory; the database
// protects it.
#include <QString>
#include <QtGlobal>

#include "bookmarks/uCommonBookmark.h"

// Text encodings of the IRC lines; any other value behaves as the system default.
constexpr int IRC_ENCODING_SYSTEM_DEFAULT = 0;
constexpr int IRC_ENCODING_8BIT = 1;
constexpr int IRC_ENCODING_ASCII = 2;
constexpr int IRC_ENCODING_UTF7 = 3;
constexpr int IRC_ENCODING_UTF8 = 4;
constexpr int IRC_ENCODING_UTF16BE = 5;
constexpr int IRC_ENCODING_UTF16LE = 6;

constexpr int IRC_DEFAULT_PORT = 6667;

class TIRCBookmark : public TCommonBookmark {
 public:
  TIRCBookmark() = default;

  const QString& Host() const { return FServer.FHost; }
  void SetHost(const QString& aValue) { FServer.FHost = aValue; }
  // Sent in the registration's USER line.
  const QString& Username() const { return FServer.FUsername; }
  void SetUsername(const QString& aValue) { FServer.FUsername = aValue; }
  // Sent before registration (PASS); empty means none.
  const QString& Password() const { return FServer.FPassword; }
  void SetPassword(const QString& aValue) { FServer.FPassword = aValue; }
  const QString& Nickname() const { return FServer.FNickname; }
  void SetNickname(const QString& aValue) { FServer.FNickname = aValue; }
  // The nickname to fall back to when the preferred one is refused.
  const QString& AltNickname() const { return FServer.FAltNickname; }
  void SetAltNickname(const QString& aValue) { FServer.FAltNickname = aValue; }
  const QString& Realname() const { return FServer.FRealname; }
  void SetRealname(const QString& aValue) { FServer.FRealname = aValue; }
  int Port() const { return FServer.FPort; }
  void SetPort(int aValue) { FServer.FPort = aValue; }
  // The port the connection uses: only the low 16 bits of Port count.
  quint16 ConnectPort() const { return static_cast<quint16>(FServer.FPort); }
  int TextEncoding() const { return FServer.FTextEncoding; }
  void SetTextEncoding(int aValue) { FServer.FTextEncoding = aValue; }
  // The encoding the connection speaks: an unknown value is the system default.
  int ConnectTextEncoding() const;
  bool UseTLS() const { return FServer.FUseTLS; }
  void SetUseTLS(bool aValue) { FServer.FUseTLS = aValue; }

  // The common defaults, then every text empty, port 6667, the system's encoding
  // and no TLS.
  void Initialize() override;
  // The common root values, and host "root"; the other IRC fields stay.
  void SetRoot() override;
  // The common fields; from another IRC bookmark also the nine IRC fields.
  void CopyBookmark(const TCommonBookmark* aSource) override;
  std::unique_ptr<TCommonBookmark> Clone() const override;

 protected:
  bool GetHasContent() const override { return TCommonBookmark::GetHasContent() && !FServer.FHost.isEmpty(); }

 private:
  // Every IRC field with its default, reset and copied at once.
  struct TServerFields {
    QString FHost;
    QString FUsername;
    QString FPassword;
    QString FNickname;
    QString FAltNickname;
    QString FRealname;
    int FPort = IRC_DEFAULT_PORT;
    int FTextEncoding = IRC_ENCODING_SYSTEM_DEFAULT;
    bool FUseTLS = false;
  };
  TServerFields FServer;
};
