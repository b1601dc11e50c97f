/*
 * Starts a server command with its port filled in, and writes a Python server that such a command
 * can run. Start hands Launch a log path and a function that builds the command from the port. The
 * script reads port, realm, user, password and algorithm from its command line in that order, so
 * the arguments after its path must follow it, with "%PORT%" first.
 */
#include "support/CommandServer.h"

bool TCommandServer::Start(const QString& aName, const QString& aProgram, const QStringList& aArguments) {
  return Launch(1, FFolder + QLatin1Char('/') + aName + QStringLiteral(".log"),
                [&](const QList<int>& aPorts, TCommand& aCommand) {
                  aCommand.Program = aProgram;
                  for (QString Argument : aArguments) {
                    aCommand.Arguments << Argument.replace(QStringLiteral("%PORT%"), QString::number(aPorts[0]));
                  }
                  return true;
                });
}

// The script remembers each nonce it hands out and accepts only those, for as long as it runs. An
// answer must also name the requested path and return the opaque value; a missing field raises
// KeyError and counts as wrong. Each refusal is a 401 with a new nonce. Fields are read quoted or
// bare, so qop=auth and qop="auth" are the same. An algorithm other than the two listed ends the
// script at its start.
QString WriteDigestServerScript(const QString& aFolder) {
  // Checks the answer as RFC 7616 section 3.4.1 computes it, independently of the
  // client's code: response = H(H(A1):nonce:nc:cnonce:qop:H(A2)).
  static const char kScript[] = R"PY(
import hashlib, http.server, re, secrets, sys

port, realm, user, password, algorithm = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5]
hash_name = {"MD5": "md5", "SHA-256": "sha256"}[algorithm]
nonces = set()

def H(text):
    return hashlib.new(hash_name, text.encode("utf-8")).hexdigest()

def parse(header):
    return {k.lower(): (q if q else t) for k, q, t in re.findall(r'(\w+)\s*=\s*(?:"([^"]*)"|([^\s,]+))', header)}

class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    def log_message(self, *args):
        pass
    def challenge(self):
        nonce = secrets.token_hex(16)
        nonces.add(nonce)
        body = b"login required"
        self.send_response(401)
        self.send_header("WWW-Authenticate",
                         'Digest realm="%s", qop="auth", algorithm=%s, nonce="%s", opaque="0paque"'
                         % (realm, algorithm, nonce))
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def do_GET(self):
        header = self.headers.get("Authorization", "")
        if not header.startswith("Digest "):
            return self.challenge()
        p = parse(header[7:])
        try:
            ha1 = H("%s:%s:%s" % (user, realm, password))
            ha2 = H("GET:%s" % p["uri"])
            expected = H(":".join([ha1, p["nonce"], p["nc"], p["cnonce"], p["qop"], ha2]))
            valid = (p["username"] == user and p["realm"] == realm and p["nonce"] in nonces
                     and p["uri"] == self.path and p["qop"] == "auth" and p["response"] == expected
                     and p.get("opaque") == "0paque")
        except KeyError:
            valid = False
        if not valid:
            return self.challenge()
        body = b"digest accepted"
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler).serve_forever()
)PY";
  const QString Path = aFolder + QStringLiteral("/digest_server.py");
  // An empty result means the script could not be written, so check it before starting the server.
  return WriteTextFile(Path, kScript) ? Path : QString();
}
