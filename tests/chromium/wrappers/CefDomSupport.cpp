#include "chromium/wrappers/CefDomSupport.h"

#include <QFile>
#include <functional>

#include <dlfcn.h>

#include "chromium/wrappers/uCEFDomDocument.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "platform/runtimes/chromium/capi/cef_test.h"

namespace {

// Visits aRoot and every node below it in document order, with the node operations
// only: first child, next sibling, and back up through the parents.
void WalkTree(const TRefPtr<ICefDomNode>& aRoot, const std::function<void(const TRefPtr<ICefDomNode>&)>& aVisit) {
  TRefPtr<ICefDomNode> node = aRoot;
  while (node) {
    aVisit(node);
    if (node->HasChildren()) {
      node = node->GetFirstChild();
      continue;
    }
    while (node && !node->IsSame(aRoot)) {
      if (TRefPtr<ICefDomNode> next = node->GetNextSibling()) {
        node = next;
        break;
      }
      node = node->GetParent();
    }
    if (node && node->IsSame(aRoot)) break;
  }
}

bool IsElementNamed(const TRefPtr<ICefDomNode>& aNode, const QString& aTag) {
  return aNode->GetType() == DOM_NODE_TYPE_ELEMENT &&
         aNode->GetElementTagName().compare(aTag, Qt::CaseInsensitive) == 0;
}

}  // namespace

QString DomSnapshotText(const char* aFileName) {
  QFile file(QStringLiteral(QUILL_DOM_SNAPSHOT_DIR "/") + QString::fromUtf8(aFileName));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TRefPtr<ICefDomDocument> SnapshotDocument(const QString& aSnapshotJson) {
  void* library = dlopen(QUILL_CEF_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
  auto* make = library != nullptr ? reinterpret_cast<decltype(&quill_cef_dom_snapshot_document)>(
                                        dlsym(library, "quill_cef_dom_snapshot_document"))
                                  : nullptr;
  if (library != nullptr) dlclose(library);
  if (make == nullptr) return {};
  const cef_string_t snapshot = TextToCefString(aSnapshotJson);
  return TCefDomDocumentRef::UnWrap(make(&snapshot));
}

QStringList FormsOf(const TRefPtr<ICefDomDocument>& aDocument) {
  QStringList lines;
  if (!aDocument) return lines;
  WalkTree(aDocument->GetDocument(), [&](const TRefPtr<ICefDomNode>& aNode) {
    if (!IsElementNamed(aNode, QStringLiteral("form"))) return;
    lines << QStringLiteral("form %1 %2 %3")
                 .arg(aNode->GetElementAttribute("id"), aNode->GetElementAttribute("method"),
                      aNode->GetElementAttribute("action"));
    WalkTree(aNode, [&](const TRefPtr<ICefDomNode>& aInner) {
      if (!IsElementNamed(aInner, QStringLiteral("input"))) return;
      const QString type = aInner->HasElementAttribute("type") ? aInner->GetElementAttribute("type").toLower()
                                                               : QStringLiteral("text");
      lines << QStringLiteral("input %1 %2").arg(aInner->GetElementAttribute("name"), type);
    });
  });
  return lines;
}
