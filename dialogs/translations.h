// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (standard buttons, the colour dialog) in German like the rest of the program.

class QCoreApplication;

namespace morva {

// Installs Qt's German translations on the application; false when they are not on the system.
bool LoadQtTranslations(QCoreApplication& app);

}  // namespace morva
