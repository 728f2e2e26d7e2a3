#pragma once

/// Makes SIGTERM and SIGINT end the event loop, so that everything is saved as on any other quit.
void quitOnSignals();
