// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The typefaces of the screen and the paper. The drawings ask for "Arial" and
// "Courier New" by name; where the system lacks one, the metric-compatible
// Liberation face shipped in the folder "fonts" beside the program stands in
// for it. Menus and dialogs keep the system's own face; where the system lacks
// it (a Windows without its dialog face), DejaVu Sans from that folder, the
// face of a Debian desktop, takes its place. The Windows build brings the
// folder; on Linux fontconfig maps the names itself and there is no such folder.

// Before the application object: the engine that draws the text. On Windows
// Qt's FreeType engine, so that the same faces give the same smoothed glyphs
// at the same widths as on Linux (the native one, under wine and wherever
// ClearType is off, draws small sizes of many faces unsmoothed, as their fonts
// ask, and at whole-pixel widths of its own hinting); a platform chosen in
// QT_QPA_PLATFORM stays. Elsewhere nothing to do.
void SchriftMaschineWaehlen();

// The faces above, with the application object. True when the application
// font took the place of the system's face (the widgets' own fonts of the
// system, such as the menus', then follow it too).
bool SchriftenErgaenzen();
