#pragma once
// URL parts, media types and the base64 and URI codecs over Qt. Every reader here
// takes outside input: lengths are bounded and a fault gives a failure, not a guess.
#include <QByteArray>
#include <QString>
#include <optional>

namespace cef {

// Longer URLs are refused, as browsers refuse them.
constexpr qsizetype CMaxUrlLength = 2 * 1024 * 1024;

// The URI decoder over UTF-16 text: escapes decode by aRules (cef_uri_unescape_rule_t);
// empty when aUtf8 asks for UTF-8 and the bytes are not.
[[nodiscard]] std::optional<QString> UriDecode(const QString& aText, bool aUtf8, int aRules);
// Strict base64 (the standard alphabet, padding optional): empty on any fault.
[[nodiscard]] std::optional<QByteArray> Base64Decode(const QString& aText);

}  // namespace cef
