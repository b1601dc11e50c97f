/*
 * Answers picture requests out of a map from address to element, filling it on first request with
 * a drawn pattern or a test file. A "late/" element is stored undecoded until Arrive decodes it.
 * The map owns the elements and never drops one, so pointers handed out hold as long as this
 * object.
 */
#include "ImageRequests.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include "ImageTestSupport.h"
#include "html/document/uImageResourceElement.h"

namespace {
constexpr const char* kLatePrefix = "late/";

// A picture of that size with a frame, a diagonal band and a cross, so that
// scaling and clipping show in the pictures.
QByteArray PatternPicture(int aWidth, int aHeight) {
  QImage picture(aWidth, aHeight, QImage::Format_RGB32);
  picture.fill(QColor(0x3a, 0x6e, 0xa5));
  QPainter painter(&picture);
  painter.setPen(QColor(0xf2, 0xc1, 0x4e));
  painter.drawLine(0, 0, aWidth - 1, aHeight - 1);
  painter.drawLine(0, aHeight - 1, aWidth - 1, 0);
  painter.setPen(QColor(0xff, 0xff, 0xff));
  painter.drawRect(0, 0, aWidth - 1, aHeight - 1);
  painter.end();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return png;
}

QByteArray PictureOf(const QString& aName) {
  // Anchored at both ends: "40x30.png" is drawn 40 by 30, while "a40x30.png" is looked for as a
  // file.
  static const QRegularExpression sized(QStringLiteral("^(\\d+)x(\\d+)\\.png$"));
  const QRegularExpressionMatch match = sized.match(aName);
  if (match.hasMatch()) return PatternPicture(match.captured(1).toInt(), match.captured(2).toInt());
  return ImageFile(aName);
}
}  // namespace

TImageRequests::TImageRequests() = default;

// Defined here because the map's unique_ptr needs the complete element type to delete it.
TImageRequests::~TImageRequests() = default;

bool TImageRequests::LoadStyle(const TURI*, const TURI*, IResourceDocument*, quint8,
                               TResourceElement*& aStyleElement) {
  aStyleElement = nullptr;
  return false;
}

bool TImageRequests::LoadImage(const QString& aURI, const TURI*, const TURI*, IResourceDocument*, quint8, bool, bool,
                               TResourceElement*& aImageElement, bool) {
  // Recorded before any return, so repeated and refused addresses are listed too.
  Requests << aURI;
  aImageElement = nullptr;
  if (auto found = FElements.find(aURI); found != FElements.end()) {
    aImageElement = found->second.get();
    return true;
  }
  if (aURI == QLatin1String("blank")) {
    // The map only grows, so its size gives each element a new number: 700, then 701.
    auto blank = std::make_unique<TImageResourceElement>(static_cast<quint32>(700 + FElements.size()), false);
    blank->HasContents = true;
    aImageElement = blank.get();
    FElements.emplace(aURI, std::move(blank));
    return true;
  }
  const bool late = aURI.startsWith(QLatin1String(kLatePrefix));
  // The prefix is cut only to find the picture. The map key keeps it, so "late/40x30.png" and
  // "40x30.png" are two elements.
  const QByteArray data = PictureOf(late ? aURI.mid(static_cast<int>(qstrlen(kLatePrefix))) : aURI);
  if (data.isEmpty()) return false;
  auto element = std::make_unique<TImageResourceElement>(static_cast<quint32>(700 + FElements.size()), false);
  if (!element->CopyFromBuffer(data)) return false;
  // A failed element is not stored, so the next request for the address tries again.
  if (!late && !element->ProcessElementNoInc()) return false;
  aImageElement = element.get();
  FElements.emplace(aURI, std::move(element));
  return true;
}

void TImageRequests::Arrive() {
  for (auto& [address, element] : FElements)
    if (!element->HasContents) (void)element->ProcessElementNoInc();
}

TImageResourceElement* TImageRequests::Element(const QString& aURI) const {
  const auto found = FElements.find(aURI);
  return found != FElements.end() ? found->second.get() : nullptr;
}
