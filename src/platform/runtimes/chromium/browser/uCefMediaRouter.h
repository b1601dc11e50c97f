#pragma once
// The runtime's media router (cef_media_router_get_global), a recording fake: its
// sinks come from the scenario, its observers hear of sinks, routes and messages.
#include "platform/runtimes/engine/uScenario.h"

namespace cef {

// A "media" step: on_sinks (the scenario's sinks, each {"id", "name", "description",
// "icon_type", "kind": "cast"|"dial", "ip", "port", "model"}, told to every observer),
// on_routes, on_route_state_changed {"route", "state"} or on_route_message_received
// {"route", "message"}; false for another member or an unknown route.
[[nodiscard]] bool DeliverMediaStep(const engine::TScenarioStep& aStep);
// Lets every observer, sink and route go (at shutdown: the next run starts afresh).
void ForgetMedia();

}  // namespace cef
