/*
 * Reads the scenario's list of pages and works out where loading an address ends up among them.
 * Reading refuses the whole list at the first faulty page and allows an address only once, so a
 * lookup has at most one match. Addresses are compared as exact strings, without normalising. A
 * redirect's target is not checked while reading; a missing one shows when the load is planned.
 */
#include "platform/runtimes/engine/uScenarioPages.h"

#include <QJsonArray>
#include <algorithm>

#include "platform/runtimes/engine/uScenario.h"

namespace engine {

bool ReadScenarioPages(const QJsonValue& aValue, QList<TScenarioPage>& aPages, QString& aError) {
  aPages.clear();
  if (aValue.isUndefined()) return true;
  if (!aValue.isArray() || aValue.toArray().size() > CMaxScenarioPages) {
    aError = QStringLiteral("\"pages\" must be a list of at most %1 pages").arg(CMaxScenarioPages);
    return false;
  }
  const QJsonArray pages = aValue.toArray();
  for (qsizetype i = 0; i < pages.size(); ++i) {
    const QJsonObject entry = pages.at(i).toObject();
    TScenarioPage page;
    page.Url = entry.value(QLatin1String("url")).toString();
    page.Title = entry.value(QLatin1String("title")).toString();
    // 200 stands in for a status that is absent or not a number; the range check below sees the
    // result.
    page.HttpStatus = entry.value(QLatin1String("status")).toInt(200);
    page.Redirect = entry.value(QLatin1String("redirect")).toString();
    const QJsonValue document = entry.value(QLatin1String("document"));
    const QJsonValue frames = entry.value(QLatin1String("frames"));
    // Runs before the checks on purpose-neutral values: a value that is not a list adds nothing
    // here, and an entry that is not a string becomes empty, so both are refused in the chain
    // below.
    for (const QJsonValue& frame : frames.toArray()) page.Frames.append(frame.toString());
    QString fault;
    if (page.Url.isEmpty() || page.Url.size() > CMaxScenarioUrlLength)
      fault = QStringLiteral("no usable address");
    else if (std::any_of(aPages.cbegin(), aPages.cend(), [&](const TScenarioPage& p) { return p.Url == page.Url; }))
      fault = QStringLiteral("the address \"%1\" twice").arg(page.Url);
    else if (page.Title.size() > CMaxScenarioUrlLength)
      fault = QStringLiteral("a title too long");
    else if (page.Redirect.size() > CMaxScenarioUrlLength)
      fault = QStringLiteral("a redirect address too long");
    else if (page.HttpStatus < 100 || page.HttpStatus > 599)
      fault = QStringLiteral("no HTTP status");
    else if (!document.isUndefined() && !document.isObject())
      fault = QStringLiteral("\"document\" is not an object");
    else if (!frames.isUndefined() && (!frames.isArray() || frames.toArray().size() > CMaxScenarioFrames))
      fault = QStringLiteral("\"frames\" is not a list of at most %1 addresses").arg(CMaxScenarioFrames);
    else if (std::any_of(page.Frames.cbegin(), page.Frames.cend(),
                         [](const QString& f) { return f.isEmpty() || f.size() > CMaxScenarioUrlLength; }))
      fault = QStringLiteral("a frame without a usable address");
    if (!fault.isEmpty()) {
      aError = QStringLiteral("page %1: %2").arg(i + 1).arg(fault);
      aPages.clear();
      return false;
    }
    page.Document = document.toObject();
    aPages.append(page);
  }
  return true;
}

// Follows redirects from aUrl, recording each address tried, the first included. The bound counts
// redirects, so up to CMaxRedirects + 1 addresses are tried. Were it 2, A to B to C would show C
// with three addresses, and a further redirect from C would end as TooManyRedirects. Redirects in
// a circle end the same way.
TPageLoad PlanPageLoad(const QList<TScenarioPage>& aPages, const QString& aUrl) {
  TPageLoad load;
  QString next = aUrl;
  while (load.Addresses.size() <= CMaxRedirects) {
    load.Addresses.append(next);
    const auto found =
        std::find_if(aPages.cbegin(), aPages.cend(), [&](const TScenarioPage& p) { return p.Url == next; });
    if (found == aPages.cend()) {
      load.End = TPageLoadEnd::NoSuchPage;
      return load;
    }
    // The redirect address alone decides, not the status: a page with status 302 and no redirect
    // is shown.
    if (found->Redirect.isEmpty()) {
      load.End = TPageLoadEnd::Shown;
      load.Page = *found;
      return load;
    }
    next = found->Redirect;
  }
  load.End = TPageLoadEnd::TooManyRedirects;
  return load;
}

// Looks up the one address without following its redirect. The pointer leads into Pages, so it
// holds only while that list is neither changed nor destroyed.
const TScenarioPage* TScenario::PageAt(const QString& aUrl) const {
  const auto found = std::find_if(Pages.cbegin(), Pages.cend(), [&](const TScenarioPage& p) { return p.Url == aUrl; });
  return found == Pages.cend() ? nullptr : &*found;
}

}  // namespace engine
