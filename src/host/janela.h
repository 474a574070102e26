#pragma once
// The start/stop window of the "GUI" and "TRAYICON" modes.
namespace vx::host {

class TdmVexollWSLocal;

// Runs the window's event loop until it is closed or the process is asked to stop
// (SIGTERM/SIGINT); returns the process exit code. bandeja: start the server at
// once, lock the buttons and minimise, as the tray mode does.
int ExecutaJanela(TdmVexollWSLocal& dm, bool bandeja);

}  // namespace vx::host
