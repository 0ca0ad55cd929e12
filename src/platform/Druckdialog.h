#pragma once
// The print dialog as the program uses it: one dialog on the one printer,
// shown again and again from different windows. Each showing proposes what the
// printer holds at that moment (the orientation the command has just set, the
// paper), and the dialog comes up over the window that is active then.
class QPrintDialog;

void DruckdialogEinrichten(QPrintDialog& Dialog);
