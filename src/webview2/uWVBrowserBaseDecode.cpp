// The results of the page-reading scripts and of the MHTML snapshot, made into the
// texts the owner gets. The reading scripts hand back the page's text through
// encodeURI inside a JSON string: the JSON string is read first, then its "%"
// sequences as UTF-8 bytes. A "+" stays a "+" (encodeURI leaves it alone, so reading
// it as a blank would change every "C++" or "a+b" of a saved page).
#include "webview2/uWVBrowserBase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QUrl>
#include <optional>
#include <utility>

using webview2::HRESULT;

namespace {

// A JSON value of any kind, read through a one-element array (a bare value is no
// document); nullopt when the text is no JSON value.
[[nodiscard]] std::optional<QJsonValue> ParseValue(const wvstring& aText) {
  QJsonParseError error{};
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray("[") + aText.toUtf8() + QByteArray("]"), &error);
  if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
    return std::nullopt;
  return document.array().first();
}

// A value as text: a string as it stands, anything else in its JSON form.
[[nodiscard]] wvstring ValueText(const QJsonValue& aValue) {
  if (aValue.isString()) return aValue.toString();
  const QByteArray json = QJsonDocument(QJsonArray{aValue}).toJson(QJsonDocument::Compact);
  return QString::fromUtf8(json.mid(1, json.size() - 2));
}

// The text the page-reading script gave: what its JSON string holds, percent-decoded.
// A result that is no JSON text (never from the runtime) is percent-decoded whole and
// loses the quotes around it.
[[nodiscard]] wvstring DecodeRetrievedText(const wvstring& aResult) {
  const auto value = ParseValue(aResult);
  if (value && value->isNull()) return {};
  wvstring encoded = value ? ValueText(*value) : aResult;
  wvstring decoded = QUrl::fromPercentEncoding(encoded.toUtf8());
  if (!value && decoded.size() >= 2 && decoded.startsWith(u'"') && decoded.endsWith(u'"'))
    decoded = decoded.mid(1, decoded.size() - 2);
  return decoded;
}

// (false, empty) for a failed script or an empty text, else (true, the text).
[[nodiscard]] std::pair<bool, wvstring> RetrievedText(HRESULT aErrorCode, const wvstring& aResult) {
  if (com::Failed(aErrorCode)) return {false, {}};
  wvstring text = DecodeRetrievedText(aResult);
  if (text.isEmpty()) return {false, {}};
  return {true, text};
}

}  // namespace

bool TWVBrowserEvents::ExtractJSONData(const wvstring& aJSON, wvstring& aData) {
  aData.clear();
  if (aJSON.isEmpty()) return false;
  const QJsonDocument document = QJsonDocument::fromJson(aJSON.toUtf8());
  if (!document.isObject()) return false;
  const QJsonObject object = document.object();
  const auto data = object.constFind(u"data");
  if (data == object.constEnd()) return false;
  aData = ValueText(*data);
  return true;
}

void TWVBrowserEvents::FireRetrieveHTMLCompleted(HRESULT aErrorCode, const wvstring& aResultObjectAsJson) {
  if (!OnRetrieveHTMLCompleted) return;
  const auto [result, html] = RetrievedText(aErrorCode, aResultObjectAsJson);
  OnRetrieveHTMLCompleted(static_cast<TWVBrowserBase&>(*this), result, html);
}

void TWVBrowserEvents::FireRetrieveTextCompleted(HRESULT aErrorCode, const wvstring& aResultObjectAsJson) {
  if (!OnRetrieveTextCompleted) return;
  const auto [result, text] = RetrievedText(aErrorCode, aResultObjectAsJson);
  OnRetrieveTextCompleted(static_cast<TWVBrowserBase&>(*this), result, text);
}

void TWVBrowserEvents::FireRetrieveMHTMLCompleted(HRESULT aErrorCode, const wvstring& aReturnObjectAsJson) {
  if (!OnRetrieveMHTMLCompleted) return;
  wvstring mhtml;
  const bool result = com::Succeeded(aErrorCode) && ExtractJSONData(aReturnObjectAsJson, mhtml);
  OnRetrieveMHTMLCompleted(static_cast<TWVBrowserBase&>(*this), result, result ? mhtml : wvstring());
}
