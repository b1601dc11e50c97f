#include "platform/runtimes/chromium/data/uCefJson.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"

namespace cef {
namespace {

class TJsonReader {
 public:
  TJsonReader(QStringView aText, int aOptions)
      : FText(aText), FTrailingCommas((aOptions & JSON_PARSER_ALLOW_TRAILING_COMMAS) != 0) {}

  TJsonParse Read() {
    TJsonParse result;
    std::optional<TValueNode> value = Value(0);
    if (value) {
      SkipSpace();
      if (FPos < FText.size()) {
        Fail("Unexpected data after the root value.");
        value.reset();
      }
    }
    result.FValue = std::move(value);
    result.FError = FError;
    return result;
  }

 private:
  std::optional<TValueNode> Fail(const char* aWhat) {
    if (FError.isEmpty()) {
      int line = 1;
      qsizetype lineStart = 0;
      for (qsizetype i = 0; i < FPos && i < FText.size(); ++i) {
        if (FText[i] == u'\n') {
          ++line;
          lineStart = i + 1;
        }
      }
      FError = QStringLiteral("Line: %1, column: %2, %3").arg(line).arg(FPos - lineStart + 1).arg(QLatin1String(aWhat));
    }
    return std::nullopt;
  }

  void SkipSpace() {
    while (FPos < FText.size()) {
      const char16_t c = FText[FPos].unicode();
      if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') break;
      ++FPos;
    }
  }

  bool Literal(QLatin1String aWord) {
    if (FText.mid(FPos, aWord.size()) != aWord) return false;
    FPos += aWord.size();
    return true;
  }

  std::optional<TValueNode> Value(int aDepth) {
    SkipSpace();
    if (FPos >= FText.size()) return Fail("Unexpected end of input.");
    switch (FText[FPos].unicode()) {
      case u'{': return Object(aDepth + 1);
      case u'[': return Array(aDepth + 1);
      case u'"': {
        auto text = String();
        if (!text) return std::nullopt;
        return TValueNode(std::move(*text));
      }
      case u't': return Literal(QLatin1String("true")) ? std::optional(TValueNode(true)) : Fail("Unexpected token.");
      case u'f':
        return Literal(QLatin1String("false")) ? std::optional(TValueNode(false)) : Fail("Unexpected token.");
      case u'n': return Literal(QLatin1String("null")) ? std::optional(TValueNode()) : Fail("Unexpected token.");
      default: return Number();
    }
  }

  std::optional<TValueNode> Object(int aDepth) {
    if (aDepth > CMaxJsonDepth) return Fail("Exceeded the nesting limit.");
    ++FPos;  // '{'
    auto dict = std::make_shared<TDictData>();
    SkipSpace();
    if (FPos < FText.size() && FText[FPos] == u'}') {
      ++FPos;
      return TValueNode(std::move(dict));
    }
    for (;;) {
      SkipSpace();
      if (FPos >= FText.size() || FText[FPos] != u'"') return Fail("Expected a key in double quotes.");
      auto key = String();
      if (!key) return std::nullopt;
      SkipSpace();
      if (FPos >= FText.size() || FText[FPos] != u':') return Fail("Expected ':' after a key.");
      ++FPos;
      auto value = Value(aDepth);
      if (!value) return std::nullopt;
      dict->FEntries.insert_or_assign(std::move(*key), std::make_shared<TValueCell>(TValueCell{std::move(*value)}));
      SkipSpace();
      if (FPos >= FText.size()) return Fail("Unexpected end of input.");
      if (FText[FPos] == u'}') {
        ++FPos;
        return TValueNode(std::move(dict));
      }
      if (FText[FPos] != u',') return Fail("Expected ',' or '}'.");
      ++FPos;
      SkipSpace();
      if (FPos < FText.size() && FText[FPos] == u'}') {
        if (!FTrailingCommas) return Fail("Trailing comma not allowed.");
        ++FPos;
        return TValueNode(std::move(dict));
      }
    }
  }

  std::optional<TValueNode> Array(int aDepth) {
    if (aDepth > CMaxJsonDepth) return Fail("Exceeded the nesting limit.");
    ++FPos;  // '['
    auto list = std::make_shared<TListData>();
    SkipSpace();
    if (FPos < FText.size() && FText[FPos] == u']') {
      ++FPos;
      return TValueNode(std::move(list));
    }
    for (;;) {
      auto value = Value(aDepth);
      if (!value) return std::nullopt;
      list->FEntries.push_back(std::make_shared<TValueCell>(TValueCell{std::move(*value)}));
      SkipSpace();
      if (FPos >= FText.size()) return Fail("Unexpected end of input.");
      if (FText[FPos] == u']') {
        ++FPos;
        return TValueNode(std::move(list));
      }
      if (FText[FPos] != u',') return Fail("Expected ',' or ']'.");
      ++FPos;
      SkipSpace();
      if (FPos < FText.size() && FText[FPos] == u']') {
        if (!FTrailingCommas) return Fail("Trailing comma not allowed.");
        ++FPos;
        return TValueNode(std::move(list));
      }
    }
  }

  std::optional<char16_t> HexUnit() {
    if (FPos + 4 > FText.size()) return std::nullopt;
    int unit = 0;
    for (int i = 0; i < 4; ++i) {
      const char16_t c = FText[FPos + i].unicode();
      int digit = 0;
      if (c >= u'0' && c <= u'9') {
        digit = c - u'0';
      } else if (c >= u'a' && c <= u'f') {
        digit = c - u'a' + 10;
      } else if (c >= u'A' && c <= u'F') {
        digit = c - u'A' + 10;
      } else {
        return std::nullopt;
      }
      unit = unit * 16 + digit;
    }
    FPos += 4;
    return static_cast<char16_t>(unit);
  }

  std::optional<QString> String() {
    ++FPos;  // '"'
    QString text;
    for (;;) {
      if (FPos >= FText.size()) {
        Fail("Unterminated string.");
        return std::nullopt;
      }
      const char16_t c = FText[FPos].unicode();
      if (c == u'"') {
        ++FPos;
        return text;
      }
      if (c < 0x20) {
        Fail("Control character in a string.");
        return std::nullopt;
      }
      if (c != u'\\') {
        const qsizetype start = FPos;
        while (FPos < FText.size() && FText[FPos] != u'"' && FText[FPos] != u'\\' && FText[FPos].unicode() >= 0x20) {
          ++FPos;
        }
        text += FText.mid(start, FPos - start);
        continue;
      }
      if (++FPos >= FText.size()) continue;  // reported as unterminated above
      const char16_t escape = FText[FPos++].unicode();
      switch (escape) {
        case u'"': text += u'"'; break;
        case u'\\': text += u'\\'; break;
        case u'/': text += u'/'; break;
        case u'b': text += u'\b'; break;
        case u'f': text += u'\f'; break;
        case u'n': text += u'\n'; break;
        case u'r': text += u'\r'; break;
        case u't': text += u'\t'; break;
        case u'u': {
          const auto unit = HexUnit();
          if (!unit) {
            Fail("Invalid \\u escape.");
            return std::nullopt;
          }
          text += QChar(*unit);
          break;
        }
        default: Fail("Invalid escape sequence."); return std::nullopt;
      }
    }
  }

  std::optional<TValueNode> Number() {
    const qsizetype start = FPos;
    auto digits = [&] {
      const qsizetype from = FPos;
      while (FPos < FText.size() && FText[FPos] >= u'0' && FText[FPos] <= u'9') ++FPos;
      return FPos - from;
    };
    if (FPos < FText.size() && FText[FPos] == u'-') ++FPos;
    const qsizetype intStart = FPos;
    const qsizetype intDigits = digits();
    if (intDigits == 0) return Fail("Unexpected token.");
    if (intDigits > 1 && FText[intStart] == u'0') return Fail("Leading zero in a number.");
    bool integral = true;
    if (FPos < FText.size() && FText[FPos] == u'.') {
      ++FPos;
      integral = false;
      if (digits() == 0) return Fail("Expected a digit after the decimal point.");
    }
    if (FPos < FText.size() && (FText[FPos] == u'e' || FText[FPos] == u'E')) {
      ++FPos;
      integral = false;
      if (FPos < FText.size() && (FText[FPos] == u'+' || FText[FPos] == u'-')) ++FPos;
      if (digits() == 0) return Fail("Expected a digit in the exponent.");
    }
    const QByteArray latin = FText.mid(start, FPos - start).toLatin1();
    const char* first = latin.constData();
    const char* last = first + latin.size();
    if (integral) {
      int value = 0;
      const auto [end, error] = std::from_chars(first, last, value);
      if (error == std::errc() && end == last) return TValueNode(value);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || !std::isfinite(value)) return Fail("Number out of range.");
    return TValueNode(value);
  }

  QStringView FText;
  bool FTrailingCommas;
  qsizetype FPos = 0;
  QString FError;
};

class TJsonWriter {
 public:
  explicit TJsonWriter(int aOptions)
      : FPretty((aOptions & JSON_WRITER_PRETTY_PRINT) != 0),
        FOmitBinary((aOptions & JSON_WRITER_OMIT_BINARY_VALUES) != 0),
        FOmitDoubleType((aOptions & JSON_WRITER_OMIT_DOUBLE_TYPE_PRESERVATION) != 0) {}

  std::optional<QString> Write(const TValueNode& aNode) {
    if (!Node(aNode, 0)) return std::nullopt;
    if (FPretty) FOut += u'\n';
    return FOut;
  }

 private:
  void Indent(int aDepth) {
    if (FPretty) FOut += QString(aDepth * 3, u' ');
  }
  void NewLine() {
    if (FPretty) FOut += u'\n';
  }

  void Quoted(const QString& aText) {
    FOut += u'"';
    for (const QChar c : aText) {
      switch (c.unicode()) {
        case u'"': FOut += QLatin1String("\\\""); break;
        case u'\\': FOut += QLatin1String("\\\\"); break;
        case u'\b': FOut += QLatin1String("\\b"); break;
        case u'\f': FOut += QLatin1String("\\f"); break;
        case u'\n': FOut += QLatin1String("\\n"); break;
        case u'\r': FOut += QLatin1String("\\r"); break;
        case u'\t': FOut += QLatin1String("\\t"); break;
        default:
          if (c.unicode() < 0x20) {
            FOut += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
          } else {
            FOut += c;
          }
      }
    }
    FOut += u'"';
  }

  bool Double(double aValue) {
    if (!std::isfinite(aValue)) return false;
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, aValue);
    if (error != std::errc()) return false;
    const QLatin1String text(buffer, end - buffer);
    FOut += text;
    // Keeps a double a double when read back, unless asked not to.
    if (!FOmitDoubleType && !text.contains(u'.') && !text.contains(u'e')) FOut += QLatin1String(".0");
    return true;
  }

  bool Skipped(const TValueNode& aNode) const {
    return FOmitBinary && std::holds_alternative<std::shared_ptr<TBinaryData>>(aNode);
  }

  bool Node(const TValueNode& aNode, int aDepth) {
    if (std::holds_alternative<std::monostate>(aNode)) {
      FOut += QLatin1String("null");
    } else if (const auto* flag = std::get_if<bool>(&aNode)) {
      FOut += *flag ? QLatin1String("true") : QLatin1String("false");
    } else if (const auto* number = std::get_if<int>(&aNode)) {
      FOut += QString::number(*number);
    } else if (const auto* real = std::get_if<double>(&aNode)) {
      return Double(*real);
    } else if (const auto* text = std::get_if<QString>(&aNode)) {
      Quoted(*text);
    } else if (const auto* dict = std::get_if<std::shared_ptr<TDictData>>(&aNode)) {
      return Object(**dict, aDepth);
    } else if (const auto* list = std::get_if<std::shared_ptr<TListData>>(&aNode)) {
      return Array(**list, aDepth);
    } else {
      return false;  // a binary value that is not omitted has no JSON form
    }
    return true;
  }

  bool Object(const TDictData& aDict, int aDepth) {
    FOut += u'{';
    bool first = true;
    for (const auto& [key, cell] : aDict.FEntries) {
      if (Skipped(cell->FNode)) continue;
      if (!first) FOut += u',';
      first = false;
      NewLine();
      Indent(aDepth + 1);
      Quoted(key);
      FOut += FPretty ? QLatin1String(": ") : QLatin1String(":");
      if (!Node(cell->FNode, aDepth + 1)) return false;
    }
    if (!first) {
      NewLine();
      Indent(aDepth);
    }
    FOut += u'}';
    return true;
  }

  bool Array(const TListData& aList, int aDepth) {
    FOut += u'[';
    bool first = true;
    for (const auto& cell : aList.FEntries) {
      if (Skipped(cell->FNode)) continue;
      if (!first) FOut += u',';
      first = false;
      NewLine();
      Indent(aDepth + 1);
      if (!Node(cell->FNode, aDepth + 1)) return false;
    }
    if (!first) {
      NewLine();
      Indent(aDepth);
    }
    FOut += u']';
    return true;
  }

  bool FPretty;
  bool FOmitBinary;
  bool FOmitDoubleType;
  QString FOut;
};

cef_value_t* ParsedValue(QStringView aText, int aOptions, cef_string_t* aError) {
  TJsonParse parsed = ParseJson(aText, aOptions);
  if (!parsed.FValue) {
    if (aError != nullptr) AssignString(aError, parsed.FError);
    return nullptr;
  }
  return NewValue(std::make_shared<TValueCell>(TValueCell{std::move(*parsed.FValue)}), false, false);
}

}  // namespace

TJsonParse ParseJson(QStringView aText, int aOptions) { return TJsonReader(aText, aOptions).Read(); }

std::optional<QString> WriteJson(const TValueNode& aNode, int aOptions) { return TJsonWriter(aOptions).Write(aNode); }

}  // namespace cef

CEF_EXPORT cef_value_t* cef_parse_json(const cef_string_t* json_string, cef_json_parser_options_t options) {
  return cef::ParsedValue(cef::ToQString(json_string), options, nullptr);
}

CEF_EXPORT cef_value_t* cef_parse_json_buffer(const void* json, size_t json_size, cef_json_parser_options_t options) {
  if (json == nullptr || json_size == 0 || json_size > static_cast<size_t>(std::numeric_limits<int>::max())) {
    return nullptr;
  }
  const QString text = QString::fromUtf8(static_cast<const char*>(json), static_cast<qsizetype>(json_size));
  return cef::ParsedValue(text, options, nullptr);
}

CEF_EXPORT cef_value_t* cef_parse_jsonand_return_error(const cef_string_t* json_string,
                                                       cef_json_parser_options_t options,
                                                       cef_string_t* error_msg_out) {
  return cef::ParsedValue(cef::ToQString(json_string), options, error_msg_out);
}

CEF_EXPORT cef_string_userfree_t cef_write_json(cef_value_t* node, cef_json_writer_options_t options) {
  cef::TAdopted adopted(node);
  const auto cell = cef::CellOf(node);
  if (cell == nullptr) return nullptr;
  const std::optional<QString> text = cef::WriteJson(cell->FNode, options);
  return text ? cef::NewUserFree(*text) : nullptr;
}
