#pragma once
// The HTML pages that Debian documentation packages install, as listed by dpkg:
// the real-world corpus of the parser tests. scripts/bootstrap installs the packages.
#include <QByteArray>
#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QStringList>

#include "support/ExternalTool.h"

// python3.11-doc: Sphinx pages (HTML5); bash-doc, r-doc-html and gettext-doc:
// texinfo and texi2html pages, most of them HTML 4.01.
inline const QStringList& DocumentationPackages() {
  static const QStringList packages{QStringLiteral("python3.11-doc"), QStringLiteral("bash-doc"),
                                    QStringLiteral("r-doc-html"), QStringLiteral("gettext-doc")};
  return packages;
}

// The regular .html and .htm files of a package, each once (symbolic links left
// out); empty when dpkg does not know the package.
inline QStringList DocumentationPages(const QString& aPackage) {
  const TToolResult listing = RunTool(QStringLiteral("/usr/bin/dpkg-query"), {QStringLiteral("-L"), aPackage});
  QStringList pages;
  if (!listing.finished || listing.exitCode != 0) return pages;
  for (const QByteArray& line : listing.output.split('\n')) {
    const QString path = QString::fromUtf8(line.trimmed());
    if (!path.endsWith(QLatin1String(".html")) && !path.endsWith(QLatin1String(".htm"))) continue;
    const QFileInfo info(path);
    if (info.isFile() && !info.isSymLink()) pages << path;
  }
  return pages;
}
