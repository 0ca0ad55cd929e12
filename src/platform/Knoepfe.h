#pragma once
// Radio buttons as the program's forms set them.
class QRadioButton;

// Checking clears the other buttons of the group; clearing (unlike
// setChecked(false) in an exclusive group) leaves the group without a checked
// button.
void KnopfSetzen(QRadioButton* Knopf, bool An);
