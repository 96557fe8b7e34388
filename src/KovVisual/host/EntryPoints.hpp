#pragma once

extern "C" {

/// Adds the package "KovVisual" to the host's class system: once per process, or on every call when that
/// runs in its alternative mode. Scripts need it; the typed classes and the preference bridge do not.
void ZBInitialize_vop_preferences();

/// Does nothing: what the library has registered stays until the process ends.
void ZBTerminate_vop_preferences();
}
