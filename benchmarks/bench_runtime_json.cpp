// The browser component parses every DevTools message, result and event through the
// runtime's JSON reader, and writes each method call through its writer. Peer:
// QJsonDocument reading and writing the same text.
#include <benchmark/benchmark.h>

#include <QJsonDocument>
#include <QString>

#include "platform/runtimes/chromium/capi/cef_capi.h"

namespace {

// A network event of the size DevTools sends for an ordinary page resource.
QString DevToolsMessage() {
  QString headers;
  for (int i = 0; i < 24; ++i) {
    // The comma goes before every header but the first, since strict RFC parsing rejects a
    // trailing one.
    if (i > 0) headers += ',';
    headers += QStringLiteral(R"("X-Header-%1":"value %1; with some text, quoted \"parts\" and \u00e9")").arg(i);
  }
  return QStringLiteral(
             R"({"method":"Network.responseReceived","params":{"requestId":"1000.42","loaderId":"A1B2C3",)"
             R"("timestamp":123456.789,"type":"Document","response":{"url":"https://www.example.test/index.html",)"
             R"("status":200,"statusText":"OK","headers":{%1},"mimeType":"text/html","connectionReused":true,)"
             R"("connectionId":17,"remoteIPAddress":"127.0.0.1","remotePort":443,"fromDiskCache":false,)"
             R"("encodedDataLength":5123,"timing":{"requestTime":123456.7,"proxyStart":-1,"dnsStart":0.25,)"
             R"("dnsEnd":1.5,"connectStart":1.5,"connectEnd":20.75,"sslStart":5.5,"sslEnd":20.5,)"
             R"("sendStart":21,"sendEnd":21.25,"receiveHeadersEnd":45.5},"protocol":"h2",)"
             R"("securityState":"secure","securityDetails":{"protocol":"TLS 1.3","cipher":"AES_128_GCM",)"
             R"("sanList":["www.example.test","example.test"],"validFrom":1700000000,"validTo":1800000000}},)"
             R"("frameId":"F00D","hasExtraInfo":true}})")
      .arg(headers);
}

// Built on the first call and kept to the program's end, so views of its buffer stay valid.
const QString& Message() {
  static const QString message = DevToolsMessage();
  return message;
}

// Borrows the text's UTF-16 buffer without copying; the null destructor means nothing frees it
// through the view. The string must outlive the view and stay unmodified.
cef_string_t View(const QString& aText) {
  return {const_cast<cef_char16_t*>(reinterpret_cast<const cef_char16_t*>(aText.utf16())),
          static_cast<size_t>(aText.size()), nullptr};
}

void BM_RuntimeJsonParse(benchmark::State& aState) {
  const cef_string_t view = View(Message());
  for (auto _ : aState) {
    // The caller owns the returned reference, so each pass releases it, and freeing the tree is
    // part of the time.
    cef_value_t* value = cef_parse_json(&view, JSON_PARSER_RFC);
    benchmark::DoNotOptimize(value);
    value->base.release(&value->base);
  }
  // size() counts UTF-16 units of two bytes each; the peer reports the same figure, though it
  // parses UTF-8, so the rates compare.
  aState.SetBytesProcessed(aState.iterations() * Message().size() * 2);
}
BENCHMARK(BM_RuntimeJsonParse);

void BM_RuntimeJsonParse_Peer_QJsonDocument(benchmark::State& aState) {
  for (auto _ : aState) {
    // QJsonDocument reads UTF-8: the conversion is part of its path from a QString.
    QJsonDocument document = QJsonDocument::fromJson(Message().toUtf8());
    benchmark::DoNotOptimize(document);
  }
  aState.SetBytesProcessed(aState.iterations() * Message().size() * 2);
}
BENCHMARK(BM_RuntimeJsonParse_Peer_QJsonDocument);

void BM_RuntimeJsonWrite(benchmark::State& aState) {
  const cef_string_t view = View(Message());
  cef_value_t* value = cef_parse_json(&view, JSON_PARSER_RFC);
  for (auto _ : aState) {
    // cef_write_json consumes one reference to its argument. The count goes from 1 to 2 here and
    // back to 1 after the call; without this the second pass would use a freed value.
    value->base.add_ref(&value->base);
    cef_string_userfree_t text = cef_write_json(value, JSON_WRITER_DEFAULT);
    benchmark::DoNotOptimize(text);
    // The returned string belongs to the caller.
    cef_string_userfree_utf16_free(text);
  }
  // Drops the reference that the parse gave.
  value->base.release(&value->base);
}
BENCHMARK(BM_RuntimeJsonWrite);

void BM_RuntimeJsonWrite_Peer_QJsonDocument(benchmark::State& aState) {
  const QJsonDocument document = QJsonDocument::fromJson(Message().toUtf8());
  for (auto _ : aState) {
    // The conversion from UTF-8 gives UTF-16 text, as the runtime's writer does.
    QString text = QString::fromUtf8(document.toJson(QJsonDocument::Compact));
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_RuntimeJsonWrite_Peer_QJsonDocument);

}  // namespace
