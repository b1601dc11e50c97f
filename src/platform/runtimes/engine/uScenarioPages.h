#pragma once
// The pages a scenario serves: what a browser shows when it loads an address (its
// title, its HTTP status, where it redirects and its DOM snapshot for the render host),
// and the way a load follows redirects to the page it shows.
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace engine {

struct TScenarioPage {
  QString Url;
  QString Title;
  int HttpStatus = 200;
  QJsonObject Document;  // the snapshot's root node; empty: the page has none
  QString Redirect;      // the address the server sends the browser on to; empty: none
  QList<QString> Frames; // the addresses of the page's frames, each a page of its own
};

// How many frames a page may hold.
constexpr int CMaxScenarioFrames = 16;

constexpr int CMaxScenarioPages = 256;

// Reads the scenario's "pages" list (absent: none); false with the fault.
[[nodiscard]] bool ReadScenarioPages(const QJsonValue& aValue, QList<TScenarioPage>& aPages, QString& aError);

// How many redirects one load follows before it gives up.
constexpr int CMaxRedirects = 20;

enum class TPageLoadEnd { Shown, NoSuchPage, TooManyRedirects };

// Where loading an address leads: every address asked for in turn (the first is the
// one loaded, each later one a redirect) and, when it ends well, the page shown.
struct TPageLoad {
  QList<QString> Addresses;
  TPageLoadEnd End = TPageLoadEnd::NoSuchPage;
  TScenarioPage Page;  // when End is Shown
};

[[nodiscard]] TPageLoad PlanPageLoad(const QList<TScenarioPage>& aPages, const QString& aUrl);

}  // namespace engine
