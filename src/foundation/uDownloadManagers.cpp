/*
 * Looks up a command template by file name and builds an argument list from a template and an
 * address. The builder walks the template once and inserts the address whole, so its characters
 * never reach the tests for quotes and blanks.
 */
#include "foundation/uDownloadManagers.h"

QString GetDownloadManagerParams(const QString& aFileName) {
  struct TManager {
    const char16_t* FileName;
    const char16_t* Template;
  };
  static constexpr TManager kManagers[] = {
      {u"idman.exe", u"/d \"%s\""},
      {u"jdownloader.exe", u"-add %s"},
      {u"fdm.exe", u"\"%s\""},
      {u"eagleget.exe", u"\\U%s"},
  };
  for (const TManager& M : kManagers) {
    if (aFileName.compare(QString::fromUtf16(M.FileName), Qt::CaseInsensitive) == 0) {
      return QString::fromUtf16(M.Template);
    }
  }
  return QStringLiteral("%s");
}

std::optional<QStringList> DownloadManagerArguments(const QString& aTemplate, const QString& aAddress) {
  QStringList Arguments;
  QString Current;
  bool InArgument = false;
  bool Quoted = false;
  int Placeholders = 0;
  for (qsizetype I = 0; I < aTemplate.size(); ++I) {
    const QChar C = aTemplate[I];
    if (C == u'"') {
      Quoted = !Quoted;
      // A quote alone starts an argument, so an empty pair of quotes yields an empty argument
      // instead of none.
      InArgument = true;
    } else if ((C == u' ' || C == u'\t') && !Quoted) {
      if (InArgument) Arguments << Current;
      Current.clear();
      InArgument = false;
    } else if (C == u'%') {
      // A "%" at the very end gives a null QChar here, which matches neither form and is refused.
      const QChar Next = I + 1 < aTemplate.size() ? aTemplate[I + 1] : QChar();
      if (Next == u's' || Next == u'S') {
        if (++Placeholders > 1) return std::nullopt;
        Current += aAddress;
      } else if (Next == u'%') {
        Current += u'%';
      } else {
        return std::nullopt;
      }
      ++I;
      InArgument = true;
    } else {
      Current += C;
      InArgument = true;
    }
  }
  if (InArgument) Arguments << Current;
  return Arguments;
}
