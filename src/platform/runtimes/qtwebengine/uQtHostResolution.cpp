/*
 * Turns a host name into a list of address texts through Qt's asynchronous lookup, giving 0 on
 * success or a negative code with an empty list. ResolveHost starts the lookup on the main thread
 * and passes its result on to the runtime's UI thread.
 */
#include "platform/runtimes/qtwebengine/uQtHostResolution.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QHostInfo>

#include "platform/runtimes/qtwebengine/uQtWebEngineBackend.h"

namespace qtengine {
namespace {

constexpr int CFailed = -2;
constexpr int CNameNotResolved = -105;

}  // namespace

void LookUpHost(const QString& aHost, std::function<void(int, const QStringList&)> aDone) {
  QCoreApplication* application = QCoreApplication::instance();
  if (aHost.isEmpty() || application == nullptr) {
    aDone(CNameNotResolved, {});
    return;
  }
  // With the application object as context, the result is delivered in that object's thread.
  QHostInfo::lookupHost(aHost, application, [done = std::move(aDone)](const QHostInfo& aInfo) {
    QStringList addresses;
    for (const QHostAddress& address : aInfo.addresses()) addresses.append(address.toString());
    // A lookup that ends without an error but with no addresses is a failure too, reported as
    // -105.
    if (aInfo.error() == QHostInfo::NoError && !addresses.isEmpty())
      done(0, addresses);
    else
      done(aInfo.error() == QHostInfo::UnknownError ? CFailed : CNameNotResolved, {});
  });
}

bool TQtWebEngineBackend::ResolveHost(const QString& aHost,
                                      std::function<void(int, const QStringList&)> aDone) {
  OnMain([aHost, done = std::move(aDone)](TQtWebEngineBackend& aSelf) {
    // The lookup holds the backend weakly: if that has gone when the result comes, aDone is not
    // called.
    LookUpHost(aHost, [weak = aSelf.weak_from_this(), done](int aError, const QStringList& aAddresses) {
      if (const auto backend = weak.lock())
        (void)backend->FRelay.Run(engine::TStepThread::UI, [done, aError, aAddresses] { done(aError, aAddresses); });
    });
  });
  return true;
}

}  // namespace qtengine
