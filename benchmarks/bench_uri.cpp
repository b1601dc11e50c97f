// Every fetch, link and tab parses an address and classifies the content type of what
// comes back; saving a resource without a usable type looks its extension up. Peers:
// QUrl and libcurl's URL API parsing and resolving the same addresses and writing the
// text back, QCryptographicHash digesting the same expressions, and QMimeDatabase
// looking up the same types and extension.
#include <benchmark/benchmark.h>

#include <QCryptographicHash>
#include <QMimeDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <curl/curl.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/uContentType.h"
#include "foundation/uFileExtensions.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uURI.h"
#include "platform/win/Registry.h"

namespace {
// Times address parsing, resolving against a base, expression hashing and the type and extension
// look-ups, each beside a peer that does the like with Qt or libcurl. The benchmarks that use the
// program's own classes call this set-up before their timed loop, so building the tables is not
// measured. The parsing and content-type pairs step round a fixed list, one entry per iteration,
// so their figures are averages over the mix. Results pass through DoNotOptimize, or the compiler
// could drop the work.
void EnsureTables() {
  CreateMimeTypeLists();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-bench-data/"));
}

// The order matters: the entry at index 3 has neither scheme nor host, so the libcurl peer can
// only read it against the full address at index 2. At the front, its first set would fail on an
// empty handle.
const QStringList kAddresses = {
    QStringLiteral("https://www.example.test/news/2024/05/article.html?id=42&lang=en#comments"),
    QStringLiteral("http://User:Pw@Site.TEST:8080/a/./b/../c?x=1#top"),
    QStringLiteral("http://b%C3%BCcher.test/%7Euser/index.htm"),
    QStringLiteral("/images/logo.png"),
    QStringLiteral("file:///home/user/Documents/report%20final.pdf"),
};

// The reference that the merge benchmarks resolve against the first address.
const QString kReference = QStringLiteral("../img/./photo.jpg?size=large");

void BM_ParseURI(benchmark::State& State) {
  EnsureTables();
  // One object serves all iterations, so its construction is not timed; the QUrl peer does the
  // same.
  TURI uri;
  qsizetype next = 0;
  for (auto _ : State) {
    uri.SetURI(kAddresses[next]);
    benchmark::DoNotOptimize(uri.Hash());
    // Wraps round the five addresses: after index 4 comes (4 + 1) % 5 = 0.
    next = (next + 1) % kAddresses.size();
  }
}
BENCHMARK(BM_ParseURI);

void BM_ParseURI_Peer_QUrl(benchmark::State& State) {
  QUrl url;
  qsizetype next = 0;
  for (auto _ : State) {
    url.setUrl(kAddresses[next]);
    benchmark::DoNotOptimize(url.toString());
    next = (next + 1) % kAddresses.size();
  }
}
BENCHMARK(BM_ParseURI_Peer_QUrl);

// A CURLU must be released by libcurl's own function, not by delete.
struct TCurlUrlCloser {
  void operator()(CURLU* aHandle) const { curl_url_cleanup(aHandle); }
};
using TCurlUrl = std::unique_ptr<CURLU, TCurlUrlCloser>;

std::vector<std::string> Utf8(const QStringList& aTexts) {
  std::vector<std::string> texts;
  for (const QString& text : aTexts) texts.push_back(text.toStdString());
  return texts;
}

// libcurl's handle keeps the last address, against which the relative one is read,
// as it is for us after the address before it.
void BM_ParseURI_Peer_curl(benchmark::State& State) {
  // Converted before the loop, so libcurl is not charged for going from UTF-16 to UTF-8.
  const std::vector<std::string> addresses = Utf8(kAddresses);
  const TCurlUrl url(curl_url());
  size_t next = 0;
  for (auto _ : State) {
    // The flag makes libcurl accept schemes that its build cannot transfer, which matters if it
    // was built without file support.
    benchmark::DoNotOptimize(curl_url_set(url.get(), CURLUPART_URL, addresses[next].c_str(), CURLU_NON_SUPPORT_SCHEME));
    char* text = nullptr;
    // On success the text is the caller's and must go back through curl_free; on failure there is
    // nothing to free.
    if (curl_url_get(url.get(), CURLUPART_URL, &text, 0) == CURLUE_OK) curl_free(text);
    next = (next + 1) % addresses.size();
  }
}
BENCHMARK(BM_ParseURI_Peer_curl);

void BM_MergeBaseURI(benchmark::State& State) {
  EnsureTables();
  TURI base;
  base.SetURI(kAddresses[0]);
  TURI reference;
  for (auto _ : State) {
    // Set anew each time, because the merge leaves its result in the reference itself.
    reference.SetURI(kReference);
    reference.MergeBaseURI(&base);
    benchmark::DoNotOptimize(reference.Hash());
  }
}
BENCHMARK(BM_MergeBaseURI);

void BM_MergeBaseURI_Peer_QUrl(benchmark::State& State) {
  const QUrl base(kAddresses[0]);
  // The reference is parsed inside the loop, as on our side. The last segment of the base path,
  // its query and its fragment fall away, then ".." climbs from /news/2024/05/ to /news/2024/,
  // giving /news/2024/img/photo.jpg?size=large on the same host.
  for (auto _ : State) benchmark::DoNotOptimize(base.resolved(QUrl(kReference)).toString());
}
BENCHMARK(BM_MergeBaseURI_Peer_QUrl);

void BM_MergeBaseURI_Peer_curl(benchmark::State& State) {
  const TCurlUrl base(curl_url());
  const std::string baseText = kAddresses[0].toStdString();
  const std::string reference = kReference.toStdString();
  if (curl_url_set(base.get(), CURLUPART_URL, baseText.c_str(), 0) != CURLUE_OK) {
    State.SkipWithError("the base does not parse");
    // SkipWithError only marks the run as failed; it does not leave the function.
    return;
  }
  for (auto _ : State) {
    // Setting a relative address replaces what the handle holds, so each iteration works on a
    // copy; otherwise the next one would resolve against the previous result. The copying is part
    // of the measured time.
    const TCurlUrl merged(curl_url_dup(base.get()));
    benchmark::DoNotOptimize(curl_url_set(merged.get(), CURLUPART_URL, reference.c_str(), 0));
    char* text = nullptr;
    if (curl_url_get(merged.get(), CURLUPART_URL, &text, 0) == CURLUE_OK) curl_free(text);
  }
}
BENCHMARK(BM_MergeBaseURI_Peer_curl);

void BM_HashedExpressions(benchmark::State& State) {
  EnsureTables();
  TURI uri;
  uri.SetURI(QStringLiteral("http://a.b.c.d.e.f.g/1/2/3/4.html?param=1"));
  for (auto _ : State) {
    // Fresh lists each time, so results do not pile up over the iterations; their allocation is
    // timed too.
    QStringList expressions;
    QStringList hashes;
    benchmark::DoNotOptimize(uri.HashedExpressions(&expressions, &hashes));
  }
}
BENCHMARK(BM_HashedExpressions);

// The digests of the same expressions, the bulk of the work, by Qt.
void BM_HashedExpressions_Peer_QCryptographicHash(benchmark::State& State) {
  EnsureTables();
  TURI uri;
  uri.SetURI(QStringLiteral("http://a.b.c.d.e.f.g/1/2/3/4.html?param=1"));
  QStringList expressions;
  // Without a list for hashes only the expressions are collected, ahead of the loop, which then
  // times just the digests and their text form.
  uri.HashedExpressions(&expressions, nullptr);
  for (auto _ : State) {
    QStringList hashes;
    for (const QString& expression : expressions) {
      hashes.append(QString::fromLatin1(
          QCryptographicHash::hash(expression.toLatin1(), QCryptographicHash::Sha256).toHex().toUpper()));
    }
    benchmark::DoNotOptimize(hashes);
  }
}
BENCHMARK(BM_HashedExpressions_Peer_QCryptographicHash);

void BM_ContentTypeAsString(benchmark::State& State) {
  EnsureTables();
  const QStringList types = {QStringLiteral("text/html"), QStringLiteral("application/xhtml+xml"),
                             QStringLiteral("image/png"), QStringLiteral("application/x-unknown")};
  TContentType value;
  qsizetype next = 0;
  for (auto _ : State) {
    value.SetAsString(types[next]);
    benchmark::DoNotOptimize(value.HTMLMIMEType());
    next = (next + 1) % types.size();
  }
}
BENCHMARK(BM_ContentTypeAsString);

void BM_ContentTypeAsString_Peer_QMimeDatabase(benchmark::State& State) {
  const QMimeDatabase database;
  const QStringList types = {QStringLiteral("text/html"), QStringLiteral("application/xhtml+xml"),
                             QStringLiteral("image/png"), QStringLiteral("application/x-unknown")};
  qsizetype next = 0;
  for (auto _ : State) {
    // A name the database does not know gives an invalid type, not an error, so the last entry
    // needs no special case.
    benchmark::DoNotOptimize(database.mimeTypeForName(types[next]).inherits(QStringLiteral("text/html")));
    next = (next + 1) % types.size();
  }
}
BENCHMARK(BM_ContentTypeAsString_Peer_QMimeDatabase);

// One registry look-up and, as here with an empty class root, a table search per call.
void BM_MimeTypeFromExtension(benchmark::State& State) {
  EnsureTables();
  QTemporaryDir registry;
  win::SetRegistryRoot(registry.path());
  for (auto _ : State) benchmark::DoNotOptimize(GetMimeTypeFromExtension(QStringLiteral(".xhtml"), QString()));
  // Must come before the function ends: the temporary folder is deleted with its object, and the
  // root would go on naming it.
  win::SetRegistryRoot(QString());
}
BENCHMARK(BM_MimeTypeFromExtension);

void BM_MimeTypeFromExtension_Peer_QMimeDatabase(benchmark::State& State) {
  const QMimeDatabase database;
  for (auto _ : State) {
    // Matching by extension looks at the name alone, so x.xhtml need not exist.
    benchmark::DoNotOptimize(
        database.mimeTypeForFile(QStringLiteral("x.xhtml"), QMimeDatabase::MatchExtension).name());
  }
}
BENCHMARK(BM_MimeTypeFromExtension_Peer_QMimeDatabase);
}  // namespace
