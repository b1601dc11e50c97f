#pragma once
// What the cookies database thread asks of the central service object besides the
// start-up handshake: the third-party rule, which decides whether a stored cookie
// may go with a request made for a document on the given hosts. The service object
// implements it; the thread calls it while it holds its database mutex, so the
// implementation takes no lock that a caller of the thread may hold.
#include <QString>
#include <QStringList>

class ICookiesOwner {
 public:
  virtual bool Check3rdPtyDomain(const QString& aCookieHost, const QStringList& aDocHosts) = 0;
  virtual bool Check3rdPtyDomain(const QString& aCookieHost, const QString& aDocHost) = 0;

 protected:
  ~ICookiesOwner() = default;
};
