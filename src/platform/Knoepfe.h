// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Radio buttons as the program's forms set them, and the way the platforms' own
// dialogs treat them: Tab into a group lands on its checked button, the arrow
// keys move within the group.
#include <initializer_list>

class QRadioButton;

// Checking clears the other buttons of the group; clearing (unlike
// setChecked(false) in an exclusive group) leaves the group without a checked
// button.
void KnopfSetzen(QRadioButton* Knopf, bool An);

// Keeps the tab stop of the group on its checked button (on the first one not
// hidden while none is checked), whoever checks it.
void TabZumGewaehlten(std::initializer_list<QRadioButton*> Gruppe);
