#pragma once

// Asks the X server of $DISPLAY whether a compositing manager holds the selection
// _NET_WM_CM_S<default screen>. False when no server can be reached. Kept apart from Qt's
// headers, which clash with Xlib's.
bool x11CompositingManagerRunning();
