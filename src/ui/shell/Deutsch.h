#pragma once

class QCoreApplication;

// The program speaks German whatever the machine's language is set to: the toolkit's own dialogs
// (file, print, page setup, its message buttons) through the toolkit's German translation, and
// numbers such as the weekly hours («34,0») through the German locale. False when the toolkit's
// German translation is not installed; the dialogs then keep the toolkit's English.
bool DeutschEinrichten(QCoreApplication& anwendung);
