#pragma once
// An HTTP proxy, as the fetch configuration gives it. The HTTP client sends its
// requests through it; the FTP client tunnels through it with CONNECT.
#include <QString>

namespace net {

struct THttpProxy {
  QString Server;  // empty: no proxy
  int Port = 0;
  QString Username;
  QString Password;
  bool BasicAuth = false;  // send the user name and password with Basic authentication
};

}  // namespace net
