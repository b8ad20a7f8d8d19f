// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/module.h"

#include <QString>
#include <QtGlobal>

#include "sound/effects.h"

// Makes a QtSound, exported under an unmangled name so that it can be looked up.
extern "C" Q_DECL_EXPORT morva::Sound* morva_make_sound(const char* folderUtf8) {
  return new morva::QtSound(QString::fromUtf8(folderUtf8));
}
