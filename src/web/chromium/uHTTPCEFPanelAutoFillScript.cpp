// The script that fills a login form. Every name and value goes in as a JSON
// string literal, so a quote, a backslash or a line break in a saved value is
// data, never script.
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include "web/chromium/uHTTPCEFPanelAutoFill.h"

namespace {

QString ScriptString(const QString& aText) {
  QString Json = QString::fromUtf8(QJsonDocument(QJsonArray{aText}).toJson(QJsonDocument::Compact));
  Json = Json.mid(1, Json.size() - 2);
  // Older script engines end a string literal at these two line separators.
  Json.replace(QChar(0x2028), QLatin1String("\\u2028"));
  Json.replace(QChar(0x2029), QLatin1String("\\u2029"));
  return Json;
}

}  // namespace

QString LoginFillScript(const TLoginFill& aFill) {
  QString UserTest;
  if (aFill.FieldKind == 1)
    UserTest = QStringLiteral(
        "    if ((! x[i].hasAttribute(\"type\")) || ((x[i].getAttribute(\"type\") == \"text\") && "
        "(x[i].tagName == \"INPUT\"))) {");
  else if (aFill.FieldKind == 2)
    UserTest = QStringLiteral("    if ((x[i].getAttribute(\"type\") == \"email\") && (x[i].tagName == \"INPUT\")) {");
  else
    return {};
  // Inside a function of its own, so the page's variables of these names stay as they were.
  const QStringList Pieces{
      QStringLiteral("(function () {"),
      QStringLiteral("var x = document.getElementsByName("),
      ScriptString(aFill.UserField),
      QStringLiteral(");"),
      QStringLiteral("var i;"),
      QStringLiteral("for (i = 0; i < x.length; i++) {"),
      UserTest,
      QStringLiteral("        x[i].value = "),
      ScriptString(aFill.UserName),
      QStringLiteral(";"),
      QStringLiteral("    }"),
      QStringLiteral("}"),
      QStringLiteral("var y = document.getElementsByName("),
      ScriptString(aFill.PasswordField),
      QStringLiteral(");"),
      QStringLiteral("for (i = 0; i < y.length; i++) {"),
      QStringLiteral("    if ((y[i].getAttribute(\"type\") == \"password\") && (y[i].tagName == \"INPUT\")) {"),
      QStringLiteral("        y[i].value = "),
      ScriptString(aFill.Password),
      QStringLiteral(";"),
      QStringLiteral("    }"),
      QStringLiteral("}"),
      QStringLiteral("})();"),
  };
  return Pieces.join(QString());
}
