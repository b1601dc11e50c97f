#pragma once
// A TLS server on loopback that goes only as far as showing its certificate: it
// plays a plain-text preamble (a greeting, then the replies of a command protocol
// up to its STARTTLS or AUTH TLS, as TScriptedServer does), reads the ClientHello
// and answers with a TLS 1.2 ServerHello and a Certificate message holding the
// certificates it was given. It holds no key for them, so nothing follows: the
// client's certificate judgement is all that can happen. This lets a test present
// certificates no real server would load, such as one whose chain cannot be built.
// One connection, in a thread of its own.
#include <openssl/types.h>

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <thread>
#include <vector>

#include "support/ScriptedServer.h"

class TCertificateOnlyTlsServer {
 public:
  // A reply may hold "{tag}", which becomes the first word of the line it answers
  // (IMAP's command tag). Without a greeting and steps the handshake starts at once
  // (implicit TLS).
  TCertificateOnlyTlsServer(const std::vector<X509*>& aCertificates, const QByteArray& aGreeting = {},
                            const QList<TScriptStep>& aSteps = {});
  ~TCertificateOnlyTlsServer();  // ends the thread
  int Port() const { return FPort; }
  // True once a ClientHello was read and the certificate sent.
  bool CertificateSent() const;
  // The plain-text lines received before the handshake.
  QByteArray Received() const;

 private:
  void Run();

  QByteArray FCertificateFlight;  // the ServerHello and Certificate records
  QByteArray FGreeting;
  QList<TScriptStep> FSteps;
  int FListener = -1;
  int FWake[2] = {-1, -1};  // written by the destructor to end the thread
  int FPort = 0;
  mutable QMutex FLock;  // guards FReceived and FSent
  QByteArray FReceived;
  bool FSent = false;
  std::thread FThread;
};
