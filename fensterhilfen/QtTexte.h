#pragma once

class QCoreApplication;

// Installs Qt's own German texts (the input boxes' context menus, the standard
// buttons of dialogs) from Qt's translations folder, owned by app. Returns false
// when the translation is not there (Debian ships it in qt6-translations-l10n);
// those texts then stay English.
bool QtTexteDeutsch(QCoreApplication& app);
