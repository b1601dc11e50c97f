/*
 * Answers style-sheet requests at once from a folder: the address is noted, its file name looked
 * up there, and the decoded text handed out in an element the server keeps.
 */
#include "uSheetServer.h"

#include <QDir>
#include <QFile>

#include "foundation/uURI.h"
#include "html/css/uStyleResourceElement.h"

QString SheetServerBase() { return QStringLiteral("http://quill.test/sheets/"); }

TSheetServer::TSheetServer(const QString& aFolder) : FFolder(aFolder) {}

TSheetServer::~TSheetServer() = default;

bool TSheetServer::LoadStyle(const TURI* aURI, const TURI* aReferer, IResourceDocument* aDocument, quint8 aPriority,
                             TResourceElement*& aStyleElement) {
  Q_UNUSED(aReferer);
  Q_UNUSED(aDocument);
  Q_UNUSED(aPriority);
  aStyleElement = nullptr;
  if (aURI == nullptr) return false;
  const QString address = aURI->URI();
  // Noted before the checks, so refused and missing addresses are listed too.
  Requests << address;
  if (!address.startsWith(SheetServerBase())) return false;
  const QString name = aURI->FileName();
  if (name.isEmpty() || name.contains(u'/')) return false;
  QFile file(QDir(FFolder).filePath(name));
  if (!file.open(QIODevice::ReadOnly)) return false;
  // Numbers start at 1, and a failed load uses none up.
  auto element = std::make_unique<TStyleResourceElement>(static_cast<quint32>(FElements.size() + 1));
  element->SetURI(aURI);
  element->SetContentType(QStringLiteral("text/css; charset=utf-8"));
  if (!element->CopyFromBuffer(file.readAll()) || !element->DecodeText()) return false;
  element->SetStatus(RES_STATUS_OK);
  element->HasContents = true;
  aStyleElement = element.get();
  FElements.push_back(std::move(element));
  // The result is false even on success; callers must look at aStyleElement, which is null unless
  // a sheet was served.
  return false;
}
