// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The typefaces the drawings ask for by name, "Arial" and "Courier New". Where
// the system lacks one, the metric-compatible Liberation face shipped in the
// folder "fonts" beside the program stands in for it: the Windows build brings
// them; on Linux fontconfig maps the names itself and there is no such folder.
// Needs the application object.
void SchriftenErgaenzen();
